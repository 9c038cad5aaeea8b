brantel_add_benchmark(planotime_day_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/planotime_day_bench.cpp
  DEPS app)
