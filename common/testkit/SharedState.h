// For the programs' tests: what the shared forms keep between tests of one
// process, put back as a new process has it.
#pragma once

#include "Add_Tab.h"
#include "Hints.h"
#include "SuiteServices.h"
#include "Table.h"
#include "Unit2.h"

namespace common::testing {

// The shared form variables name no form (the test kit destroys the forms),
// no pick is left and the hint box and player are tied to no trainer.
inline void ResetSharedState() {
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    TablePick = 0;
    AddTablePick = 0;
    HintButton = 0;
    SetFindLcdHandler(nullptr);
    SetTrainerLink({});
}

}  // namespace common::testing
