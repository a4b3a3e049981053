// The trainer's main form and the state of its one exercise: start-up from
// the command line or the level dialog, the drawing of the exercise, and
// the controls every step works on. The steps, the layout and the pickers
// act on the form declared here; the form paints the exercise's marks and
// numbers from the state and reads nothing of the exercise back.
#pragma once

#include <array>

#include "Exercise.h"
#include "Forms.h"
#include "MediaPlayer.h"
#include "PickRules.h"
#include "StdCtrls.h"

namespace sarnoth {

// The exercise's state; the level dialog and the voice player reach Level,
// SoundMode and LastSoundFile through the trainer link.
extern Exercise State;

// The edit of the column answers: its text stands at the right, so that the
// digits typed in front of each other line up under the column.
class TMyEdit : public cl::TEdit {
public:
    using TEdit::TEdit;

protected:
    void CreateParams(cl::TCreateParams& params) override;
};

class TForm1 : public cl::TForm {
public:
    TForm1();
    ~TForm1() override;

    cl::TSpeedButton* SpeedButton1;  // the definitions box
    cl::TSpeedButton* SpeedButton2;  // "EXIT"
    cl::TLabel* Label1;              // the design's instruction, never shown in an exercise
    cl::TLabel* Enter;               // the red "Enter" over the instruction's word
    cl::TLabel* N1;                  // magnitudes of the first, second and third number
    cl::TLabel* N2;
    cl::TLabel* N5;
    cl::TLabel* Sign1;  // their signs
    cl::TLabel* Sign2;
    cl::TLabel* Sign5;
    cl::TLabel* Label2;  // "="
    cl::TLabel* Label6;  // "(" of a denominator, a bar, or a cross
    cl::TLabel* S1;      // the result after "="
    cl::TLabel* S2;      // the result under the column; the number after a partial product
    cl::TLabel* Label3;  // Step 1 instruction
    cl::TLabel* Label4;  // Steps 2 and 3
    cl::TLabel* Label5;  // Step 4
    cl::TLabel* N3;      // the column: upper and lower operand and the operation
    cl::TLabel* N4;
    cl::TLabel* Sign3;
    cl::TLabel* Bracket1;
    cl::TLabel* Bracket2;
    cl::TLabel* Bracket3;
    cl::TLabel* Bracket4;
    cl::TLabel* M1;  // level 7: the numbers again; levels 10-12: expected and third magnitude
    cl::TLabel* M2;
    cl::TLabel* Z1;  // level 7: the typed signs; levels 10-12: signs of the rewritten line
    cl::TLabel* Z2;
    cl::TLabel* r;  // crosses, or fraction bars in the form's font
    cl::TLabel* r2;
    cl::TMediaPlayer MediaPlayer1;
    cl::TEdit* Edit2;               // a product or quotient
    cl::TEdit* Edit3;               // a sign
    TMyEdit* AnswerEdit = nullptr;  // a column answer; made by FormCreate

    // The number label and the sign label of number n.
    cl::TLabel* NumberLabel(Number n) const;
    cl::TLabel* SignLabel(Number n) const;
    // The marks as the state holds them: the colours of the numbers and
    // signs, the signs' captions and visibility, the instruction shown and
    // the sign entry.
    void PaintMarks();
    // The first and second number as the state holds them.
    void PaintNumbers();

    void FormCreate(cl::TObject* sender);
    void FormShow(cl::TObject* sender);
    void NewExercise();
    void SpeedButton1Click(cl::TObject* sender);
    void SpeedButton2Click(cl::TObject* sender);
    void N1Click(cl::TObject* sender);
    void N2Click(cl::TObject* sender);
    void N5Click(cl::TObject* sender);
    void Sign1Click(cl::TObject* sender);
    void Sign2Click(cl::TObject* sender);
    void Sign5Click(cl::TObject* sender);
    void MyEditChange(cl::TObject* sender);
    void MyEditKeyPress(cl::TObject* sender, char& key);
    void Edit2Change(cl::TObject* sender);
    void Edit2KeyPress(cl::TObject* sender, char& key);
    void Edit3KeyPress(cl::TObject* sender, char& key);

private:
    void CreateButtons();
    void CreateExpressionLabels();
    void CreateStepLabels();
    void CreateEntries();
    cl::TLabel* MakeLabel(const cl::String& caption, int left, int top, bool visible = false);
    cl::TLabel* MakeSignLabel(int left);
    cl::TLabel* MakeInstruction(const cl::String& caption);
};

extern TForm1* Form1;

}  // namespace sarnoth
