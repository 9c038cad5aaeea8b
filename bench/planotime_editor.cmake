brantel_add_benchmark(planotime_editor_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/planotime_editor_bench.cpp
  DEPS app)
