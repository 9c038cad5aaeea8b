brantel_add_benchmark(service_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/service_bench.cpp
  DEPS app)
