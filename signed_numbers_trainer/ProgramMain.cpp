#include "ProgramMain.h"

#include "Hints.h"
#include "Unit1.h"
#include "Unit2.h"

namespace sarnoth {

void MainBlock() {
    cl::Application->Initialize();
    cl::Application->Title = "Signed Numbers";
    cl::Application->CreateForm(Form1);
    cl::Application->CreateForm(common::Form3);
    cl::Application->CreateForm(common::Form4);
    cl::Application->Run();
}

}  // namespace sarnoth
