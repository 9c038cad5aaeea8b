brantel_add_benchmark(signature_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/signature_bench.cpp
  DEPS brantel_ui_kit)
