/*
 * Initialises the application and sets its title. Then it creates Form1 and the six other forms,
 * the table forms among them, and runs the application.
 */
#include "ProgramMain.h"

#include "Add_Tab.h"
#include "Div_Tab.h"
#include "Hints.h"
#include "Rules.h"
#include "Table.h"
#include "Unit1.h"
#include "Unit2.h"

namespace sarnoth {

void MainBlock() {
    cl::Application->Initialize();
    cl::Application->Title = "Signed Numbers";
    cl::Application->CreateForm(Form1);
    cl::Application->CreateForm(common::Form3);
    cl::Application->CreateForm(common::Form4);
    cl::Application->CreateForm(common::Form5);
    cl::Application->CreateForm(DefBox);
    cl::Application->CreateForm(common::Form2);
    cl::Application->CreateForm(Form6);
    cl::Application->Run();
}

}  // namespace sarnoth
