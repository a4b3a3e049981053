// The launcher's main window: the greeting, the links to the dialogs, the
// choice of game and topic, and the start of the chosen game.
#pragma once

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

namespace zentivo {

class TForm1 : public cl::TForm {
public:
    TForm1();

    cl::TLabel* Label1;            // "Welcome"
    cl::TLabel* Label2;            // the player's name
    cl::TLabel* Label5;            // "!"
    cl::TLabel* Label6;            // link to the name dialog
    cl::TLabel* Label4;            // link to the preferences
    cl::TLabel* Label3;            // link to the About box
    cl::TLabel* Label7;            // what to do
    cl::TImage* Image1;            // the chosen game's picture
    cl::TButton* Button1;          // "Start"
    cl::TButton* Button2;          // "Exit the program"
    cl::TRadioGroup* RadioGroup1;  // "Games"
    cl::TRadioGroup* RadioGroup2;  // "Math"

    void FormCreate(cl::TObject* sender);
    void FormShow(cl::TObject* sender);
    void FormResize(cl::TObject* sender);
    void Label3Click(cl::TObject* sender);
    void Label4Click(cl::TObject* sender);
    void Label6Click(cl::TObject* sender);
    void RadioGroup1Click(cl::TObject* sender);
    void RadioGroup2Click(cl::TObject* sender);
    void Button1Click(cl::TObject* sender);
    void Button2Click(cl::TObject* sender);

    // Keeps the "!" just right of the name, left of the game's picture.
    void PlaceExclamation();

private:
    int PictureLeft() const;
    cl::TLabel* MakeLink(const cl::String& caption, int top, void (TForm1::*handler)(cl::TObject*));
    void EnableStart();
};

extern TForm1* Form1;

}  // namespace zentivo
