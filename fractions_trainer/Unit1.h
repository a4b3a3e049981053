// The trainer's main form and the state of its one exercise: start-up from
// the command line or the level dialog, the window's size, the draw, the
// trainer's own hint-box driver and the "Find LCD" request to Dovrane. The
// steps, the pickers and the drawing work on the form and state declared
// here.
#pragma once

#include <array>

#include "ExerciseState.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "MediaPlayer.h"
#include "StdCtrls.h"

namespace pellix {

// The exercise's state; the level dialog and the voice player reach Level,
// SoundMode and LastSoundFile through the trainer link.
extern ExerciseState State;

class TForm1 : public cl::TForm {
public:
    TForm1();
    ~TForm1() override;

    cl::TPaintBox* PaintBox1;
    cl::TSpeedButton* SpeedButton1;  // definitions
    cl::TSpeedButton* SpeedButton2;  // "EXIT"
    cl::TLabel* Label1;              // the step instruction
    cl::TLabel* Enter;               // "Enter" in red over the instruction
    cl::TLabel* nom1;
    cl::TLabel* den1;
    cl::TLabel* nom2;
    cl::TLabel* den2;
    cl::TLabel* nom3;
    cl::TLabel* den3;
    cl::TLabel* Num_res;  // the result numerator
    cl::TLabel* den_res;  // the common denominator
    cl::TLabel* Num_red;  // the reduced result
    cl::TLabel* Den_red;
    cl::TLabel* Nom1_3;  // the factor on the first fraction
    cl::TLabel* Den1_3;
    cl::TLabel* nom2_3;  // the factor on the second fraction
    cl::TLabel* Den2_3;
    cl::TLabel* nom3_3;  // never shown
    cl::TLabel* den3_3;
    cl::TMediaPlayer MediaPlayer1;

    // Edit1 .. Edit5 and the multiplication signs X1 .. X6.
    cl::TEdit* Edit(int k) const { return edits_.at(static_cast<size_t>(k - 1)); }
    cl::TLabel* X(int k) const { return signs_.at(static_cast<size_t>(k - 1)); }
    // The numerator and denominator labels of fraction i (0-based).
    cl::TLabel* Nom(int i) const;
    cl::TLabel* Den(int i) const;

    void FormCreate(cl::TObject* sender);
    void FormShow(cl::TObject* sender);
    void NewExercise(uint8_t bandSize, uint8_t bandStart);
    void SpeedButton1Click(cl::TObject* sender);
    void SpeedButton2Click(cl::TObject* sender);
    void PaintBox1Paint(cl::TObject* sender);
    void EditChange(int k);
    void EditKeyPress(int k, char& key);

    // The numbers of the state into their labels: fractions, common
    // denominator, result, and the red of the numerators.
    void ShowNumbers();
    // Label1 := the state's instruction.
    void ShowInstruction();
    // The red "Enter" over the word of the instruction's last line.
    void LayEnterOver(int top);
    // Only the state's entry edit shown, and focused.
    void ShowEntryEdit();

private:
    void CreateToolButtons();
    void CreateTexts();
    void CreateNumberLabels();
    void CreateEdits();
    cl::TLabel* MakeNumberLabel(int left, int top, bool visible);

    std::array<cl::TEdit*, 5> edits_{};
    std::array<cl::TLabel*, 6> signs_{};
};

extern TForm1* Form1;

// Dovrane, in the suite folder.
cl::String LcmGcfTrainerPath();

// The "Find LCD" request: Dovrane is started with the request and its
// answer taken when it is the least common denominator; the hint box then
// closes and the factor step begins.
void FindLcd();

// Fills the hint box and shows it: modal below the first fraction, or
// modeless at the main form's lower left. An empty button text means no
// such button; a second text "%" means no button in the taller box.
void ShowHintBox(bool modal, bool withPicture, const cl::String& message, const cl::String& button1Text,
                 const cl::String& button2Text);

// Plays "Sounds/" + name beside the program unless the sound is off.
void PlaySoundFile(const cl::String& name);

}  // namespace pellix
