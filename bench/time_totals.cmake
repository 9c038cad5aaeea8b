brantel_add_benchmark(time_totals_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/time_totals_bench.cpp
  DEPS brantel_models)
