/*
 * Tests each level's shape cell count at its own board size, level 12's off-centre plus, that
 * levels from 20 up are empty, the cell-code helpers, and that background counting covers shape
 * cells only.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "BoardModel.h"
#include "FakeHost.h"

namespace {

using namespace trevast;
using trevasttest::GameTest;

struct ShapeCase {
    int level;
    int32_t cells;
};
// Gives each parameterised case a readable name in gtest failure messages.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << "level " << c.level; }

class ShapeCount : public ::testing::TestWithParam<ShapeCase> {};

// Every level's shape at its own board size.
TEST_P(ShapeCount, AtItsBoardSize) {
    TrevastState s;
    BuildLevelShapes(s.LevelShapes);
    s.CurrentLevel = GetParam().level;
    // The board size must match the level, because each case's count is for that size.
    s.BoardSize = BoardSizeOfLevel(s.CurrentLevel);
    EXPECT_EQ(ShapeCellCount(s), GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShapeCount,
                         ::testing::Values(ShapeCase{0, 81}, ShapeCase{1, 45}, ShapeCase{2, 57}, ShapeCase{3, 45},
                                           ShapeCase{4, 100}, ShapeCase{5, 100}, ShapeCase{6, 60}, ShapeCase{7, 76},
                                           ShapeCase{8, 121}, ShapeCase{9, 66}, ShapeCase{10, 71}, ShapeCase{11, 97},
                                           ShapeCase{12, 72}, ShapeCase{13, 121}, ShapeCase{14, 121}, ShapeCase{15, 66},
                                           ShapeCase{16, 80}, ShapeCase{17, 66}, ShapeCase{18, 121}, ShapeCase{19, 66}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST(Shapes, OffCentrePlusAndUnplayedLevels) {
    ShapeTable shapes{};
    BuildLevelShapes(shapes);
    // Level 12: the bars are columns 5..8 and rows 5..8 of the 11-cell board.
    for (int x = 1; x <= 11; ++x) EXPECT_EQ(shapes[12][x][1], x >= 5 && x <= 8 ? 1 : 0) << x;
    for (int y = 1; y <= 11; ++y) EXPECT_EQ(shapes[12][1][y], y >= 5 && y <= 8 ? 1 : 0) << y;
    // The shapes are built over all 15 x 15 cells.
    EXPECT_EQ(shapes[0][15][15], 1);
    // Levels from 20 up hold no cells at all; ASSERT stops at the first nonzero cell.
    for (int level = 20; level < ShapeLevelCount; ++level)
        for (int x = 1; x <= MaxBoardSize; ++x)
            for (int y = 1; y <= MaxBoardSize; ++y) ASSERT_EQ(shapes[level][x][y], 0);
}

TEST(CellCodes, DerivedTests) {
    EXPECT_TRUE(HoldsSign(153));
    EXPECT_TRUE(HoldsSign(52));
    EXPECT_FALSE(HoldsSign(100));
    EXPECT_FALSE(HoldsSign(121));
    EXPECT_EQ(KindOf(143), ColourBomb);
    EXPECT_EQ(PieceCode(153), 53);
    EXPECT_NE(PieceCode(52), PieceCode(53));  // a "?" matches only its own colour
    EXPECT_TRUE(IsEmpty(100));
    EXPECT_TRUE(IsPlainOrEmpty(107));
    EXPECT_FALSE(IsPlainOrEmpty(121));
}

TEST_F(GameTest, BackgroundCountsCellsOfTheShapeOnly) {
    UseLevel(1);
    // A background with no piece still counts, so the count stays 45.
    s.Board[5][5] = 100;  // background, no piece
    s.Board[1][1] = 101;  // outside the plus
    EXPECT_EQ(BackgroundCellCount(s), 45);
    // The cell now holds a piece without a background, and the count drops by one to 44.
    s.Board[5][5] = 3;
    EXPECT_EQ(BackgroundCellCount(s), 44);
}

}  // namespace
