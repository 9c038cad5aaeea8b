brantel_add_benchmark(response_parse_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/response_parse_bench.cpp
  DEPS brantel_infrastructure)
