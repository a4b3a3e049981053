/*
 * Holds the level data and the queries over the board. LevelTable gives each level's difficulty
 * values. BuildLevelShapes turns one shape rule per level into a 0/1 mask. InShape reads that mask
 * at CurrentLevel, so BuildLevelShapes must run before any count or scan. CountShapeCells walks
 * the current shape and feeds all three cell counts. Funds are kept in dimes; FundsText formats
 * them and AddFunds adds to them.
 */
#include "BoardModel.h"

#include <cmath>
#include <cstdlib>

namespace trevast {

// ParMinutes, Colours, SizeExtra, QuestionSigns, and the three bomb chances
// in percent (regular, nuclear, colour).
const std::array<LevelRow, ShapeLevelCount> LevelTable = {{
    {3, 4, 0, 2, 0, 0, 0},  // 0
    {3, 4, 0, 2, 0, 0, 0},  // 1
    {3, 4, 0, 2, 0, 0, 0},  // 2
    {3, 4, 0, 2, 0, 0, 0},  // 3
    {4, 4, 1, 2, 0, 0, 0},  // 4
    {4, 5, 1, 2, 0, 0, 0},  // 5
    {4, 5, 1, 3, 1, 0, 0},  // 6
    {4, 5, 1, 3, 1, 0, 0},  // 7
    {5, 5, 2, 3, 0, 0, 0},  // 8
    {5, 5, 2, 3, 0, 1, 0},  // 9
    {5, 5, 2, 3, 0, 1, 0},  // 10
    {5, 5, 2, 3, 0, 1, 0},  // 11
    {5, 5, 2, 3, 0, 1, 0},  // 12
    {6, 6, 2, 3, 1, 1, 0},  // 13
    {6, 6, 2, 3, 0, 0, 2},  // 14
    {6, 6, 2, 3, 1, 1, 1},  // 15
    {7, 6, 3, 3, 0, 0, 2},  // 16
    {6, 6, 2, 4, 1, 1, 1},  // 17
    {7, 7, 2, 4, 0, 1, 2},  // 18
    {7, 7, 2, 4, 1, 0, 2},  // 19
}};

namespace {

using ShapeRule = bool (*)(int x, int y);

bool FullSquare(int, int) { return true; }
// Every rule takes 1-based x and y. PlusOnFive, for example, keeps columns and rows 4..6 (|5 - x|
// < 2), which cross the middle of a 9-cell board.
bool PlusOnFive(int x, int y) { return std::abs(5 - x) < 2 || std::abs(5 - y) < 2; }
bool OctagonOfNine(int x, int y) { return std::abs(10 - x - y) < 6 && std::abs(x - y) < 6; }
bool UpperRightTriangle(int x, int y) { return y <= x; }
bool Pyramid(int x, int y) { return y >= std::abs(11 - 2 * x); }
bool OctagonOfTen(int x, int y) { return std::abs(11 - x - y) < 7 && std::abs(x - y) < 7; }
bool LowerLeftTriangle(int x, int y) { return y >= x; }
bool PyramidUpsideDown(int x, int y) { return y <= 12 - std::abs(12 - 2 * x); }
bool OctagonOfEleven(int x, int y) { return std::abs(12 - x - y) < 8 && std::abs(x - y) < 8; }
// Computed in floating point: the bars are columns and rows 5..8.
bool PlusOffCentre(int x, int y) { return std::fabs(6.5 - x) < 2 || std::fabs(6.5 - y) < 2; }
bool UpperLeftTriangle(int x, int y) { return x + y <= 12; }

// Entry n is the shape of level n and pairs with row n of LevelTable.
constexpr std::array<ShapeRule, PlayedLevels> kShapeRules = {
    FullSquare,         PlusOnFive,      OctagonOfNine,     UpperRightTriangle, FullSquare,
    FullSquare,         Pyramid,         OctagonOfTen,      FullSquare,         LowerLeftTriangle,
    PyramidUpsideDown,  OctagonOfEleven, PlusOffCentre,     FullSquare,         FullSquare,
    UpperRightTriangle, PlusOffCentre,   LowerLeftTriangle, FullSquare,         UpperLeftTriangle,
};

template <class Test>
int32_t CountShapeCells(const TrevastState& s, Test test) {
    int32_t count = 0;
    for (int x = 1; x <= s.BoardSize; ++x)
        for (int y = 1; y <= s.BoardSize; ++y)
            if (InShape(s, x, y) && test(s.Board[x][y])) ++count;
    return count;
}

}  // namespace

// Example: level 16 has SizeExtra 3, which gives a side of 12 cells.
int32_t BoardSizeOfLevel(int level) { return SmallestBoard + LevelTable[level].SizeExtra; }

void BuildLevelShapes(ShapeTable& shapes) {
    // The rules are tested over the full 15 x 15 mask, whatever the level's board size. The scans
    // stop at BoardSize, so cells past it are never read. For levels 20..50 the level <
    // PlayedLevels test fails before kShapeRules is indexed, so those masks stay 0 and the
    // 20-entry array is never read out of range.
    for (int level = 0; level < ShapeLevelCount; ++level)
        for (int x = 1; x <= MaxBoardSize; ++x)
            for (int y = 1; y <= MaxBoardSize; ++y)
                shapes[level][x][y] = level < PlayedLevels && kShapeRules[level](x, y) ? 1 : 0;
}

const LevelRow& CurrentLevelRow(const TrevastState& s) { return LevelTable[s.CurrentLevel]; }

bool InShape(const TrevastState& s, int x, int y) { return s.LevelShapes[s.CurrentLevel][x][y] == 1; }

int32_t ShapeCellCount(const TrevastState& s) {
    // Counts every shape cell, whatever it holds.
    return CountShapeCells(s, [](int32_t) { return true; });
}

int32_t BackgroundCellCount(const TrevastState& s) { return CountShapeCells(s, HasBackground); }

int32_t SignCount(const TrevastState& s) { return CountShapeCells(s, HoldsSign); }

void FillLevelOrder(TrevastState& s) {
    // The order is the identity: level n follows n completed levels.
    for (int n = 0; n < PlayedLevels; ++n) s.LevelOrder[n] = static_cast<uint8_t>(n);
}

PanelCounts PanelCountsOf(const TrevastState& s) { return {s.Funds, s.TilesLeft, s.BombsInStock, s.CorrectAnswers}; }

cl::String FundsText(uint8_t funds) {
    // funds counts dimes: 25 gives "$2.50" (25 / 10 = 2, 25 % 10 = 5, then "0"), and 7 gives
    // "$0.70".
    return "Available funds $" + cl::IntToStr(funds / 10) + "." + cl::IntToStr(funds % 10) + "0";
}

uint8_t AddFunds(uint8_t funds, int dimes) {
    constexpr uint8_t FullFrom = 240;
    constexpr uint8_t Full = 255;
    // Example: 240 or more gives 255, and 100 plus 5 gives 105.
    return funds >= FullFrom ? Full : static_cast<uint8_t>(funds + dimes);
}

}  // namespace trevast
