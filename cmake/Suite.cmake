# suite_stage_executable(<target> FOLDER <sub folder or "."> EXE <file name> LIBS <libs...> SOURCES <files...>)
# Builds one executable into its place in the staged suite folder and
# installs it there.
function(suite_stage_executable target)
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

# suite_program(<name> FOLDER <sub folder or "."> EXE <file name>
#               [MODEL <files in model/...>] [MODEL_LIBS <libs...>]
#               [MODEL_TESTS <files in model/tests/...>]
#               UNITS <files...> [UNITS_LIBS <libs...>] [DEFINITIONS <defs...>]
#               [TESTS <files in tests/...>] [PICTURES])
# One program of the suite, called from its folder, in the shape every
# program has:
#   <name>_model        model/: the rules and the state, linking only the
#                       layer's run time and MODEL_LIBS (Qt-free libraries);
#                       model/ is its only public include directory, so a
#                       model source cannot include a form.
#   <name>_model_tests  model/tests/: the rules alone, linked with the model.
#   <name>_units        the forms and units of the program folder, on the
#                       model, the shared forms and the layer.
#   <name>              main.cpp, staged as FOLDER/EXE; part of the "suite"
#                       target.
#   <name>_tests        tests/: the forms driven by the test kit.
# DEFINITIONS are compiled into the units and their tests. PICTURES links the
# pictures built into the programs into the program and its tests (an object
# library: linked where it is used, or its resources would be dropped).
function(suite_program name)
  cmake_parse_arguments(P "PICTURES" "FOLDER;EXE"
    "MODEL;MODEL_LIBS;MODEL_TESTS;UNITS;UNITS_LIBS;DEFINITIONS;TESTS" ${ARGN})
  set(units_libs ${P_UNITS_LIBS} suite_common classlib)
  if(P_MODEL)
    list(TRANSFORM P_MODEL PREPEND model/)
    add_library(${name}_model STATIC ${P_MODEL})
    target_include_directories(${name}_model PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/model)
    target_link_libraries(${name}_model PUBLIC classlib_runtime ${P_MODEL_LIBS})
    list(PREPEND units_libs ${name}_model)
    if(P_MODEL_TESTS)
      list(TRANSFORM P_MODEL_TESTS PREPEND model/tests/)
      suite_test(${name}_model_tests LIBS ${name}_model SOURCES ${P_MODEL_TESTS})
    endif()
  endif()

  add_library(${name}_units STATIC ${P_UNITS})
  target_include_directories(${name}_units PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_units PUBLIC ${units_libs})
  target_compile_definitions(${name}_units PRIVATE ${P_DEFINITIONS})

  set(pictures "")
  if(P_PICTURES)
    set(pictures suite_pictures)
  endif()
  suite_stage_executable(${name} FOLDER "${P_FOLDER}" EXE "${P_EXE}" LIBS ${name}_units ${pictures} SOURCES main.cpp)
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAM_TARGETS ${name})  # for the "suite" target

  if(NOT SUITE_TESTS OR NOT P_TESTS)
    return()
  endif()
  list(TRANSFORM P_TESTS PREPEND tests/)
  suite_test(${name}_tests LIBS ${name}_units suite_common_testkit ${pictures} SOURCES ${P_TESTS})
  target_compile_definitions(${name}_tests PRIVATE ${P_DEFINITIONS})
  add_dependencies(${name}_tests ${name})  # some tests start the staged program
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

# suite_read_programs(<header>)
# Reads the suite's list of programs (common/runtime/SuitePrograms.h) into
# SUITE_PROGRAM_SOURCES (their source folders) and SUITE_PROGRAM_PATHS
# (their executables relative to the suite folder, e.g. Dovrane/Dovrane.exe),
# in the list's order. A change of the list configures the build again.
function(suite_read_programs header)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${header}")
  set(row "^ *{\"([a-z_]+)\", \"([^\"]+)\", \"([^\"]+)\",")
  file(STRINGS "${header}" rows REGEX "${row}")
  set(sources "")
  set(paths "")
  foreach(line IN LISTS rows)
    string(REGEX MATCH "${row}" _ "${line}")
    list(APPEND sources "${CMAKE_MATCH_1}")
    if(CMAKE_MATCH_2 STREQUAL ".")
      list(APPEND paths "${CMAKE_MATCH_3}")
    else()
      list(APPEND paths "${CMAKE_MATCH_2}/${CMAKE_MATCH_3}")
    endif()
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "${header} lists no program")
  endif()
  set(SUITE_PROGRAM_SOURCES "${sources}" PARENT_SCOPE)
  set(SUITE_PROGRAM_PATHS "${paths}" PARENT_SCOPE)
endfunction()
