# Typing into the search over 5,000 documents, and switching the language from the settings over
# the business section with every tab built.
brantel_add_benchmark(documents_and_language_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/documents_and_language_bench.cpp
  DEPS app)
