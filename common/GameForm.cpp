/*
 * Builds the side-panel and game-over controls that both games' main forms share, and runs the
 * game-over display. Each Make function creates a control owned by the form, several of them
 * hidden, which the form places and shows later. MakeGameOverControls hands its three controls
 * back through reference parameters. ShrinkToGameOverWindow and ShowGameOverWords size the window
 * and lay out the words and button within GameOverWidth x GameOverHeight. ShowRecordedTable then
 * fills the memo from the recorded table, or raises the table's failure.
 */
#include "GameForm.h"

#include <algorithm>

#include "BuiltInPictures.h"
#include "Labels.h"
#include "SuiteProtocol.h"
#include "SuiteServices.h"

namespace common {

namespace {

// The game-over window's size. ShowGameOverWords spans the label across all 390 pixels and puts
// the close button at y 410, inside the 490 height.
constexpr int GameOverWidth = 390;
constexpr int GameOverHeight = 490;
constexpr int MemoHeight = 330;
constexpr int ListedMemoHeight = 310;  // no extra line below the table
// The table's first two lines, the only ones shown when a rewrite failed.
constexpr size_t HeadingLines = 2;

}  // namespace

cl::TSpeedButton* MakeRulesButton(cl::TWinControl* form, int top) {
    auto* rules = new cl::TSpeedButton(form);
    rules->SetBounds(0, top, 30, 30);
    rules->SetHint("Rules");
    // The return value is ignored: without a built-in picture the glyph stays empty, but the
    // button is still made.
    LoadBuiltInPicture(rules->Glyph(), builtin::RulesGlyph);
    rules->GlyphChanged();
    return rules;
}

cl::TSpeedButton* MakeFinishButton(cl::TWinControl* form, int top) {
    auto* finish = new cl::TSpeedButton(form);
    finish->SetBounds(0, top, 52, 30);
    finish->SetCaption("EXIT");
    finish->Font().SetName("Arial");
    finish->Font().SetStyle(cl::fsBold);
    finish->Font().SetColor(cl::clRed);
    finish->SetHint("Finish this game");
    finish->Hide();
    return finish;
}

cl::TLabel* MakePanelLabel(cl::TWinControl* form, const cl::String& caption, int top, int width, int height) {
    cl::TLabel* label = MakeLabel(form, caption, 0, top);
    // AutoSize is turned off before SetBounds, so the fixed width and height hold whatever the
    // caption's size.
    label->SetAutoSize(false);
    label->SetBounds(0, top, width, height);
    label->SetAlignment(cl::taCenter);
    return label;
}

void UseBigFont(cl::TControl* control) {
    control->Font().SetHeight(24);
    control->Font().SetStyle(cl::fsBold);
    control->Font().SetColor(cl::clFuchsia);
}

cl::TStaticText* MakeCounter(cl::TWinControl* form, int top) {
    auto* counter = new cl::TStaticText(form);
    counter->SetAutoSize(false);
    counter->SetCaption("0");
    counter->SetAlignment(cl::taCenter);
    counter->SetBounds(0, top, 57, 33);
    UseBigFont(counter);
    counter->Hide();
    return counter;
}

cl::TImage* MakePanelImage(cl::TWinControl* form, int top, int side) {
    auto* image = new cl::TImage(form);
    image->SetBounds(0, top, side, side);
    // Stretch scales any picture loaded later to fill the side x side square.
    image->SetStretch(true);
    image->Hide();
    return image;
}

void MakeGameOverControls(cl::TWinControl* form, cl::TLabel*& label6, cl::TMemo*& memo1, cl::TBitBtn*& closeButton) {
    label6 = new cl::TLabel(form);
    label6->SetAutoSize(false);
    label6->Font().SetName("Times New Roman");
    label6->Font().SetStyle(cl::fsBold | cl::fsItalic);
    label6->SetTransparent(true);
    label6->Hide();

    memo1 = new cl::TMemo(form);
    memo1->Font().SetName("Courier New");
    memo1->Font().SetSize(9);
    memo1->Font().SetStyle(cl::fsBold);
    // Disabled and without a tab stop, the memo only displays the table; the player can neither
    // edit nor focus it.
    memo1->SetEnabled(false);
    memo1->TabStop = false;
    memo1->Hide();

    closeButton = new cl::TBitBtn(form);
    closeButton->SetCaption("Close this window");
    closeButton->SetBounds(0, 0, 145, 33);
    closeButton->Hide();
}

void ShrinkToGameOverWindow(cl::TForm& form) {
    form.SetBorderStyle(cl::bsSingle);
    form.SetWindowState(cl::wsNormal);
    // Centred on the screen, where the full-screen game was.
    form.SetBounds((cl::Screen->Width() - GameOverWidth) / 2, (cl::Screen->Height() - GameOverHeight) / 2,
                   GameOverWidth, GameOverHeight);
}

void ShowGameOverWords(cl::TLabel* label6, cl::TBitBtn* closeButton) {
    label6->SetCaption("GAME OVER");
    label6->SetBounds(0, 0, GameOverWidth, 200);
    label6->Font().SetSize(48);
    label6->Font().SetColor(cl::clMaroon);
    label6->Show();
    label6->BringToFront();
    // The button keeps its own 145 x 33 size from MakeGameOverControls and is only moved to x 10,
    // y 410.
    closeButton->SetBounds(10, 410, closeButton->Width(), closeButton->Height());
    closeButton->Show();
}

namespace {

// The memo with the table's lines, or only with its two heading lines.
void ShowScoreTable(cl::TMemo* memo1, const scores::GameOverTable& table, bool headingsOnly) {
    // Example: a listed player's full table gets a 310-high memo. The headings-only view, or a
    // table without the player, gets 330.
    memo1->SetBounds(10, 70, 360, table.playerListed && !headingsOnly ? ListedMemoHeight : MemoHeight);
    memo1->Lines().Clear();
    // min covers a table shorter than two lines: with one line, only that line is shown.
    const size_t count = headingsOnly ? std::min(HeadingLines, table.memoLines.size()) : table.memoLines.size();
    for (size_t i = 0; i < count; ++i) memo1->Lines().Add(table.memoLines[i]);
    memo1->Show();
}

}  // namespace

void ShowRecordedTable(cl::TMemo* memo1, const scores::GameOverTable& table) {
    // The damaged-line box is shown first and does not by itself stop the table from appearing.
    if (!table.damagedLineError.empty())
        cl::Application->MessageBox(table.damagedLineError, cl::Application->Title, cl::MB_OK | cl::MB_ICONERROR);
    if (!table.failure.empty()) {
        if (table.rewriteFailed) ShowScoreTable(memo1, table, true);
        // Raising here means the full table is never shown when the table reports a failure.
        throw cl::EInOutError(table.failure);
    }
    ShowScoreTable(memo1, table, false);
}

void StartGameOrHalt() {
    // Seeded before the launcher check, so every run that goes on draws different numbers.
    cl::Randomize();
    // Fewer than four parameters counts as a start without the launcher; Halt ends the program
    // after the message box is closed.
    if (cl::ParamCount() < 4) {
        cl::Application->MessageBox(NotStandAloneText, TerminationCaption, cl::MB_OK);
        cl::Halt();
    }
}

}  // namespace common
