# Tests and benchmarks.

find_package(Qt6 REQUIRED COMPONENTS Test)
find_package(GTest REQUIRED)
enable_testing()

# Qt adds definitions that differ from folder to folder, which a shared precompiled header cannot have.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)

velquo_precompiled_header(test_pch USES Qt6::Widgets Qt6::Test GTest::gmock
  HEADERS ${VELQUO_UI_HEADERS} <QTemporaryDir> <QTest> <gmock/gmock.h> <gtest/gtest.h> <support/printers.h>)
target_include_directories(test_pch PRIVATE ${PROJECT_SOURCE_DIR}/tests)

# velquo_test(NAME FOLDER USES library...): one test program, run by CTest without a display.
function(velquo_test name folder)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  add_executable(${name})
  velquo_use_folder(${name} ${folder} test_pch)
  target_link_libraries(${name} PRIVATE test_main test_sheets ${ARG_USES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  add_dependencies(${name} program_files)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES TIMEOUT 900)
endfunction()

# velquo_benchmark(NAME FOLDER USES library...): one benchmark program, run by scripts/bench.
function(velquo_benchmark name folder)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  add_executable(${name})
  velquo_use_folder(${name} ${folder} test_pch)
  target_link_libraries(${name} PRIVATE bench_main ${ARG_USES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  add_dependencies(${name} program_files)
endfunction()
