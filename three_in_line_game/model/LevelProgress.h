// A level from its set-up to its end: the random board without ready-made
// lines, the level clock, the time result and the statistics, the next level
// or the end of the game.
#pragma once

#include "BoardModel.h"
#include "GameHost.h"

namespace trevast {

constexpr int SidePanelWidth = 134;
constexpr int BackgroundCount = 10;

// Where the board lies in a form of that width and client height.
struct BoardGeometry {
    int cellSize;
    int left;
    int top;
    int side;  // width and height: cellSize * n
};
BoardGeometry LayOutBoard(int formWidth, int clientHeight, int n);

// The level CurrentLevel: its board size, the window's layout and pictures,
// the board, "?" signs and bombs, and the clock and statistics at 0.
void SetupLevel(TrevastState& s, GameHost& host);

// ---- the steps of the set-up's board, in their order -------------------------------
void FillBoard(TrevastState& s);
void PlaceSigns(TrevastState& s);
void PlaceBombs(TrevastState& s);
// Recolours the middle of every triple of equal values until none is left.
void BreakReadyLines(TrevastState& s);

// The first level of a game (at the first show).
void StartFirstLevel(TrevastState& s, GameHost& host);

// After every move and cascade step: when no shape cell has background
// left, the time result, the statistics box and the next level (or, after
// the twentieth, the end of the game). Does nothing once the game is over.
void CheckLevelComplete(TrevastState& s, GameHost& host);

// Score += 10 * (par + bonus - seconds), also below 0; and BonusTime.
void ApplyTimeResult(TrevastState& s);
// The "Level statistics" box's text.
cl::String StatisticsText(const LevelStatistics& stats);

// The one-second clock: nothing while paused or after the game.
void ClockTick(TrevastState& s, GameHost& host);
// "1 m 5 s"
cl::String ClockText(int32_t seconds);

// The end of the game, once: from then on nothing acts.
void EndGame(TrevastState& s, GameHost& host);

}  // namespace trevast
