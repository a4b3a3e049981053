/*
 * Builds the program host from the arguments, then runs the game.
 */
#include "Forms.h"
#include "Maze.h"

int main(int argc, char** argv) {
    cl::ProgramHost host(argc, argv);
    wimbrel::MainBlock();
    return 0;
}
