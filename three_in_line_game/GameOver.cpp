// The end of the game: the game-over picture and message, then the small
// window with "GAME OVER" and the table of the fifteen best results, into
// which the player's result is merged and which is stored again in
// "Trevast.hrs".
#include "AssetNames.h"
#include "GameForm.h"
#include "MainUnit.h"
#include "SuiteProtocol.h"
#include "TrevastScores.h"

namespace trevast {

namespace {

const cl::String HighScoresMessage = "Press button to view the high scores table.";
constexpr int BoardOutOfSight = 1500;

}  // namespace

void TForm5::ShowGameOver() {
    ShowBanner(assets::trevast::GameOverBanner.name);
    cl::Application->MessageBox(HighScoresMessage, "", cl::MB_OK);
    Image1->Hide();
    Image5->Hide();
    PaintBox1->SetTop(BoardOutOfSight);
    PaintBox1->Hide();
    common::ShrinkToGameOverWindow(*this);
    const scores::GameOverTable table =
        scores::RecordResult(common::OwnFolder() + HighScoreFileName, TrevastScoreLayout(), TrevastPlayerRow(game_));
    ShowPlayControls(false);
    common::ShowGameOverWords(Label6, CloseButton);
    common::ShowRecordedTable(Memo1, table);
}

}  // namespace trevast
