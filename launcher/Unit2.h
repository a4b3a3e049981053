// The name dialog: the player types a name and takes it with Enter.
#pragma once

#include "Forms.h"
#include "StdCtrls.h"

namespace zentivo {

class TForm2 : public cl::TForm {
public:
    TForm2();

    cl::TEdit* Edit1;

    void Edit1KeyPress(cl::TObject* sender, char& key);
};

extern TForm2* Form2;

}  // namespace zentivo
