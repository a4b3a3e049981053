/*
 * Ends the game once: freezes the state, shrinks the form to the game-over window, merges the
 * player's row into the high-score file in the program's folder and shows the recorded table.
 */
#include "GameOver.h"

#include "GameForm.h"
#include "Maze.h"
#include "MazeScores.h"
#include "SuiteProtocol.h"

namespace wimbrel {

void ShowGameOver() {
    // A second call, from any path that ends the game, returns here at once.
    if (Game.GameEnded) return;
    Game.GameEnded = true;
    Game.TimerPaused = true;
    Game.MazeVisible = false;
    TForm5& form = *Form5;
    common::ShrinkToGameOverWindow(form);
    const scores::Row player = MazePlayerRow(Game.PlayerName, Game.ItemsPicked, Game.AnimalsBeaten, Game.DoorsOpened,
                                             MazeLevel(Game.MazeSize), Game.Score);
    const scores::GameOverTable table =
        scores::RecordResult(common::OwnFolder() + HighScoreFileName, MazeScoreLayout(), player);
    form.ShowPlayControls(false);
    common::ShowGameOverWords(form.Label6, form.CloseButton);
    common::ShowRecordedTable(form.Memo1, table);
}

}  // namespace wimbrel
