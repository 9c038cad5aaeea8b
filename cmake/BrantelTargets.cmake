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

# One precompiled header for position-independent library code and one for executables, built
# once each and reused by every target of that kind.
# Every user of a precompiled header links the same Qt modules, so that the module macros match.
set(BRANTEL_PCH_QT Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::Concurrent)
add_library(brantel_pch_lib OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch/pch_anchor.cpp)
target_link_libraries(brantel_pch_lib PRIVATE ${BRANTEL_PCH_QT})
target_precompile_headers(brantel_pch_lib PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/qt_pch.h)
brantel_warnings(brantel_pch_lib)

add_executable(brantel_pch_exe ${CMAKE_SOURCE_DIR}/cmake/pch/pch_anchor_main.cpp)
target_link_libraries(brantel_pch_exe PRIVATE ${BRANTEL_PCH_QT})
target_precompile_headers(brantel_pch_exe PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/qt_pch.h)
brantel_warnings(brantel_pch_exe)

function(brantel_use_pch target)
  target_link_libraries(${target} PRIVATE ${BRANTEL_PCH_QT})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_precompile_headers(${target} REUSE_FROM brantel_pch_exe)
  else()
    target_precompile_headers(${target} REUSE_FROM brantel_pch_lib)
  endif()
endfunction()

# A layer: a static library built from its folders, linking only the layers below it, so that
# code reaching upward fails to link. A layer with no sources yet is an interface library.
function(brantel_add_layer name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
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
    brantel_use_pch(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# A GoogleTest binary registered with ctest, run offscreen in a zone with daylight saving.
function(brantel_add_test_binary name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  brantel_collect_sources(sources ${ARG_DIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} brantel_test_support)
  brantel_warnings(${name})
  brantel_use_pch(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=Europe/Berlin;LANG=C.UTF-8;BRANTEL_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp"
    TIMEOUT 900)
endfunction()
