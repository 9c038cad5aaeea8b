# A search over 10,000 opportunities, and one removal from an offer of 300 positions.
brantel_add_benchmark(sales_screens_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/sales_screens_bench.cpp
  DEPS app)
