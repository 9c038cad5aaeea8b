brantel_add_benchmark(activity_records_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/activity_records_bench.cpp
  DEPS brantel_models)
