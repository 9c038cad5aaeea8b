brantel_add_benchmark(grid_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/grid_bench.cpp
  DEPS brantel_ui_kit)
