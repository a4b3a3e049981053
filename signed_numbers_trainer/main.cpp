/*
 * Hosts the program with its command line and runs the trainer.
 */
#include "Forms.h"
#include "ProgramMain.h"

int main(int argc, char** argv) {
    cl::ProgramHost host(argc, argv);
    sarnoth::MainBlock();
    return 0;
}
