// The trainer's main block.
#pragma once

#include "Forms.h"

namespace sarnoth {

// Creates the trainer's seven forms and runs the program. The tables make
// their cells on first use, so the window does not wait for them.
void MainBlock();

}  // namespace sarnoth
