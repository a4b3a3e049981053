/*
 * Checks each WallCleanUp rule alone on small hand-drawn grids, then the fault count and the
 * repeating pass. A RuleCase pairs one rule with a starting grid, the random draws it must use and
 * the grid expected afterwards. The parameterised test builds the grid through the fixture,
 * scripts the draws and runs only that rule on a fresh WallCleanUp. It then checks that exactly
 * the scripted draws were used and compares the rows. '#' is Brick and '.' is Road.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GridFixture.h"
#include "MazeCleanUp.h"
#include "Runtime.h"

using namespace wimbrel;
using Rows = std::vector<std::string>;

namespace {

struct RuleCase {
    const char* what;
    // A pointer to a parameterless WallCleanUp member, so that each case can call a single rule
    // without the rest of the clean-up.
    void (WallCleanUp::*rule)();
    Rows before;
    std::vector<int> draws;  // scripted, all of them used
    Rows after;
};

// gtest prints a failing parameter through this overload, so a failure shows the case's
// description rather than the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.what; }

class CleanUpRule : public testing::TestWithParam<RuleCase> {};

TEST_P(CleanUpRule, ChangesTheCellsItShouldWithTheDrawsItShould) {
    const RuleCase& c = GetParam();
    // The side comes from the row count, so every fixture must be square.
    const int n = static_cast<int>(c.before.size());
    MazeGridCells grid = fixture::Grid(c.before);
    cl::ScriptRandom(c.draws);
    // The counter is read after scripting, so only the rule's own draws are counted.
    const uint64_t before = cl::RandomCallCount();
    WallCleanUp cleanUp(grid, n);
    (cleanUp.*c.rule)();
    // An extra draw makes this count too high, and a missing draw leaves a scripted value that the
    // next check catches.
    EXPECT_EQ(cl::RandomCallCount() - before, c.draws.size());
    EXPECT_EQ(cl::ScriptedRandomLeft(), 0u);
    EXPECT_EQ(fixture::Rows(grid, n), c.after);
}

// In the first case the window covers rows 2–3 and columns 2–3. The draws dy=1, dx=0 open row
// 2+1=3 at column 2+0=2, which turns "..##.." into "...#..". In the third case, draws 0,0 open row
// 2 column 2. The right-hand window is still solid, so draws 1,1 open row 3 column 4.
const RuleCase kRuleCases[] = {
    {"solid block: the drawn cell (dy first, then dx) opens",
     &WallCleanUp::RemoveSolidBlocks,
     {"......", "......", "..##..", "..##..", "......", "......"},
     {1, 0},
     {"......", "......", "..##..", "...#..", "......", "......"}},
    {"two solid windows side by side: opening the shared cell clears both",
     &WallCleanUp::RemoveSolidBlocks,
     {"......", "......", "..###.", "..###.", "......", "......"},
     {0, 1},
     {"......", "......", "..#.#.", "..###.", "......", "......"}},
    {"two solid windows side by side: opening an outer cell leaves the second",
     &WallCleanUp::RemoveSolidBlocks,
     {"......", "......", "..###.", "..###.", "......", "......"},
     {0, 0, 1, 1},
     {"......", "......", "...##.", "..##..", "......", "......"}},
    {"the frame corner with a brick inside is a solid block",
     &WallCleanUp::RemoveSolidBlocks,
     {"#####", "##..#", "#...#", "#...#", "#####"},
     {0, 0},
     {".####", "##..#", "#...#", "#...#", "#####"}},
    {"open block: the drawn cell is bricked",
     &WallCleanUp::FillOpenBlocks,
     {"######", "######", "##..##", "##..##", "######", "######"},
     {0, 1},
     {"######", "######", "##.###", "##..##", "######", "######"}},
    {"falling diagonal: the cell right of the upper brick is bricked",
     &WallCleanUp::CloseFallingCorners,
     {"......", "......", "..#...", "...#..", "......", "......"},
     {},
     {"......", "......", "..##..", "...#..", "......", "......"}},
    {"falling rule leaves a rising diagonal",
     &WallCleanUp::CloseFallingCorners,
     {"......", "......", "...#..", "..#...", "......", "......"},
     {},
     {"......", "......", "...#..", "..#...", "......", "......"}},
    {"rising diagonal: the cell left of the upper brick is bricked",
     &WallCleanUp::CloseRisingCorners,
     {"......", "......", "...#..", "..#...", "......", "......"},
     {},
     {"......", "......", "..##..", "..#...", "......", "......"}},
    {"single road among bricks is bricked",
     &WallCleanUp::MatchSingleCells,
     {"#####", "#####", "##.##", "#####", "#####"},
     {},
     {"#####", "#####", "#####", "#####", "#####"}},
    {"single brick among roads opens",
     &WallCleanUp::MatchSingleCells,
     {".....", ".....", "..#..", ".....", "....."},
     {},
     {".....", ".....", ".....", ".....", "....."}},
    {"a single cell with one neighbour of the other kind stays",
     &WallCleanUp::MatchSingleCells,
     {"#####", "#####", "##..#", "#####", "#####"},
     {},
     {"#####", "#####", "##..#", "#####", "#####"}},
    {"lying road pair among ten bricks is bricked",
     &WallCleanUp::MatchLyingPairs,
     {"######", "######", "##..##", "######", "######", "######"},
     {},
     {"######", "######", "######", "######", "######", "######"}},
    {"lying brick pair among ten roads opens",
     &WallCleanUp::MatchLyingPairs,
     {"......", "......", "..##..", "......", "......", "......"},
     {},
     {"......", "......", "......", "......", "......", "......"}},
    {"lying pair with one road in its ring stays",
     &WallCleanUp::MatchLyingPairs,
     {"######", "####.#", "##..##", "######", "######", "######"},
     {},
     {"######", "####.#", "##..##", "######", "######", "######"}},
    {"standing road pair among ten bricks is bricked",
     &WallCleanUp::MatchStandingPairs,
     {"######", "######", "##.###", "##.###", "######", "######"},
     {},
     {"######", "######", "######", "######", "######", "######"}},
    {"standing brick pair among ten roads opens",
     &WallCleanUp::MatchStandingPairs,
     {"......", "......", "..#...", "..#...", "......", "......"},
     {},
     {"......", "......", "......", "......", "......", "......"}},
    {"the frame is redrawn",
     &WallCleanUp::RedrawFrame,
     {"#.###", "#...#", "....#", "#...#", "###.#"},
     {},
     {"#####", "#...#", "#...#", "#...#", "#####"}},
};

// The descriptions hold spaces and punctuation, which gtest does not accept in test names, so each
// case is named Case<index>.
INSTANTIATE_TEST_SUITE_P(Fixtures, CleanUpRule, testing::ValuesIn(kRuleCases),
                         [](const testing::TestParamInfo<RuleCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

struct FaultCase {
    Rows grid;
    int faults;
};

TEST(CleanUpFaults, CountsSolidOpenAndCheckerboardWindows) {
    // In the second grid the middle window is "#." over ".#", a checkerboard, and the top-left and
    // bottom-right windows are all brick. In the all-brick 5×5 grid, every one of the 4×4 = 16
    // windows is solid.
    const FaultCase cases[] = {
        {{"####", "#..#", "#..#", "####"}, 1},  // the open middle
        {{"####", "##.#", "#.##", "####"}, 3},  // a checkerboard and two solid corners
        {{"#####", "#.#.#", "#...#", "#.#.#", "#####"}, 0},
        {{"#####", "#####", "#####", "#####", "#####"}, 16},
    };
    for (const FaultCase& c : cases) {
        const int n = static_cast<int>(c.grid.size());
        MazeGridCells grid = fixture::Grid(c.grid);
        // Rows 1 and 2 are streamed to tell which case failed.
        EXPECT_EQ(WallCleanUp(grid, n).FaultCount(), c.faults) << c.grid[1] << "/" << c.grid[2];
    }
}

TEST(CleanUpPass, RepeatsUntilNoFaultIsLeft) {
    // The corner block is fixed by opening the frame corner (1,1); the frame
    // is redrawn at the end of the pass, so the block is back and further
    // passes run until (2,2) itself is opened.
    MazeGridCells grid = fixture::Grid({"#####", "##..#", "#...#", "#...#", "#####"});
    // Only one pair is scripted, so RunPass draws for a single window and opens its corner cell
    // (0,0 of the window).
    cl::ScriptRandom({0, 0});
    WallCleanUp cleanUp(grid, 5);
    cleanUp.RunPass();
    EXPECT_EQ(cl::ScriptedRandomLeft(), 0u);
    // The redrawn frame has restored (1,1) and (2,2) is still brick, so the corner window remains
    // solid and FaultCount must be above zero.
    EXPECT_EQ(grid[1][1], Brick);
    EXPECT_EQ(grid[2][2], Brick);
    EXPECT_GT(cleanUp.FaultCount(), 0);
    // The script is already used up here; the test checks only the end state, not which draws were
    // made.
    cleanUp.RunUntilSound();
    EXPECT_EQ(cleanUp.FaultCount(), 0);
    EXPECT_EQ(grid[2][2], Road);
}

}  // namespace
