# The program Wimbrel.exe: its forms and units in wimbrel_units (so that the
# tests link them), the executable in the staged suite folder, and the
# tests of the forms with the suite's stand-in trainer program.

add_library(wimbrel_units STATIC
  Maze.cpp
  MazeDrawing.cpp
  Encounters.cpp
  Questions.cpp
  GameOver.cpp
  Rules.cpp)
target_include_directories(wimbrel_units PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(wimbrel_units PUBLIC wimbrel_model suite_common)

# The built-in glyphs come with suite_pictures, linked straight into each
# program (a static library would drop its resources).
suite_program(wimbrel FOLDER Wimbrel EXE Wimbrel.exe LIBS wimbrel_units suite_pictures SOURCES main.cpp)

if(TARGET classlib_testkit)
  suite_test(wimbrel_tests LIBS wimbrel_units suite_pictures SOURCES
    tests/WalkTests.cpp
    tests/GameTests.cpp
    tests/EncounterTests.cpp
    tests/AskTrainerTests.cpp
    tests/GameOverTests.cpp)
  target_compile_definitions(wimbrel_tests PRIVATE
    STANDIN_TRAINER="$<TARGET_FILE:suite_standin_trainer>")
  add_dependencies(wimbrel_tests suite_standin_trainer)
endif()
