brantel_add_benchmark(kit_page_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/kit_page_bench.cpp
  DEPS brantel_ui_kit)
