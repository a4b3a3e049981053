// The launcher's main block.
#pragma once

namespace zentivo {

// Creates the main window and the three dialogs and runs the program.
void MainBlock();

}  // namespace zentivo
