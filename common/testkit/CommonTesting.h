// Helpers shared by the common parts' own tests.
#pragma once

#include <gtest/gtest.h>

#include "Forms.h"
#include "Journal.h"
#include "TestKit.h"

namespace commontest {

// A program's executable in a temporary suite: OwnFolder() and SuiteFolder()
// point into it, the journal starts empty.
class InSuite : public ::testing::Test {
protected:
    explicit InSuite(const cl::String& exe = "Pellix/Pellix.exe") : exe_(exe) {
        cl::SetCommandLine(suite_.Path(exe_), {});
        testkit::ClearJournal();
    }

    testkit::TempSuite suite_;
    cl::String exe_;
};

// The trainer's main form comes first, as in every main block, so that
// closing a common form never ends the test's program.
inline void CreateMainFormStandIn() {
    if (cl::Application->MainForm()) return;
    cl::TForm* main = nullptr;
    cl::Application->CreateForm(main);
}

}  // namespace commontest
