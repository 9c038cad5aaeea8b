brantel_add_benchmark(calendar_tab_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/calendar_tab_bench.cpp
  DEPS app)
