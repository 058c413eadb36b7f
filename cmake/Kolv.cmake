# Helpers that keep the per-folder build files to one line each.
#
# kolv_module(NAME DIRS dir... [DEPS target...])
#   A static library of every .cpp directly in the listed source folders
#   (relative to src/). A folder without sources yet gives an interface
#   library, so that dependants link before the code arrives.
function(kolv_module name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# The test programs share one precompiled header: GoogleTest, the design
# state and the standard headers most tests include, made once in
# kolv_test_pch and reused by every test target (CI builds on 2 cores).
# A reused header is only valid under the same code-generation flags, so
# every test target and the maker compile alike: -fPIC as Qt asks for,
# one test-data define. ccache must be told to trust the header it cannot
# preprocess; its other settings stay as configured.
set(KOLV_TEST_PCH_HEADERS
  <gtest/gtest.h> "${PROJECT_SOURCE_DIR}/src/state/CQzApp.h"
  <algorithm> <cmath> <filesystem> <fstream> <functional> <memory> <string> <vector>)

function(kolv_test_flags name)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests" "${PROJECT_SOURCE_DIR}/src")
  target_compile_definitions(${name} PRIVATE KOLV_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  # Test code is glue around the program's libraries, which keep their own
  # optimisation: -Og compiles it in well under half the time of -O2 and
  # debugs better.
  target_compile_options(${name} PRIVATE -fPIC $<$<NOT:$<CONFIG:Debug>>:-Og>)
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;${CMAKE_CXX_COMPILER_LAUNCHER}")
  endif()
endfunction()

function(kolv_test_pch)
  if(TARGET kolv_test_pch)
    return()
  endif()
  set(source "${PROJECT_BINARY_DIR}/kolv_test_pch.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "// Makes the precompiled header of the test programs.\n")
  add_library(kolv_test_pch OBJECT "${source}")
  target_link_libraries(kolv_test_pch PRIVATE GTest::gtest)
  kolv_test_flags(kolv_test_pch)
  target_precompile_headers(kolv_test_pch PRIVATE ${KOLV_TEST_PCH_HEADERS})
endfunction()

# kolv_tests(NAME DIRS dir... [DEPS target...])
#   One GoogleTest executable of every .cpp in the listed test folders
#   (relative to tests/), linked with the shared test main, registered
#   with CTest test by test. Nothing is made while a folder is empty.
function(kolv_tests name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  # The program's dialogs refuse through their lists alone; the framework's
  # own tests build dialogs that refuse by hand, to test the framework.
  if(NOT name MATCHES "^fw_")
    target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support/ListsAlone.cpp")
  endif()
  # The subsystems' tests read no window the program would start its
  # reading of the dialogs from unless they register it.
  if(NOT name MATCHES "^(fw_|app|e2e)")
    target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support/ReadingRootsStandIns.cpp")
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} kolv_test_main GTest::gtest GTest::gmock)
  kolv_test_flags(${name})
  kolv_test_pch()
  target_precompile_headers(${name} REUSE_FROM kolv_test_pch)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    PROPERTIES ENVIRONMENT "KOLV_TEST_OUTPUT=${PROJECT_BINARY_DIR}/test-output")
endfunction()

# kolv_bench(NAME SOURCES file... [DEPS target...])
function(kolv_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
