# Helpers that give every target of the project the same warnings, precompiled header and
# source layout. Sources are collected per folder: files ending in _win.cpp build only for
# Windows, files ending in _linux.cpp only elsewhere.

function(brantel_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${BRANTEL_WERROR}>:/WX>)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${BRANTEL_WERROR}>:-Werror>)
  endif()
  target_compile_options(${target} PRIVATE
    $<$<CXX_COMPILER_ID:GNU>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=>)
  # mingw's g++ 12 sees std::any's storage in the provider code as maybe uninitialized (a false
  # positive the native g++ 12 does not report); it stays a warning there.
  target_compile_options(${target} PRIVATE
    $<$<AND:$<BOOL:${BRANTEL_WERROR}>,$<BOOL:${MINGW}>>:-Wno-error=maybe-uninitialized>)
endfunction()

# Collects the C++ sources below the given folders (relative to the project root).
function(brantel_collect_sources out_var)
  set(found "")
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.qrc)
    list(APPEND found ${dir_sources})
  endforeach()
  if(WIN32)
    list(FILTER found EXCLUDE REGEX "_linux\\.cpp$")
  else()
    list(FILTER found EXCLUDE REGEX "_win\\.cpp$")
  endif()
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# Precompiled headers, each built once and reused by every target of its kind: library code
# below the widgets, widget library code, executables, and the tests (which compile with less
# optimisation, and a header is reused only under the same flags). A kind's users link the same Qt
# modules as its anchor, so that the module macros match.
set(BRANTEL_QT_CORE Qt6::Core Qt6::Gui Qt6::Network Qt6::Concurrent)
set(BRANTEL_QT_WIDGETS ${BRANTEL_QT_CORE} Qt6::Widgets)

# The tests and the test server compile without optimisation: they are built on every test run and
# speed is measured by the benchmarks, not by them. The shipped program stays optimised.
function(brantel_test_build target)
  if(NOT MSVC)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

function(brantel_define_pch kind type header)
  if(type STREQUAL "EXECUTABLE")
    add_executable(brantel_pch_${kind} ${CMAKE_SOURCE_DIR}/cmake/pch/pch_anchor_main.cpp)
  else()
    add_library(brantel_pch_${kind} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch/pch_anchor.cpp)
  endif()
  target_link_libraries(brantel_pch_${kind} PRIVATE ${ARGN} QCoro6::Coro)
  target_precompile_headers(brantel_pch_${kind} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/${header})
  brantel_warnings(brantel_pch_${kind})
  set_target_properties(brantel_pch_${kind} PROPERTIES UNITY_BUILD OFF)
endfunction()

brantel_define_pch(core LIBRARY core_pch.h ${BRANTEL_QT_CORE})
brantel_define_pch(widgets LIBRARY widgets_pch.h ${BRANTEL_QT_WIDGETS})
brantel_define_pch(exe EXECUTABLE widgets_pch.h ${BRANTEL_QT_WIDGETS})

# kind: core, widgets, exe or test.
function(brantel_use_pch target kind)
  if(kind STREQUAL "core")
    target_link_libraries(${target} PRIVATE ${BRANTEL_QT_CORE})
  else()
    target_link_libraries(${target} PRIVATE ${BRANTEL_QT_WIDGETS})
  endif()
  target_precompile_headers(${target} REUSE_FROM brantel_pch_${kind})
endfunction()

# Unity builds in batches: most files are small and share the same headers, so compiling several
# at once saves most of the per-file cost. File-local names must therefore be unique within a
# target. The batch files name their sources relative to the checkout (CMake's own unity files
# hold absolute paths), so that the compiler cache serves a clone in another folder too.
option(BRANTEL_UNITY_BUILD "Compile the layers and tests in batches" ON)
set(BRANTEL_UNITY_BATCH_SIZE 10)
function(brantel_unity target)
  if(NOT BRANTEL_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(cpp_files "")
  foreach(source IN LISTS sources)
    # A platform's own files compile alone: the system headers they include (<windows.h>)
    # would bring macros and names into every file after them in a batch.
    if(source MATCHES "\\.cpp$" AND NOT source MATCHES "_(win|linux)\\.cpp$")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
      list(APPEND cpp_files ${source})
    endif()
  endforeach()
  list(SORT cpp_files)
  list(LENGTH cpp_files count)
  if(count LESS 2)
    return()
  endif()
  set(batch_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches)
  set(content "")
  set(in_batch 0)
  set(batch 0)
  foreach(source IN LISTS cpp_files)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE relative)
    string(APPEND content "#include \"${relative}\"\n")
    set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    math(EXPR in_batch "${in_batch} + 1")
    if(in_batch EQUAL BRANTEL_UNITY_BATCH_SIZE)
      file(CONFIGURE OUTPUT ${batch_dir}/batch_${batch}.cpp CONTENT "${content}" @ONLY)
      target_sources(${target} PRIVATE ${batch_dir}/batch_${batch}.cpp)
      set(content "")
      set(in_batch 0)
      math(EXPR batch "${batch} + 1")
    endif()
  endforeach()
  if(in_batch GREATER 0)
    file(CONFIGURE OUTPUT ${batch_dir}/batch_${batch}.cpp CONTENT "${content}" @ONLY)
    target_sources(${target} PRIVATE ${batch_dir}/batch_${batch}.cpp)
  endif()
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  # g++ takes every batched file for a header and warns about file-local types in coroutine
  # frames and lambdas as if they could break the one-definition rule across files.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# PCH is the layer's precompiled-header kind (core or widgets).
function(brantel_add_layer name)
  cmake_parse_arguments(ARG "" "PCH" "DIRS;DEPS" ${ARGN})
  brantel_collect_sources(sources ${ARG_DIRS})
  set(has_cpp FALSE)
  foreach(s IN LISTS sources)
    if(s MATCHES "\\.cpp$")
      set(has_cpp TRUE)
    endif()
  endforeach()
  if(has_cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    brantel_warnings(${name})
    brantel_use_pch(${name} ${ARG_PCH})
    brantel_unity(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# A GoogleTest binary whose cases ctest lists and runs one by one, so that a failure is reported by
# its name and the cases spread over the cores. The test main sets the conditions every case runs
# in (offscreen, a zone with daylight saving).
function(brantel_add_test_binary name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  brantel_collect_sources(sources ${ARG_DIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} brantel_test_support)
  brantel_warnings(${name})
  brantel_use_pch(${name} test)
  brantel_test_build(${name})
  brantel_unity(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES TIMEOUT 300)
endfunction()
