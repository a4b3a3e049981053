#include "GameOver.h"

#include <algorithm>

#include "Maze.h"
#include "MazeScores.h"
#include "SuiteProtocol.h"

namespace wimbrel {

const cl::String GameOverCaption = "GAME OVER";
const cl::String CloseCaption = "Close this window";

namespace {

constexpr int WindowWidth = 390;
constexpr int WindowHeight = 490;
constexpr int MemoHeight = 330;
constexpr int ListedMemoHeight = 310;  // no extra line below the table

void ShrinkWindow(TForm5& form) {
    form.SetBorderStyle(cl::bsSingle);
    form.SetWindowState(cl::wsNormal);
    // Centred on the screen, where the full-screen game was.
    form.SetBounds((cl::Screen->Width() - WindowWidth) / 2, (cl::Screen->Height() - WindowHeight) / 2, WindowWidth,
                   WindowHeight);
}

void ShowGameOverControls(TForm5& form) {
    form.ShowPlayControls(false);
    form.Label6->SetCaption(GameOverCaption);
    form.Label6->SetBounds(0, 0, 390, 200);
    form.Label6->Font().SetSize(48);
    form.Label6->Font().SetColor(cl::clMaroon);
    form.Label6->Show();
    form.Label6->BringToFront();
    form.CloseButton->SetBounds(10, 410, form.CloseButton->Width(), form.CloseButton->Height());
    form.CloseButton->Show();
}

// The memo with the table's lines, or only with its two heading lines.
void ShowTable(TForm5& form, const scores::GameOverTable& table, bool headingsOnly) {
    form.Memo1->SetBounds(10, 70, 360, table.playerListed && !headingsOnly ? ListedMemoHeight : MemoHeight);
    form.Memo1->Lines().Clear();
    const size_t count = headingsOnly ? std::min<size_t>(2, table.memoLines.size()) : table.memoLines.size();
    for (size_t i = 0; i < count; ++i) form.Memo1->Lines().Add(table.memoLines[i]);
    form.Memo1->Show();
}

}  // namespace

void ShowGameOver() {
    if (Game.GameEnded) return;
    Game.GameEnded = true;
    Game.TimerPaused = true;
    Game.MazeVisible = false;
    TForm5& form = *Form5;
    ShrinkWindow(form);
    const scores::Row player =
        MazePlayerRow(Game.PlayerName, Game.ItemsPicked, Game.AnimalsBeaten, Game.DoorsOpened,
                      MazeLevel(Game.MazeSize), Game.Score);
    const scores::GameOverTable table =
        scores::RecordResult(common::OwnFolder() + HighScoreFileName, MazeScoreLayout(), player);
    ShowGameOverControls(form);
    if (!table.damagedLineError.empty())
        cl::Application->MessageBox(table.damagedLineError, cl::Application->Title, cl::MB_OK | cl::MB_ICONERROR);
    if (!table.failure.empty()) {
        if (table.rewriteFailed) ShowTable(form, table, true);
        throw cl::EInOutError(table.failure);
    }
    ShowTable(form, table, false);
}

}  // namespace wimbrel
