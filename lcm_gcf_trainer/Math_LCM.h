// The trainer's main form and the state of its one exercise: start-up from
// the command line, the layout per level, the numbers, and the trainer's own
// answer writer, hint-box driver and voice player. The three steps, the
// drawing and the pickers work on the state declared here.
#pragma once

#include <array>
#include <cstdint>

#include "ExtCtrls.h"
#include "Forms.h"
#include "Levels.h"
#include "MediaPlayer.h"
#include "Numbers.h"
#include "StdCtrls.h"

namespace dovrane {

// One factor drawn as an oval on the drawing surface, on a grid of 15-pixel
// cells: its centre is at (Col * 15, Row * 15 + 7).
struct FactorChip {
    uint8_t Col = 0;
    uint8_t Row = 0;
    uint8_t Value = 0;
    cl::TColor Color = cl::clSilver;  // gray, or the mark of a common factor
    uint8_t Pattern = 0;              // brush style; the hatch of a factor two numbers share
};

// ---- the exercise's state ----------------------------------------------------

enum : int32_t { StateIdle = 0, StateFactorising = 1, StateChoosingCommon = 2, StateBuildingAnswer = 3 };

inline constexpr int MaxChips = 30;
inline constexpr int32_t NoPoint = 100000000;  // lies in no grid cell

extern int Level;             // 0 .. 14, set when the window is first shown
extern uint8_t BandSize;
extern FactorSlots Factors;   // F1 .. F10; during Step 3 the factors still needed
extern int32_t ExerciseState;
extern uint8_t NoMistakes;
extern uint8_t ShowLinks;
extern uint8_t ShowGrayLinks;
extern uint8_t ChipCount;
extern std::array<FactorChip, MaxChips + 1> Chips;  // chips 1 .. 30 (index 0 unused)
extern uint8_t DragActive;
extern uint8_t RightButtonDown;
extern int32_t DragOriginX, DragOriginY;
extern int32_t DragX, DragY;
extern std::array<int32_t, 7> TypedValue;  // slots 1 .. 6 (index 0 unused)
extern cl::String LastSoundFile;

// The exercise's topic, from argument 1.
Topic CurrentTopic();

// ---- the main form -----------------------------------------------------------------

class TForm1 : public cl::TForm {
public:
    TForm1();

    cl::TPaintBox* PaintBox1;
    cl::TToolBar* ToolBar1;
    cl::TSpeedButton* SpeedButton1;  // definitions
    cl::TSpeedButton* SpeedButton2;  // "EXIT"
    cl::TLabel* Label2;   // Step 1 instruction
    cl::TLabel* Enter;    // "Enter" in red over the instruction
    cl::TLabel* prime;    // "prime" in blue over the instruction
    cl::TLabel* Label3;   // the first number
    cl::TLabel* Label4;   // the second number
    cl::TLabel* Label15;  // the third number
    cl::TLabel* Label11;  // Step 2 instruction
    cl::TLabel* Label5;   // Step 3 instruction
    cl::TLabel* Label16;  // "LCM =" or "GCF ="
    cl::TLabel* Label6;   // the answer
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
    void LoadDefinitionsGlyph();

    std::array<cl::TEdit*, 10> edits_{};
    std::array<cl::TLabel*, 16> signs_{};
};

extern TForm1* Form1;

// ---- the trainer's own services ----------------------------------------------

// Rewrites "Return.ret" in the program's folder: the flag byte (1 for any
// non-zero flag) and the answer's digits. A file that cannot be created is
// skipped silently.
void WriteReturnFileWithAnswer(uint8_t flag, const cl::String& answer);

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

}  // namespace dovrane
