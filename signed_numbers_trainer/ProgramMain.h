// The trainer's main block.
#pragma once

#include "Forms.h"

namespace sarnoth {

// Creates the main form, the level dialog and the hint box, and runs the
// program. The three tables and the definitions box are made on first use.
void MainBlock();

// A form made only when first needed: the tables' 210 cells would delay
// the main window by half again.
template <class T>
T& MadeOnFirstUse(T*& form) {
    if (!form) cl::Application->CreateForm(form);
    return *form;
}

}  // namespace sarnoth
