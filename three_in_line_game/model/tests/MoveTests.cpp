/*
 * Drives piece moves and special pieces through PressOnBoard and ReleaseOnBoard, the press and
 * release pair a mouse click makes, on the GameTest fixture's board. Selecting, swaps with and
 * without lines, ignored releases, bomb blasts, the colour bomb, time pieces, signs and buying and
 * using bombs are each checked through the board, score, statistics, selection and the fake host's
 * records. Sleeps and the host's drawn pieces show the animation frames. Cleared reads the host's
 * copy of the board at the first redraw after a click to see which cells a pass emptied. Parameter
 * structs print by name so each case gets a readable test name.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <set>

#include "Cascade.h"
#include "FakeHost.h"
#include "Moves.h"

namespace {

using namespace trevast;
using trevasttest::GameTest;
using trevasttest::PatternColour;

class MoveTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlaceSigns();
    }
    // Two "?" low in the last column: the top-up never needs to draw.
    void PlaceSigns() {
        // 150 is a sign with its background, plus the colour PatternColour gives for that cell.
        const int n = s.BoardSize;
        s.Board[n][n] = 150 + PatternColour(n, n);
        s.Board[n][n - 1] = 150 + PatternColour(n, n - 1);
    }
    // A click is a press followed by a release at the pixel Px gives for the cell.
    void ClickCell(int x, int y) {
        PressOnBoard(s);
        ReleaseOnBoard(s, host, Px(x), Px(y));
    }
    // The cells a pass cleared: 0 at its first redraw.
    std::set<std::pair<int, int>> Cleared() const {
        // A cell counts when its snapshot value is 0, it lies in the current level's shape and it
        // is inside BoardSize, so blanks outside the shape or beyond the board are never reported.
        std::set<std::pair<int, int>> cells;
        for (int x = 1; x <= MaxBoardSize; ++x)
            for (int y = 1; y <= MaxBoardSize; ++y)
                if ((*host.boardAtFirstRedraw)[x][y] == 0 && s.LevelShapes[s.CurrentLevel][x][y] == 1 &&
                    x <= s.BoardSize && y <= s.BoardSize)
                    cells.insert({x, y});
        return cells;
    }
};

TEST_F(MoveTest, SelectDeselectAndMoveTheSelection) {
    ClickCell(3, 3);
    EXPECT_TRUE(s.CellSelected);
    EXPECT_EQ(s.SelectedCell, (CellPos{3, 3}));
    ClickCell(3, 3);
    EXPECT_FALSE(s.CellSelected);
    ClickCell(3, 3);
    ClickCell(6, 7);  // not a neighbour: the selection moves
    EXPECT_TRUE(s.CellSelected);
    EXPECT_EQ(s.SelectedCell, (CellPos{6, 7}));
    // No sleep means selecting and moving the selection animate nothing.
    EXPECT_TRUE(Sleeps().empty());
}

TEST_F(MoveTest, ASwapWithoutALineSlidesThereAndBack) {
    const BoardCells before = s.Board;
    ClickCell(4, 4);
    ClickCell(5, 4);
    EXPECT_EQ(s.Board, before);
    EXPECT_EQ(s.Score, 0);
    EXPECT_FALSE(s.CellSelected);
    // Twelve 6 ms frames there and back, two pieces drawn a frame, so 24 draws; the first six
    // frames carry the pair over.
    EXPECT_EQ(Sleeps(), std::vector<int>(12, 6));
    EXPECT_EQ(host.pieces.size(), 24u);
    // The first frame of the way back starts where the pieces arrived.
    EXPECT_EQ(host.pieces[12].px, 3 * s.CellSize);
}

TEST_F(MoveTest, ASwapThatMakesALineStays) {
    // Column 2 holds colour 7 at rows 1 and 2; (3, 3) holds it beside row 3.
    s.Board[2][1] = s.Board[2][2] = 107;
    s.Board[3][3] = 107;
    // Swapping (3, 3) left into (2, 3) fills rows 1 to 3 of column 2 with colour 7.
    ClickCell(3, 3);
    ClickCell(2, 3);
    EXPECT_GE(s.Score, 10);
    EXPECT_GE(s.LevelStats[ThreeInLine], 1);
    const std::vector<int> sleeps = Sleeps();
    ASSERT_GE(sleeps.size(), 7u);
    // The six slide frames are followed by a 300 ms pause before the cascade goes on.
    EXPECT_EQ(std::vector<int>(sleeps.begin(), sleeps.begin() + 7), (std::vector<int>{6, 6, 6, 6, 6, 6, 300}));
}

struct Release {
    const char* name;
    int level;
    int px, py;
};
void PrintTo(const Release& c, std::ostream* os) { *os << c.name; }

class IgnoredRelease : public MoveTest, public ::testing::WithParamInterface<Release> {};

// A release outside the board or outside the shape keeps the selection.
TEST_P(IgnoredRelease, KeepsTheSelection) {
    UseLevel(GetParam().level);
    PlaceSigns();
    ClickCell(5, 5);
    const BoardCells before = s.Board;
    // Cleared first, so an empty list proves the ignored release neither draws nor acts.
    host.events.clear();
    PressOnBoard(s);
    ReleaseOnBoard(s, host, GetParam().px, GetParam().py);
    EXPECT_TRUE(s.CellSelected);
    EXPECT_EQ(s.SelectedCell, (CellPos{5, 5}));
    EXPECT_EQ(s.Board, before);
    EXPECT_TRUE(host.events.empty());
}

INSTANTIATE_TEST_SUITE_P(Releases, IgnoredRelease,
                         ::testing::Values(Release{"LeftOfTheBoard", 0, -1, 100}, Release{"AboveTheBoard", 0, 100, -5},
                                           Release{"RightOfTheBoard", 0, 9 * 60, 100},
                                           Release{"BelowTheBoard", 0, 100, 9 * 60 + 30},
                                           Release{"OutsideThePlus", 1, 30, 30},
                                           Release{"FarOutside", 0, 100000, 100000}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BombCase {
    const char* name;
    int level;
    int x, y;
    int32_t bomb;
    std::set<std::pair<int, int>> destroyed;
};
void PrintTo(const BombCase& c, std::ostream* os) { *os << c.name; }

class BombBlast : public MoveTest, public ::testing::WithParamInterface<BombCase> {};

TEST_P(BombBlast, DestroysItsReachInsideTheBoardAndShape) {
    const BombCase& c = GetParam();
    UseLevel(c.level);
    PlaceSigns();
    s.Board[c.x][c.y] = c.bomb;
    ClickCell(c.x, c.y);
    EXPECT_FALSE(s.CellSelected);
    ASSERT_TRUE(host.boardAtFirstRedraw);
    EXPECT_EQ(Cleared(), c.destroyed);
    EXPECT_EQ(s.Score, 0);  // bombs score nothing by themselves
}

INSTANTIATE_TEST_SUITE_P(
    Bombs, BombBlast,
    ::testing::Values(
        BombCase{"RegularInTheCorner", 0, 1, 1, 121, {{1, 1}, {2, 1}, {1, 2}}},
        BombCase{"RegularAtTheBottomEdge", 0, 5, 9, 122, {{5, 9}, {4, 9}, {6, 9}, {5, 8}}},
        BombCase{"NuclearNearTheCorner", 0, 2, 2, 131, {{2, 2}, {1, 2}, {3, 2}, {4, 2}, {2, 1}, {2, 3}, {2, 4}}},
        BombCase{"NuclearAtTheRightEdge", 0, 9, 5, 133, {{9, 5}, {8, 5}, {7, 5}, {9, 3}, {9, 4}, {9, 6}, {9, 7}}},
        // The plus of level 1: (5, 2) reaches (3, 2) and (7, 2), which lie outside.
        BombCase{"NuclearAtTheShapesBorder", 1, 5, 2, 132, {{5, 2}, {4, 2}, {6, 2}, {5, 1}, {5, 3}, {5, 4}}},
        BombCase{"RegularAtTheShapesBorder", 1, 4, 1, 121, {{4, 1}, {5, 1}, {4, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveTest, ABombNextToTheSelectionIsOnlySwapped) {
    // A regular bomb beside the selected (4, 4): the second click swaps with it instead of setting
    // it off.
    s.Board[4][5] = 121;
    const BoardCells before = s.Board;
    ClickCell(4, 4);
    ClickCell(4, 5);
    EXPECT_EQ(s.LevelStats[RegularBombsUsed], 0);
    EXPECT_EQ(s.Board, before);  // no line: slid there and back
    EXPECT_EQ(Sleeps(), std::vector<int>(12, 6));
}

TEST_F(MoveTest, ABombFarFromTheSelectionGoesOff) {
    // (7, 7) is no neighbour of (2, 2), so the click sets off the nuclear bomb.
    s.Board[7][7] = 131;
    ClickCell(2, 2);
    ClickCell(7, 7);
    EXPECT_EQ(s.LevelStats[NuclearBombsUsed], 1);
    EXPECT_FALSE(s.CellSelected);
}

TEST_F(MoveTest, TheColourBombSparesOtherKindsAndItsOwnRowAndColumn) {
    s.Board[5][5] = 143;  // colour 3
    s.Board[5][8] = 143;  // in its column: stays
    s.Board[2][5] = 143;  // in its row: stays
    s.Board[8][2] = 143;  // elsewhere: goes
    s.Board[1][1] = 153;  // a "?" of colour 3: stays
    s.Board[3][8] = 123;  // a regular bomb of colour 3: stays
    // Expected are the bomb, the other colour bomb at (8, 2) and every plain colour-3 piece with
    // background; the colour bombs in its row and column and the other kinds of colour 3 stay.
    std::set<std::pair<int, int>> expected = {{5, 5}, {8, 2}};
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (s.Board[x][y] == 103) expected.insert({x, y});
    ClickCell(5, 5);
    EXPECT_EQ(Cleared(), expected);
    EXPECT_EQ(s.LevelStats[ColourBombsUsed], 1);
}

TEST_F(MoveTest, ATimePieceGivesSixtySecondsAndBecomesPlain) {
    // Clicking a time piece turns it into the plain piece of its colour and banks 60 seconds, also
    // counted as bonus time.
    s.Board[3][3] = 112;
    ClickCell(3, 3);
    EXPECT_EQ(s.Board[3][3], 102);
    EXPECT_EQ(s.BonusSeconds, 60);
    EXPECT_EQ(s.LevelStats[BonusTime], 60);
    EXPECT_FALSE(s.CellSelected);
}

TEST_F(MoveTest, AClickedSignAsksOnYes) {
    s.Board[3][3] = 152;
    host.confirmAnswers = {true};
    // Stands in for an answered question by taking the 50 off the sign, which leaves the plain
    // piece 102.
    host.onQuestion = [this](int x, int y) { s.Board[x][y] -= 50; };
    ClickCell(3, 3);
    EXPECT_EQ(host.EventsOf("ask"), std::vector<cl::String>{"ask 3,3"});
    EXPECT_EQ(s.Board[3][3], 102);
    EXPECT_FALSE(s.CellSelected);
    EXPECT_FALSE(s.TimerPaused);
}

TEST_F(MoveTest, AClickedSignStaysOnNo) {
    s.Board[3][3] = 152;
    host.confirmAnswers = {false};
    ClickCell(3, 3);
    // On No nothing is asked and the click only clears the selection.
    EXPECT_TRUE(host.EventsOf("ask").empty());
    EXPECT_EQ(s.Board[3][3], 152);
    EXPECT_FALSE(s.CellSelected);
    EXPECT_EQ(s.Score, 0);
}

struct MoneyCase {
    const char* name;
    uint8_t funds;
    uint8_t fundsAfter;
    int32_t bombsAfter;
    bool warned;
};
void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.name; }

class Buying : public MoveTest, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(Buying, CostsOneDollar) {
    s.Funds = GetParam().funds;
    BuyBomb(s, host);
    EXPECT_EQ(s.Funds, GetParam().fundsAfter);
    EXPECT_EQ(s.BombsInStock, GetParam().bombsAfter);
    EXPECT_EQ(host.EventsOf("warn").size(), GetParam().warned ? 1u : 0u);
    // A bought bomb hands the panel the new funds and stock.
    if (!GetParam().warned) {
        EXPECT_EQ(host.shownCounts, PanelCountsOf(s));
    }
    EXPECT_FALSE(s.TimerPaused);
}

INSTANTIATE_TEST_SUITE_P(Money, Buying,
                         ::testing::Values(MoneyCase{"NineDimes", 9, 9, 0, true},
                                           MoneyCase{"TenDimes", 10, 0, 1, false},
                                           MoneyCase{"Full", 255, 245, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Funds, TextAndEarning) {
    // Funds are in dimes, so 254 shows as $25.40.
    EXPECT_EQ(FundsText(0), "Available funds $0.00");
    EXPECT_EQ(FundsText(254), "Available funds $25.40");
    EXPECT_EQ(FundsText(255), "Available funds $25.50");
    EXPECT_EQ(AddFunds(239, 15), 254);
    EXPECT_EQ(AddFunds(240, 1), 255);
    EXPECT_EQ(AddFunds(0, 10), 10);
}

TEST_F(MoveTest, UsingABombNeedsASelectionAndAStock) {
    // Without a selection the first warning asks for one; with a selection but no stock the next
    // names the missing bomb, and the selection stays.
    UseBomb(s, host);
    EXPECT_EQ(host.EventsOf("warn"), std::vector<cl::String>{"warn " + SelectCellWarning});
    ClickCell(4, 4);
    UseBomb(s, host);
    EXPECT_EQ(host.EventsOf("warn").back(), "warn " + NoBombWarning);
    EXPECT_TRUE(s.CellSelected);
}

TEST_F(MoveTest, ABoughtBombGoesOffOnTheSelectedCell) {
    s.BombsInStock = 1;
    ClickCell(4, 4);
    // The selecting click already redrew the board; dropping that snapshot makes Cleared read the
    // blast's first redraw.
    host.boardAtFirstRedraw.reset();
    UseBomb(s, host);
    EXPECT_EQ(s.BombsInStock, 0);
    EXPECT_EQ(s.LevelStats[RegularBombsUsed], 1);
    EXPECT_FALSE(s.CellSelected);
    // A bought bomb has the regular reach: the cell and its four neighbours.
    EXPECT_EQ(Cleared(), (std::set<std::pair<int, int>>{{4, 4}, {3, 4}, {5, 4}, {4, 3}, {4, 5}}));
}

TEST_F(MoveTest, NoBombOnASelectedSpecialPiece) {
    s.BombsInStock = 1;
    s.Board[4][4] = 112;  // a time piece acts at once when clicked, so select first
    s.SelectedCell = {4, 4};
    s.CellSelected = true;
    UseBomb(s, host);
    // Neither the stock nor the piece changes.
    EXPECT_EQ(s.BombsInStock, 1);
    EXPECT_EQ(s.Board[4][4], 112);
}

}  // namespace
