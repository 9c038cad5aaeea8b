# Time from process start to the first painted frame: the app started as the Linux host starts
# it, beside a minimal Qt Widgets program that paints one window, launched alternately in one run.
# The two probes are plain programs (not benchmarks of their own); the benchmark starts them.
add_executable(first_frame_app_probe ${CMAKE_CURRENT_LIST_DIR}/first_frame_app_probe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/first_frame_report.h)
target_link_libraries(first_frame_app_probe PRIVATE app)
brantel_warnings(first_frame_app_probe)
brantel_use_pch(first_frame_app_probe exe)

add_executable(first_frame_minimal_probe ${CMAKE_CURRENT_LIST_DIR}/first_frame_minimal_probe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/first_frame_report.h)
target_link_libraries(first_frame_minimal_probe PRIVATE Qt6::Widgets)
brantel_warnings(first_frame_minimal_probe)

brantel_add_benchmark(first_frame_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/first_frame_bench.cpp DEPS Qt6::Widgets)
target_compile_definitions(first_frame_bench PRIVATE
  FIRST_FRAME_APP_PROBE="$<TARGET_FILE:first_frame_app_probe>"
  FIRST_FRAME_MINIMAL_PROBE="$<TARGET_FILE:first_frame_minimal_probe>")
add_dependencies(first_frame_bench first_frame_app_probe first_frame_minimal_probe)
