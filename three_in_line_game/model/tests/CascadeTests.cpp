/*
 * Tests ResolveBoard's line scoring, counting and clearing, and the falling of pieces into cleared
 * cells. Also covers sign top-up, refill draws and fall frame sleeps. Boards come from GameTest's
 * line-free pattern, and random draws are scripted so each result is fixed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "Cascade.h"
#include "FakeHost.h"

namespace {

using namespace trevast;
using trevasttest::GameTest;
using trevasttest::PatternColour;

struct Placed {
    int x, y;
    int32_t value;
};

// threeFourFiveSix holds the expected ThreeInLine, FourInLine, FiveInLine and SixInLine
// statistics. cleared is the number of cells set to zero at the first redraw.
struct LineCase {
    const char* name;
    int level;
    std::vector<Placed> cells;
    int32_t points;
    std::array<int32_t, 4> threeFourFiveSix;
    int cleared;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// Run(2, 1, 0, 1, 3, v) places v at (2,1), (2,2) and (2,3).
std::vector<Placed> Run(int x, int y, int dx, int dy, int length, int32_t value) {
    std::vector<Placed> cells;
    for (int i = 0; i < length; ++i) cells.push_back({x + i * dx, y + i * dy, value});
    return cells;
}

// a is taken by value, so the caller's vector is not changed.
std::vector<Placed> Join(std::vector<Placed> a, const std::vector<Placed>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Colour 7 never appears in the pattern, so the cases' lines are the only ones.
const LineCase kLineCases[] = {
    {"ThreeVertical", 0, Run(2, 1, 0, 1, 3, 107), 10, {1, 0, 0, 0}, 3},
    {"FourHorizontal", 0, Run(1, 5, 1, 0, 4, 107), 30, {0, 1, 0, 0}, 4},
    {"FiveVertical", 0, Run(3, 2, 0, 1, 5, 107), 60, {0, 0, 1, 0}, 5},
    {"SixHorizontal", 0, Run(1, 9, 1, 0, 6, 107), 100, {0, 0, 0, 1}, 6},
    {"SevenHorizontal", 0, Run(1, 2, 1, 0, 7, 107), 140, {0, 0, -1, 2}, 7},
    {"TwoLinesSharingAnEnd", 0, Join(Run(1, 1, 0, 1, 3, 107), Run(2, 3, 1, 0, 2, 107)), 20, {2, 0, 0, 0}, 5},
    {"SameColourOtherKind", 0, Join(Run(2, 1, 0, 1, 2, 107), {{2, 3, 127}}), 0, {0, 0, 0, 0}, 0},
    {"BackgroundDoesNotMatter", 0, {{4, 4, 107}, {4, 5, 7}, {4, 6, 107}}, 10, {1, 0, 0, 0}, 3},
    {"ThreeSigns", 0, Run(6, 2, 0, 1, 3, 157), 10, {1, 0, 0, 0}, 3},
    {"ThreeBombs", 0, Run(2, 6, 1, 0, 3, 127), 10, {1, 0, 0, 0}, 3},
    {"OutsideTheShape", 1, Join(Run(1, 1, 1, 0, 3, 7), Run(2, 3, 1, 0, 3, 107)), 0, {0, 0, 0, 0}, 0},
    // A bare shape cell (no piece) and two pieces below it outside the shape.
    {"ABareCellRunningOutOfTheShape", 1, {{1, 6, 100}, {1, 7, 3}, {1, 8, 2}}, 0, {0, 0, 0, 0}, 0},
};

class LineScan : public GameTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineScan, ScoresCountsAndClears) {
    const LineCase& c = GetParam();
    UseLevel(c.level);
    for (const Placed& p : c.cells) s.Board[p.x][p.y] = p.value;
    // Kept to find which cells the first redraw shows as changed.
    const BoardCells before = s.Board;

    const bool foundLine = ResolveBoard(s, host, false);

    EXPECT_EQ(foundLine, c.cleared != 0);
    EXPECT_EQ(s.Score, c.points);
    EXPECT_EQ(s.LevelStats[ThreeInLine], c.threeFourFiveSix[0]);
    EXPECT_EQ(s.LevelStats[FourInLine], c.threeFourFiveSix[1]);
    EXPECT_EQ(s.LevelStats[FiveInLine], c.threeFourFiveSix[2]);
    EXPECT_EQ(s.LevelStats[SixInLine], c.threeFourFiveSix[3]);
    // FakeHost records the board at its first non-skipping redraw, which is after clearing and
    // before the fall.
    ASSERT_TRUE(host.boardAtFirstRedraw);
    int cleared = 0;
    for (int x = 1; x <= MaxBoardSize; ++x)
        for (int y = 1; y <= MaxBoardSize; ++y) {
            const int32_t after = (*host.boardAtFirstRedraw)[x][y];
            // Every changed cell must have become zero.
            if (after != before[x][y]) {
                EXPECT_EQ(after, 0) << x << "," << y;
                ++cleared;
            }
        }
    EXPECT_EQ(cleared, c.cleared);
    // Lines of "?" and of bombs go without a question and without exploding.
    EXPECT_TRUE(host.EventsOf("ask").empty());
}

INSTANTIATE_TEST_SUITE_P(Lines, LineScan, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, StableBoardFindsNoLineWithoutWaiting) {
    // A board with no line takes no sleeps and no random draws, redraws once, and stays unchanged,
    // even with askOnFall set.
    s.Board[9][9] = 150 + PatternColour(9, 9);
    s.Board[9][8] = 150 + PatternColour(9, 8);
    const BoardCells before = s.Board;
    const uint64_t draws = cl::RandomCallCount();
    EXPECT_FALSE(ResolveBoard(s, host, true));
    EXPECT_TRUE(Sleeps().empty());
    EXPECT_EQ(host.events, std::vector<cl::String>{"redraw"});
    EXPECT_EQ(s.Board, before);
    EXPECT_EQ(cl::RandomCallCount(), draws);
}

// The pieces above a cleared line fall; each cell keeps its own background,
// the cleared cells have none, and the refill goes bottom-up with four draws
// per cell.
TEST_F(GameTest, PiecesFallAndTheBackgroundStaysWithItsCell) {
    s.Board[9][9] = 150 + PatternColour(9, 9);  // two "?" that do not fall: no top-up
    s.Board[9][8] = 150 + PatternColour(9, 8);
    for (int y = 5; y <= 7; ++y) s.Board[2][y] = 107;
    const BoardCells before = s.Board;
    // Four draws per refilled cell, bottom-up. The first draw of each sets the colour (draw + 1),
    // so (2,3) gets 103, (2,2) 102 and (2,1) 101.
    cl::ScriptRandom({2, 99, 99, 99, 1, 99, 99, 99, 0, 99, 99, 99});
    const uint64_t draws = cl::RandomCallCount();

    EXPECT_TRUE(ResolveBoard(s, host, false));

    // The pieces of rows 1 to 4 moved down three rows, to rows 4 to 7.
    for (int y = 1; y <= 4; ++y) EXPECT_EQ(PieceCode(s.Board[2][y + 3]), PieceCode(before[2][y])) << y;
    EXPECT_TRUE(HasBackground(s.Board[2][4]));
    for (int y = 5; y <= 7; ++y) EXPECT_EQ(BackgroundOf(s.Board[2][y]), 0) << y;
    EXPECT_EQ(s.Board[2][3], 103);
    EXPECT_EQ(s.Board[2][2], 102);
    EXPECT_EQ(s.Board[2][1], 101);
    EXPECT_EQ(s.Board[2][8], before[2][8]);
    EXPECT_EQ(cl::ScriptedRandomLeft(), 0u);
    EXPECT_EQ(cl::RandomCallCount() - draws, 12u);
    // One pause, then six fall frames of FallFrameSleep(9) = 7. These match the six skipping
    // redraws and six board shows.
    EXPECT_EQ(Sleeps(), (std::vector<int>{300, 7, 7, 7, 7, 7, 7}));
    EXPECT_EQ(host.Count("redraw skipping"), 6);
    EXPECT_EQ(host.boardShows, 6);
}

TEST_F(GameTest, HiddenPiecesFallIntoTheShape) {
    // Column 1 rows 1 to 8 lie outside the shape, but their pieces still fall.
    UseLevel(6);                                     // the pyramid: column 1 holds rows 9 and 10 only
    for (int y = 1; y <= 8; ++y) s.Board[1][y] = 5;  // hidden pieces from earlier refills
    for (int x = 1; x <= 3; ++x) s.Board[x][10] = 107;
    for (const auto& [x, y] : {std::pair{10, 10}, {10, 9}, {9, 10}}) s.Board[x][y] = 150 + PatternColour(x, y);
    const int32_t above = s.Board[1][9];

    EXPECT_TRUE(ResolveBoard(s, host, false));

    // (1,10) was cleared, so the piece from (1,9) arrives there without a background.
    EXPECT_EQ(s.Board[1][10], PieceCode(above));  // no background left there
    // The hidden piece from (1,8) falls into (1,9) and takes that cell's kept background.
    EXPECT_EQ(s.Board[1][9], 105);                // a hidden piece, now in the shape
    // Pieces falling from outside the shape are not drawn.
    for (const auto& piece : host.pieces) {
        // Column 1 pieces are drawn only from row 9 down, where the shape starts.
        if (piece.px == 0) {
            EXPECT_GE(piece.py, 8 * s.CellSize);
        }
    }
}

TEST_F(GameTest, AFallingSignAsksOnceAndLosesItsSign) {
    s.Board[2][3] = 150 + PatternColour(2, 3);
    s.Board[9][9] = 150 + PatternColour(9, 9);
    for (int y = 5; y <= 7; ++y) s.Board[2][y] = 107;

    // The sign at (2,3) falls to (2,6). The question is asked with coordinates (0,0) even though
    // askOnFall is false.
    ResolveBoard(s, host, false);

    EXPECT_EQ(host.EventsOf("ask"), std::vector<cl::String>{"ask 0,0"});
    EXPECT_EQ(s.Board[2][6], PatternColour(2, 3));  // a plain piece now
}

TEST_F(GameTest, NoSecondQuestionInOnePress) {
    // A question already asked in this press suppresses the next, and the fallen piece keeps its
    // sign on its cleared, background-less cell.
    s.AskedThisMove = true;
    s.Board[2][3] = 150 + PatternColour(2, 3);
    s.Board[9][9] = 150 + PatternColour(9, 9);
    for (int y = 5; y <= 7; ++y) s.Board[2][y] = 107;

    ResolveBoard(s, host, true);

    EXPECT_TRUE(host.EventsOf("ask").empty());
    EXPECT_EQ(s.Board[2][6], 50 + PatternColour(2, 3));  // the sign fell with its piece
}

TEST_F(GameTest, AskOnFallAsksWhenPlainPiecesFall) {
    s.Board[9][9] = 150 + PatternColour(9, 9);
    s.Board[9][8] = 150 + PatternColour(9, 8);
    for (int y = 5; y <= 7; ++y) s.Board[2][y] = 107;
    // Setting askOnFall asks once, even when only plain pieces fall.
    ResolveBoard(s, host, true);
    EXPECT_EQ(host.EventsOf("ask").size(), 1u);
}

TEST_F(GameTest, TopUpPutsSignsOnEmptyShapeCellsInDrawOrder) {
    s.Board[4][4] = 100;
    s.Board[5][5] = 100;
    // Draws are zero-based coordinates, so the pair 3,3 picks cell (4,4). A new sign gets 150 and
    // no colour yet.
    cl::ScriptRandom({3, 3, 4, 4});  // (4, 4), then (5, 5) in the same sweep
    TopUpSigns(s);
    EXPECT_EQ(s.Board[4][4], 150);
    EXPECT_EQ(s.Board[5][5], 150);
    EXPECT_EQ(cl::ScriptedRandomLeft(), 0u);
}

TEST_F(GameTest, TopUpFallsBackToPlainPiecesAfterNTimesNSweeps) {
    // Every attempt during the 9 * 9 sweeps lands on (1,1). The next pairs, (0,0) and (0,1), then
    // put signs onto the plain pieces of (1,1) and (1,2).
    std::vector<int> draws(9 * 9 * 2 * 2, 0);  // every attempt hits the full cell (1, 1)
    draws.insert(draws.end(), {0, 0, 0, 1});
    cl::ScriptRandom(draws);
    const uint64_t before = cl::RandomCallCount();
    TopUpSigns(s);
    EXPECT_EQ(s.Board[1][1], 150 + PatternColour(1, 1));
    EXPECT_EQ(s.Board[1][2], 150 + PatternColour(1, 2));
    EXPECT_EQ(cl::RandomCallCount() - before, draws.size());
    EXPECT_EQ(SignCount(s), 2);
}

TEST_F(GameTest, TopUpAddsNoneAndRemovesNoneWhenThereAreEnough) {
    // Three signs are added by hand; top-up then changes nothing.
    for (int y = 1; y <= 3; ++y) s.Board[7][y] += 50;
    const BoardCells before = s.Board;
    TopUpSigns(s);
    EXPECT_EQ(s.Board, before);
}

TEST_F(GameTest, RefillBottomUpWithFourDrawsAndNoBombOnANewSign) {
    UseLevel(18);  // nuclear 1 %, colour bomb 2 %
    s.Board[1][3] = 0;
    s.Board[1][2] = 100;
    s.Board[1][1] = 150;             // a new "?" waiting for its colour
    cl::ScriptRandom({0, 99, 0, 0,   // (1, 3): colour 1, becomes nuclear, no second bomb
                      1, 0, 50, 0,   // (1, 2): colour 2, the colour-bomb draw succeeds
                      2, 0, 0, 0});  // (1, 1): colour 3, a "?" stays a "?"
    Refill(s);
    // (1,3) held 0, so its new piece has no background. (1,2) held 100 and keeps it.
    EXPECT_EQ(s.Board[1][3], 31);
    EXPECT_EQ(s.Board[1][2], 142);
    EXPECT_EQ(s.Board[1][1], 153);
    EXPECT_EQ(cl::ScriptedRandomLeft(), 0u);
}

TEST_F(GameTest, FallFrameSleepsShrinkWithTheBoard) {
    // Fall frame sleeps for board sizes 9 to 12 are 7, 6, 4 and 3.
    EXPECT_EQ(FallFrameSleep(9), 7);
    EXPECT_EQ(FallFrameSleep(10), 6);
    EXPECT_EQ(FallFrameSleep(11), 4);
    EXPECT_EQ(FallFrameSleep(12), 3);
}

}  // namespace
