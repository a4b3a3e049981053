#include "ProgramMain.h"

#include "About.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

namespace zentivo {

// The application keeps its empty title: the error box then names the program.
void MainBlock() {
    cl::Application->Initialize();
    cl::Application->CreateForm(Form1);
    cl::Application->CreateForm(AboutBox);
    cl::Application->CreateForm(Form2);
    cl::Application->CreateForm(Form3);
    cl::Application->Run();
}

}  // namespace zentivo
