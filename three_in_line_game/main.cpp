/*
 * Builds the program host from the command line, then runs the game's main block.
 */
#include "Forms.h"
#include "MainUnit.h"

int main(int argc, char** argv) {
    cl::ProgramHost host(argc, argv);
    trevast::MainBlock();
    return 0;
}
