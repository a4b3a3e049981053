// The pieces both games' main forms are built from: the side panel's Rules
// and EXIT buttons, its counters, the start-up check, the exit question and
// the small game-over window with its high-score table.
#pragma once

#include "ExtCtrls.h"
#include "Forms.h"
#include "HighScores.h"
#include "StdCtrls.h"

namespace common {

// The Rules button: the rules glyph, hint "Rules", 30 x 30.
cl::TSpeedButton* MakeRulesButton(cl::TWinControl* form, int top);

// The red "EXIT" button, hidden: hint "Finish this game", 52 x 30.
cl::TSpeedButton* MakeFinishButton(cl::TWinControl* form, int top);

// A side panel's text: a centred label of a fixed size at the left edge,
// where the form places it later.
cl::TLabel* MakePanelLabel(cl::TWinControl* form, const cl::String& caption, int top, int width, int height);

// The counters, the score and the level: 24 pixels, bold, fuchsia.
void UseBigFont(cl::TControl* control);

// A hidden counter beside its picture: "0", centred, 57 x 33, big font.
cl::TStaticText* MakeCounter(cl::TWinControl* form, int top);

// A hidden, stretched square picture of the side panel.
cl::TImage* MakePanelImage(cl::TWinControl* form, int top, int side);

// What a game shows after its end, all hidden until then: "GAME OVER",
// the high-score table and the button "Close this window".
void MakeGameOverControls(cl::TWinControl* form, cl::TLabel*& label6, cl::TMemo*& memo1, cl::TBitBtn*& closeButton);

// The full-screen game becomes a small window centred on the screen.
void ShrinkToGameOverWindow(cl::TForm& form);

// "GAME OVER" across the top and the close button at the bottom.
void ShowGameOverWords(cl::TLabel* label6, cl::TBitBtn* closeButton);

// The table once the game's result is recorded: a damaged line's error box
// first, then the memo with the table's lines. A failure is raised as the
// run time's error; after a failed rewrite the memo shows its two heading
// lines first.
void ShowRecordedTable(cl::TMemo* memo1, const scores::GameOverTable& table);

// A game runs only when the launcher starts it: otherwise the termination
// message, and the program ends. Seeds the numbers the game draws.
void StartGameOrHalt();

// Both main forms answer the same events with handlers of the same names:
// start-up, the board's or maze's clicks and painting, the clock's tick and
// the side panel's and game-over buttons.
template <class GameForm>
void WireGameEvents(GameForm& form) {
    form.OnCreate = [&form](cl::TObject* s) { form.FormCreate(s); };
    form.OnShow = [&form](cl::TObject* s) { form.FormShow(s); };
    form.PaintBox1->OnMouseDown = [&form](cl::TObject* s, cl::TMouseButton b, cl::TShiftState sh, int x, int y) {
        form.PaintBox1MouseDown(s, b, sh, x, y);
    };
    form.PaintBox1->OnMouseUp = [&form](cl::TObject* s, cl::TMouseButton b, cl::TShiftState sh, int x, int y) {
        form.PaintBox1MouseUp(s, b, sh, x, y);
    };
    form.PaintBox1->OnPaint = [&form](cl::TObject* s) { form.PaintBox1Paint(s); };
    form.Timer1.SetInterval(1000);
    form.Timer1.OnTimer = [&form](cl::TObject* s) { form.Timer1Timer(s); };
    form.Rules->OnClick = [&form](cl::TObject* s) { form.RulesClick(s); };
    form.FinishButton->OnClick = [&form](cl::TObject* s) { form.FinishButtonClick(s); };
    form.CloseButton->OnClick = [&form](cl::TObject* s) { form.CloseButtonClick(s); };
}

}  // namespace common
