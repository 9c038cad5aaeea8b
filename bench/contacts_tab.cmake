brantel_add_benchmark(contacts_tab_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/contacts_tab_bench.cpp
  DEPS app)
