# The rich text editor on the 1 MB e-mail of the codec benchmark: filling, typing, reading back.
brantel_add_benchmark(rich_editor_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/rich_editor_bench.cpp
  DEPS brantel_infrastructure brantel_ui_kit)
