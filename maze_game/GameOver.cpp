#include "GameOver.h"

#include "GameForm.h"
#include "Maze.h"
#include "MazeScores.h"
#include "SuiteProtocol.h"

namespace wimbrel {

void ShowGameOver() {
    if (Game.GameEnded) return;
    Game.GameEnded = true;
    Game.TimerPaused = true;
    Game.MazeVisible = false;
    TForm5& form = *Form5;
    common::ShrinkToGameOverWindow(form);
    const scores::Row player =
        MazePlayerRow(Game.PlayerName, Game.ItemsPicked, Game.AnimalsBeaten, Game.DoorsOpened,
                      MazeLevel(Game.MazeSize), Game.Score);
    const scores::GameOverTable table =
        scores::RecordResult(common::OwnFolder() + HighScoreFileName, MazeScoreLayout(), player);
    form.ShowPlayControls(false);
    common::ShowGameOverWords(form.Label6, form.CloseButton);
    if (!table.damagedLineError.empty())
        cl::Application->MessageBox(table.damagedLineError, cl::Application->Title, cl::MB_OK | cl::MB_ICONERROR);
    if (!table.failure.empty()) {
        if (table.rewriteFailed) common::ShowScoreTable(form.Memo1, table, true);
        throw cl::EInOutError(table.failure);
    }
    common::ShowScoreTable(form.Memo1, table, false);
}

}  // namespace wimbrel
