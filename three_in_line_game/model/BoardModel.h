// The three-in-line game's data: the board of cell codes, the shapes of the
// levels, the per-level table of difficulty values, the order of the levels
// and the state of a game. Pure model: nothing here draws or touches a
// window.
#pragma once

#include <array>
#include <cstdint>

#include "Runtime.h"

namespace trevast {

// ---- cell codes -------------------------------------------------------------------
// A cell's value: hundreds 1 while the cell still has its background, tens the
// kind of its piece, units the colour (1..9, 0 = no piece). A cell of a line
// found in a pass carries LineMark once per line window that covers it until
// the pass clears it.

enum CellKind : int32_t {
    PlainCircle = 0,
    TimePiece = 1,
    RegularBomb = 2,
    NuclearBomb = 3,
    ColourBomb = 4,
    UnknownSign = 5,
};

constexpr int32_t Background = 100;
constexpr int32_t KindStep = 10;
constexpr int32_t SignStep = 50;  // added to a plain piece or an empty cell, a "?" appears
constexpr int32_t LineMark = 1000;
constexpr int32_t MarkedAbove = 200;
constexpr int32_t BonusSecondsPerTimePiece = 60;

inline int32_t PieceCode(int32_t value) { return value % 100; }
inline bool IsEmpty(int32_t value) { return PieceCode(value) == 0; }
inline bool IsPlainOrEmpty(int32_t value) { return PieceCode(value) < KindStep; }
inline bool HoldsSign(int32_t value) { return (value / SignStep) % 2 == 1; }
inline int32_t KindOf(int32_t value) { return PieceCode(value) / KindStep; }
inline int32_t ColourOf(int32_t value) { return value % 10; }
// The value with its piece lifted off: only the background is left.
inline int32_t BackgroundOf(int32_t value) { return value / 100 * 100; }
inline bool HasBackground(int32_t value) { return BackgroundOf(value) == Background; }

// ---- sizes ----------------------------------------------------------------------------

constexpr int MaxBoardSize = 15;     // cells 1..15 of the arrays; 0 is never used
constexpr int ShapeLevelCount = 51;  // shapes exist for levels 0..50
constexpr int PlayedLevels = 20;     // levels 0..19 are played
constexpr int StatCount = 11;

using BoardCells = std::array<std::array<int32_t, MaxBoardSize + 1>, MaxBoardSize + 1>;  // [x][y]
using ShapeCells = std::array<std::array<uint8_t, MaxBoardSize + 1>, MaxBoardSize + 1>;  // [x][y]
using ShapeTable = std::array<ShapeCells, ShapeLevelCount>;
// Rows 1..16 per column: entry N + 1 stays 0 below the last row.
using FallDepths = std::array<std::array<uint8_t, MaxBoardSize + 2>, MaxBoardSize + 1>;  // [x][y]

// ---- the level table --------------------------------------------------------------------

struct LevelRow {
    uint8_t ParMinutes;
    uint8_t Colours;
    uint8_t SizeExtra;  // BoardSize = 9 + SizeExtra
    uint8_t QuestionSigns;
    uint8_t RegularBombPercent;
    uint8_t NuclearBombPercent;
    uint8_t ColourBombPercent;
};
// Levels 0..50; only 0..19 are filled and played.
extern const std::array<LevelRow, ShapeLevelCount> LevelTable;

constexpr int32_t SmallestBoard = 9;
int32_t BoardSizeOfLevel(int level);

// The shapes of levels 0..50 over all 15 x 15 cells (1 = in the shape);
// levels 20..50 are empty.
void BuildLevelShapes(ShapeTable& shapes);

// ---- the game -----------------------------------------------------------------------------

// The counters of the "Level statistics" box, in the box's order.
enum LevelStat {
    ThreeInLine,
    FourInLine,
    FiveInLine,
    SixInLine,
    RegularBombsUsed,
    NuclearBombsUsed,
    ColourBombsUsed,
    TimeSpent,
    BonusTime,
    QuestionsAsked,
    QuestionsAnswered,
};
using LevelStatistics = std::array<int32_t, StatCount>;

struct CellPos {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const CellPos&) const = default;
};

// The whole state of a game. The names are the ones the rest of the game's
// code uses; the three counts of the side panel's static texts are kept here
// and shown by the form.
struct TrevastState {
    BoardCells Board{};
    ShapeTable LevelShapes{};
    std::array<uint8_t, PlayedLevels> LevelOrder{};  // entry n: the level after n completed
    FallDepths FallDepth{};

    int32_t BoardSize = SmallestBoard;  // N
    int32_t CellSize = 0;               // pixels
    int32_t CurrentLevel = 0;           // 0..19, shown as CurrentLevel + 1
    int32_t LevelsComplete = 0;
    int32_t Score = 0;
    uint8_t Funds = 0;  // dimes
    int32_t LevelSeconds = 0;
    int32_t BonusSeconds = 0;
    LevelStatistics LevelStats{};

    CellPos SelectedCell;
    CellPos TargetCell;
    bool CellSelected = false;
    bool AskedThisMove = false;  // a question since the last press on the board
    bool TimerPaused = false;
    bool GameOver = false;
    bool FirstShow = true;

    cl::String PlayerName;
    cl::String Topic;  // of the question being asked

    int32_t TilesLeft = 0;       // StaticText1: shape cells with background
    int32_t BombsInStock = 0;    // StaticText2: bought and not used
    int32_t CorrectAnswers = 0;  // StaticText3: in the whole game
};

// What the side panel shows beside the score: the funds and its three
// static texts.
struct PanelCounts {
    uint8_t Funds = 0;
    int32_t TilesLeft = 0;
    int32_t BombsInStock = 0;
    int32_t CorrectAnswers = 0;
    bool operator==(const PanelCounts&) const = default;
};
PanelCounts PanelCountsOf(const TrevastState& s);

const LevelRow& CurrentLevelRow(const TrevastState& s);
bool InShape(const TrevastState& s, int x, int y);
// Cells of the current shape within the board.
int32_t ShapeCellCount(const TrevastState& s);
// Shape cells that still have their background.
int32_t BackgroundCellCount(const TrevastState& s);
// Shape cells that hold a "?".
int32_t SignCount(const TrevastState& s);

// LevelOrder: the levels in their order, 0..19.
void FillLevelOrder(TrevastState& s);

// "Available funds $2.50"
cl::String FundsText(uint8_t funds);
// Earned money: 255 from 240 dimes on, else the funds plus the dimes.
uint8_t AddFunds(uint8_t funds, int dimes);

}  // namespace trevast
