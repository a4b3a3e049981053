// The end of the game: the game-over picture and message, then the small
// window with "GAME OVER" and the table of the fifteen best results, into
// which the player's result is merged and which is stored again in
// "Trevast.hrs".
#include "AssetNames.h"
#include "MainUnit.h"
#include "SuiteProtocol.h"
#include "TrevastScores.h"

namespace trevast {

namespace {

const cl::String HighScoresMessage = "Press button to view the high scores table.";
const cl::String GameOverCaption = "GAME OVER";

constexpr int WindowWidth = 390;
constexpr int WindowHeight = 490;
constexpr int MemoHeight = 330;
constexpr int ListedMemoHeight = 310;  // no extra line below the table
constexpr int BoardOutOfSight = 1500;

void ShrinkWindow(TForm5& form) {
    form.SetBorderStyle(cl::bsSingle);
    form.SetWindowState(cl::wsNormal);
    // Centred on the screen, where the full-screen game was.
    form.SetBounds((cl::Screen->Width() - WindowWidth) / 2, (cl::Screen->Height() - WindowHeight) / 2, WindowWidth,
                   WindowHeight);
}

void ShowGameOverControls(TForm5& form) {
    form.ShowPlayControls(false);
    form.PaintBox1->Hide();
    form.Label6->SetCaption(GameOverCaption);
    form.Label6->SetBounds(0, 0, WindowWidth, 200);
    form.Label6->Font().SetSize(48);
    form.Label6->Font().SetColor(cl::clMaroon);
    form.Label6->Show();
    form.Label6->BringToFront();
    form.CloseButton->SetBounds(10, 410, form.CloseButton->Width(), form.CloseButton->Height());
    form.CloseButton->Show();
}

void ShowTable(TForm5& form, const scores::GameOverTable& table) {
    form.Memo1->SetBounds(10, 70, 360, table.playerListed ? ListedMemoHeight : MemoHeight);
    form.Memo1->Lines().Clear();
    for (const cl::String& line : table.memoLines) form.Memo1->Lines().Add(line);
    form.Memo1->Show();
}

}  // namespace

void TForm5::ShowGameOver() {
    ShowBanner(assets::trevast::GameOverBanner.name);
    cl::Application->MessageBox(HighScoresMessage, "", cl::MB_OK);
    Image1->Hide();
    Image5->Hide();
    PaintBox1->SetTop(BoardOutOfSight);
    PaintBox1->Hide();
    ShrinkWindow(*this);
    const scores::GameOverTable table =
        scores::RecordResult(common::OwnFolder() + HighScoreFileName, TrevastScoreLayout(), TrevastPlayerRow(Game));
    ShowGameOverControls(*this);
    if (!table.damagedLineError.empty())
        cl::Application->MessageBox(table.damagedLineError, cl::Application->Title, cl::MB_OK | cl::MB_ICONERROR);
    if (!table.failure.empty()) throw cl::EInOutError(table.failure);
    ShowTable(*this, table);
}

}  // namespace trevast
