/*
 * Initialises the application, titles it, and creates the five forms. The multiplication table
 * gets the LCM look only if its form exists. The message loop then runs until the program ends.
 */
#include "ProgramMain.h"

#include "Hints.h"
#include "Math_LCM.h"
#include "Prime.h"
#include "Rules.h"
#include "Table.h"

namespace dovrane {

void MainBlock() {
    cl::Application->Initialize();
    cl::Application->Title = "GCF & LCM";
    cl::Application->CreateForm(Form1);
    cl::Application->CreateForm(common::Form2);
    if (common::Form2) common::Form2->UseLcmLook();
    cl::Application->CreateForm(Form3);
    cl::Application->CreateForm(common::Form4);
    cl::Application->CreateForm(DefBox);
    cl::Application->Run();
}

}  // namespace dovrane
