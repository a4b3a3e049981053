// What the game's rules ask of the window around them. The main form
// implements it; the tests put a recording double in its place, so that the
// engine, the moves, the questions and the level progress run without a
// window.
#pragma once

#include <cstdint>

#include "BoardModel.h"
#include "Runtime.h"

namespace trevast {

// The board's drawing (the board bitmap, shown on the paint box).
class BoardView {
public:
    virtual ~BoardView() = default;
    // Every cell; with skipFalling the cells that fall in this pass are left out.
    virtual void RedrawBoard(bool skipFalling) = 0;
    // The cells of the rectangle between two cells, after wiping around both.
    virtual void RedrawCells(int x1, int y1, int x2, int y2) = 0;
    // One piece code at a pixel place of the board (an animation frame).
    virtual void DrawPieceAt(int32_t code, int px, int py) = 0;
    // The board bitmap onto the screen at once.
    virtual void ShowBoard() = 0;
};

class GameHost : public BoardView {
public:
    // A question for the "?" at (x, y), or for the falling signs when x or y
    // is below 1.
    virtual void AskQuestion(int x, int y) = 0;

    // The side panel shows the score (ScoreBox), the funds and the three
    // counts of the static texts, and the level clock.
    virtual void ShowScore(int32_t score) = 0;
    virtual void ShowCounts(const PanelCounts& counts) = 0;
    virtual void ShowTime(const cl::String& text) = 0;

    // "Confirm" with Yes and No and the question icon: true on Yes.
    virtual bool Confirm(const cl::String& text) = 0;
    // "Warning" with the warning icon and OK.
    virtual void Warn(const cl::String& text) = 0;

    // A question's trainer run: the application is minimised around it.
    virtual void MinimizeApplication() = 0;
    virtual void RestoreApplication() = 0;  // and the form repainted at once
    // Starts the trainer and waits; true when it started and no old answer
    // was left in its folder.
    virtual bool RunTrainer(const cl::String& program, const cl::String& arguments) = 0;

    // The board's size and place for BoardSize (sets CellSize) and the
    // level's pictures.
    virtual void LayOutLevel() = 0;
    // "Level " + number (1 for the first) and "Levels complete: " + count.
    virtual void ShowLevelLabels(int32_t levelNumber, int32_t levelsComplete) = 0;
    // The banner and the "Level statistics" box; the level's background
    // under the board is given up afterwards.
    virtual void ShowLevelEnd(const cl::String& statistics) = 0;
    // Background k (0..9) when its file is there, the background under the
    // board from it, and the new board drawn.
    virtual void ShowNewBackground(int k) = 0;
    // The game-over screen and the high-score table.
    virtual void ShowGameOver() = 0;
};

}  // namespace trevast
