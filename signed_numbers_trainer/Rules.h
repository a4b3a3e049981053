// The definitions box: what elementary arithmetic is, with the four
// operations as links to encyclopedia pages. It changes nothing of the
// exercise and closes with its one button.
#pragma once

#include "DefinitionsBox.h"

namespace sarnoth {

// Scheme and host of the online encyclopedia the links open; a build setting.
const char* EncyclopediaAddress();

class TDefBox : public common::TDefinitionsBox {
public:
    TDefBox();

    cl::TLabel* Label1;
    cl::TLabel* addition;
    cl::TLabel* subtraction;
    cl::TLabel* multiplication;
    cl::TLabel* division;

    void additionClick(cl::TObject* sender);
    void subtractionClick(cl::TObject* sender);
    void multiplicationClick(cl::TObject* sender);
    void divisionClick(cl::TObject* sender);

private:
    cl::TLabel* MakeLink(const char* word, const char* textBefore, int top, void (TDefBox::*click)(cl::TObject*));
};

extern TDefBox* DefBox;

}  // namespace sarnoth
