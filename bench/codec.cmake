# The rich-text codec on a 1 MB HTML e-mail.
brantel_add_benchmark(codec_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/codec_bench.cpp DEPS brantel_infrastructure)
