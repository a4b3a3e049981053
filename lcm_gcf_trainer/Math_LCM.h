// The trainer's main form: start-up from the command line, the layout per
// level, the numbers shown, and the trainer's own answer writer, hint-box
// driver and voice player.
#pragma once

#include <array>
#include <cstdint>

#include "Exercise.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "MediaPlayer.h"
#include "StdCtrls.h"

namespace dovrane {

// The exercise's state and its rules live in the model (Exercise.h and the
// step rules); this form and the step units apply what the rules decide.

// ---- the main form -----------------------------------------------------------------

class TForm1 : public cl::TForm {
public:
    TForm1();

    cl::TPaintBox* PaintBox1;
    cl::TToolBar* ToolBar1;
    cl::TSpeedButton* SpeedButton1;  // definitions
    cl::TSpeedButton* SpeedButton2;  // "EXIT"
    cl::TLabel* Label2;              // Step 1 instruction
    cl::TLabel* Enter;               // "Enter" in red over the instruction
    cl::TLabel* prime;               // "prime" in blue over the instruction
    cl::TLabel* Label3;              // the first number
    cl::TLabel* Label4;              // the second number
    cl::TLabel* Label15;             // the third number
    cl::TLabel* Label11;             // Step 2 instruction
    cl::TLabel* Label5;              // Step 3 instruction
    cl::TLabel* Label16;             // "LCM =" or "GCF ="
    cl::TLabel* Label6;              // the answer
    // Quotients in the factor trees.
    cl::TLabel* Label7;
    cl::TLabel* Label8;
    cl::TLabel* Label9;
    cl::TLabel* Label17;
    cl::TLabel* Label18;
    cl::TLabel* Label21;
    cl::TLabel* Label23;
    cl::TMediaPlayer MediaPlayer1;

    // The entry boxes Edit1 .. Edit10 and the signs X1 .. X16.
    cl::TEdit* Edit(int k) const { return edits_.at(static_cast<size_t>(k - 1)); }
    cl::TLabel* X(int k) const { return signs_.at(static_cast<size_t>(k - 1)); }
    // A label that shows a quotient in the factor trees, by its number (7,
    // 8, 9, 17, 18, 21 or 23).
    cl::TLabel* QuotientLabel(int number) const;

    void FormCreate(cl::TObject* sender);
    void FormShow(cl::TObject* sender);
    void FormHide(cl::TObject* sender);  // the reset
    void NewExercise(uint8_t bandSize, uint8_t bandStart);
    void SpeedButton1Click(cl::TObject* sender);
    void SpeedButton2Click(cl::TObject* sender);
    void PaintBox1Paint(cl::TObject* sender);
    void PaintBox1MouseDown(cl::TObject* sender, cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    void PaintBox1MouseMove(cl::TObject* sender, cl::TShiftState shift, int x, int y);
    void PaintBox1MouseUp(cl::TObject* sender, cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    void EditChange(int k);
    void EditKeyPress(int k, char& key);

private:
    void CreateSurface();
    void CreateToolBar();
    void CreateInstructions();
    void CreateTreeLabels();
    void CreateEntryBoxes();
    void LayOutForLevel();
    cl::TLabel* MakeLabel(const cl::String& caption, int left, int top);
    cl::TLabel* MakeNumberLabel(const cl::String& caption, int left);
    cl::TLabel* MakeQuotientLabel(int width);

    std::array<cl::TEdit*, 10> edits_{};
    std::array<cl::TLabel*, 16> signs_{};
};

extern TForm1* Form1;

// ---- the trainer's own services ----------------------------------------------

// Fills the hint box and shows it: modal below the answer row's caption, or
// modeless above (or, without room, below) the main form. An empty button
// text means no such button.
void ShowHintBox(bool modal, bool withPicture, const cl::String& message, const cl::String& button1Caption,
                 const cl::String& button2Caption);

// Plays "Sounds/" + name beside the program unless argument 3 is
// "NOSOUND"; returns while it plays. The file played last is replayed
// without reopening; a missing file is skipped.
void PlaySoundFile(const cl::String& name);

// The application's message box with an OK button and the given caption.
void ShowMessage(const cl::String& text, const cl::String& caption = "", unsigned icon = 0);

// Plays the saying's voice and shows its text in a box (each when given).
void Say(const Saying& saying);

}  // namespace dovrane
