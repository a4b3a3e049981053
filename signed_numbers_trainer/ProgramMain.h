// The trainer's main block.
#pragma once

namespace sarnoth {

// Creates the main form, the level dialog, the hint box, the addition
// table, the definitions box, the multiplication table and the division
// table, in this order, and runs the program.
void MainBlock();

}  // namespace sarnoth
