# suite_program(<target> FOLDER <sub folder or "."> EXE <file name> LIBS <libs...> SOURCES <files...>)
# Builds one program of the suite into its place in the staged suite folder.
function(suite_program target)
  cmake_parse_arguments(P "" "FOLDER;EXE" "LIBS;SOURCES" ${ARGN})
  add_executable(${target} ${P_SOURCES})
  target_link_libraries(${target} PRIVATE ${P_LIBS})
  if(P_FOLDER STREQUAL ".")
    set(out "${SUITE_DIR}")
  else()
    set(out "${SUITE_DIR}/${P_FOLDER}")
  endif()
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME "${P_EXE}" SUFFIX ""
    RUNTIME_OUTPUT_DIRECTORY "${out}")
  foreach(cfg Debug Release RelWithDebInfo MinSizeRel)
    string(TOUPPER ${cfg} CFG)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY_${CFG} "${out}")
  endforeach()
  install(TARGETS ${target} RUNTIME DESTINATION "${P_FOLDER}")
endfunction()

# suite_test(<target> LIBS <libs...> SOURCES <files...>)
# A GoogleTest program run headless; every test runs in a process of its own,
# so the programs' unit-level state starts fresh for each one.
function(suite_test target)
  if(NOT SUITE_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "LIBS;SOURCES" ${ARGN})
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE ${T_LIBS} classlib_testkit GTest::gtest)
  # GoogleTest is in every test source and costs seconds to parse each time;
  # parsed once per test program instead. (Not the test kit: its Qt header
  # would hand Qt's keyword macros to sources that must not see them.)
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <string> <vector> <functional>)
  target_compile_definitions(${target} PRIVATE SUITE_DIR="${SUITE_DIR}"
    TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  gtest_discover_tests(${target}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.multimedia.*=false"
    DISCOVERY_TIMEOUT 60)
endfunction()
