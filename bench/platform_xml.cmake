brantel_add_benchmark(platform_xml_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_xml_bench.cpp
  DEPS brantel_platform)
