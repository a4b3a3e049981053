/*
 * Generates whole mazes at every level, in both modes and under several seeds, and checks the
 * invariants every result must keep. It also checks that the fast clean-up and generator give the
 * same grids and the same number of draws as the ones in the reference namespace. It also checks
 * the level thresholds, the mode word and the starting MazeState. Cell checks go through Kind,
 * which takes the remainder modulo HiddenMark, so a hidden cell compares as its underlying kind.
 * Every generator call is preceded by cl::RandSeed, because all draws come from that shared random
 * state.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>
#include <vector>

#include "GridFixture.h"
#include "MazeCleanUp.h"
#include "MazeModel.h"
#include "ReferenceGenerator.h"
#include "Runtime.h"

using namespace wimbrel;

namespace {

constexpr int kViewWidth = 1000;  // 12 cells and a part
constexpr int kViewHeight = 730;  // 9 cells and a part

// The smallest counts each level must reach.
struct LevelCounts {
    int level, size, doors, items, animals;
};
// kLevels is indexed by level - 1 at the start of the invariant test. The sizes grow by 6 per
// level, from 11 to 59.
constexpr LevelCounts kLevels[] = {
    {1, 11, 3, 5, 0},    {2, 17, 6, 12, 1},   {3, 23, 11, 22, 4},   {4, 29, 17, 34, 7},   {5, 35, 25, 49, 11},
    {6, 41, 34, 68, 15}, {7, 47, 45, 89, 21}, {8, 53, 57, 113, 27}, {9, 59, 70, 140, 33},
};

// The fields are set to values that differ from what generation must leave behind. This way the
// final checks on MazeVisible, LevelSeconds, HasTorch and TimerPaused prove that GenerateMaze
// reset them.
MazeState Generated(int level, bool hidden, uint32_t seed) {
    MazeState s;
    s.MazeSize = MazeSizeOfLevel(level);
    s.MazeVisible = false;
    s.LevelSeconds = 77;
    s.HasTorch = true;
    s.TimerPaused = true;
    cl::RandSeed(seed);
    GenerateMaze(s, hidden, kViewWidth, kViewHeight);
    return s;
}

int Kind(const MazeState& s, int x, int y) { return s.MazeGrid[x][y] % HiddenMark; }

// Counts only cells 1..MazeSize on each axis, so row and column 0 are never counted.
int CountKind(const MazeState& s, MazeCellKind kind) {
    int count = 0;
    for (int x = 1; x <= s.MazeSize; ++x)
        for (int y = 1; y <= s.MazeSize; ++y) count += Kind(s, x, y) == kind;
    return count;
}

// Cells reachable from (2,2) through orthogonal steps over anything but Brick.
std::set<std::pair<int, int>> Reachable(const MazeState& s) {
    // A depth-first flood using an explicit stack, seeded at (2,2), the Enter cell. Doors, items
    // and animals are passable, since only Brick stops it.
    std::set<std::pair<int, int>> seen = {{2, 2}};
    std::vector<std::pair<int, int>> pending = {{2, 2}};
    while (!pending.empty()) {
        auto [x, y] = pending.back();
        pending.pop_back();
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 1 || ny < 1 || nx > s.MazeSize || ny > s.MazeSize) continue;
            // insert().second is false for a cell already seen, which keeps each cell from being
            // pushed twice.
            if (Kind(s, nx, ny) == Brick || !seen.insert({nx, ny}).second) continue;
            pending.push_back({nx, ny});
        }
    }
    return seen;
}

// Lists are 1-based. Entries 1..count must lie on cells of the given kind, carry a kind from 1 to
// kinds, and occupy distinct cells. Together with the equal count on the grid, this pairs every
// such grid cell with exactly one entry. Slot 0 and every slot after count must keep kind 0.
void ExpectListMatchesGrid(const MazeState& s, const MazeObjectList& list, int count, MazeCellKind kind, int kinds,
                           const char* what) {
    EXPECT_EQ(count, CountKind(s, kind)) << what;
    std::set<std::pair<int, int>> places;
    for (int i = 1; i <= count; ++i) {
        const MazeObject& o = list[i];
        EXPECT_EQ(Kind(s, o.x, o.y), kind) << what << " entry " << i;
        EXPECT_GE(o.kind, 1) << what << " entry " << i;
        EXPECT_LE(o.kind, kinds) << what << " entry " << i;
        EXPECT_TRUE(places.insert({o.x, o.y}).second) << what << " entry " << i << " shares a cell";
    }
    for (int i = count + 1; i < ListSize; ++i) EXPECT_EQ(list[i].kind, 0) << what << " entry " << i;
    EXPECT_EQ(list[0].kind, 0) << what;
}

class GeneratedMaze : public testing::TestWithParam<std::tuple<int, bool, uint32_t>> {};

TEST_P(GeneratedMaze, KeepsEveryInvariant) {
    const auto [level, hidden, seed] = GetParam();
    const MazeState s = Generated(level, hidden, seed);
    const LevelCounts& want = kLevels[level - 1];
    const int n = s.MazeSize;
    // ASSERT stops the test here, because the loops below index the grid by n.
    ASSERT_EQ(n, want.size);

    for (int k = 1; k <= n; ++k) {
        EXPECT_EQ(Kind(s, k, 1), Brick) << k;
        EXPECT_EQ(Kind(s, k, n), Brick) << k;
        EXPECT_EQ(Kind(s, 1, k), Brick) << k;
        EXPECT_EQ(Kind(s, n, k), Brick) << k;
    }
    EXPECT_EQ(Kind(s, 2, 2), Enter);
    EXPECT_EQ(Kind(s, n - 1, n - 1), Exit);
    EXPECT_EQ(CountKind(s, Enter), 1);
    EXPECT_EQ(CountKind(s, Exit), 1);
    // This treats Animal as the largest valid kind value, so no cell may hold anything above it.
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y) EXPECT_LE(Kind(s, x, y), Animal) << x << "," << y;

    const auto reached = Reachable(s);
    // Only interior cells are checked, since the frame is all brick.
    for (int x = 2; x <= n - 1; ++x)
        for (int y = 2; y <= n - 1; ++y)
            if (Kind(s, x, y) != Brick) {
                EXPECT_TRUE(reached.count({x, y})) << "unreachable " << x << "," << y;
            }

    // Opening walls only takes bricks away, so no window is solid brick.
    for (int x = 1; x <= n - 1; ++x)
        for (int y = 1; y <= n - 1; ++y) {
            // The window spans (x,y) to (x+1,y+1). Because x and y start at 1, windows that
            // include the frame are covered too.
            const bool solid = Kind(s, x, y) == Brick && Kind(s, x + 1, y) == Brick && Kind(s, x, y + 1) == Brick &&
                               Kind(s, x + 1, y + 1) == Brick;
            EXPECT_FALSE(solid) << "solid block at " << x << "," << y;
        }

    // These are lower bounds, because placement may go past the level's minimum.
    EXPECT_GE(CountKind(s, Door), want.doors);
    EXPECT_GE(s.ItemCount, want.items);
    EXPECT_GE(s.AnimalCount, want.animals);
    // There are five item kinds and four animal kinds.
    ExpectListMatchesGrid(s, s.MazeItems, s.ItemCount, Item, 5, "items");
    ExpectListMatchesGrid(s, s.MazeAnimals, s.AnimalCount, Animal, 4, "animals");

    // Walks the whole GridSide array, including cells beyond the maze. Index 0 must be exactly 0.
    // The 3×3 start corner is never marked hidden. Every other cell is marked hidden only in
    // hidden mode. Cells past n must be Road underneath any mark.
    for (int x = 0; x < GridSide; ++x)
        for (int y = 0; y < GridSide; ++y) {
            const uint8_t v = s.MazeGrid[x][y];
            if (x == 0 || y == 0) {
                EXPECT_EQ(v, 0) << x << "," << y;
            } else if (x <= 3 && y <= 3) {
                EXPECT_LT(v, HiddenMark) << "start corner " << x << "," << y;
            } else if (hidden) {
                EXPECT_GE(v, HiddenMark) << x << "," << y;
            } else {
                EXPECT_LT(v, HiddenMark) << x << "," << y;
            }
            if (x > n || y > n) {
                EXPECT_EQ(v % HiddenMark, Road) << x << "," << y;
            }
        }

    EXPECT_EQ(s.ViewLeft, 1);
    EXPECT_EQ(s.ViewTop, 1);
    // 12 and 9 are the whole-cell counts of the 1000×730 view, so the view starts at the top-left
    // cell and spans only whole cells.
    EXPECT_EQ(s.ViewRight, 12);
    EXPECT_EQ(s.ViewBottom, 9);
    EXPECT_TRUE(s.MazeVisible);
    EXPECT_EQ(s.LevelSeconds, 0);
    EXPECT_FALSE(s.HasTorch);
    EXPECT_FALSE(s.TimerPaused);
}

INSTANTIATE_TEST_SUITE_P(EveryLevelBothModes, GeneratedMaze,
                         testing::Combine(testing::Range(1, 10), testing::Bool(),
                                          testing::Values(1u, 2u, 3u, 2024u, 99991u)));

// Faults counted cell by cell, independently of the clean-up's bit masks.
int CountFaults(const MazeGridCells& g, int n) {
    int faults = 0;
    for (int x = 1; x <= n - 1; ++x)
        for (int y = 1; y <= n - 1; ++y) {
            const int a = g[x][y] == Brick, b = g[x + 1][y] == Brick, c = g[x][y + 1] == Brick,
                      d = g[x + 1][y + 1] == Brick;
            const bool solid = a && b && c && d, open = !a && !b && !c && !d;
            // This is a checkerboard when the diagonals match each other but differ from the other
            // diagonal, for example a=d=1 and b=c=0.
            const bool checker = a == d && b == c && a != b;
            faults += solid || open || checker;
        }
    return faults;
}

// Uses the shared random state, so callers seed before calling.
MazeGridCells CleanedRandomBricks(int n) {
    MazeGridCells g{};
    DrawFrame(g, n);
    PlaceRandomBricks(g, n);
    CleanUpWalls(g, n);
    return g;
}

// Besides the window faults, the test requires the Enter and Exit places, (2,2) and (n-1,n-1), to
// be Road after the clean-up, and the frame to be intact.
TEST(MazeCleanUp, LeavesNoSolidOpenOrCheckerboardWindowAndClearCorners) {
    for (const LevelCounts& level : kLevels)
        for (uint32_t seed : {5u, 6u, 7u}) {
            cl::RandSeed(seed);
            const int n = level.size;
            const MazeGridCells g = CleanedRandomBricks(n);
            EXPECT_EQ(CountFaults(g, n), 0) << "level " << level.level << " seed " << seed;
            EXPECT_EQ(g[2][2], Road);
            EXPECT_EQ(g[n - 1][n - 1], Road);
            for (int k = 1; k <= n; ++k)
                EXPECT_TRUE(g[k][1] == Brick && g[1][k] == Brick && g[k][n] == Brick && g[n][k] == Brick);
        }
}

TEST(MazeConnect, OnlyOpenedWallsBreakTheCleanWindows) {
    for (const LevelCounts& level : kLevels)
        for (uint32_t seed : {5u, 8u}) {
            cl::RandSeed(seed);
            const int n = level.size;
            const MazeGridCells cleaned = CleanedRandomBricks(n);
            MazeGridCells g = cleaned;
            // Connection may fail for some grids; those are skipped, not counted as errors.
            if (!ConnectToStart(g, n)) continue;
            for (int x = 1; x <= n - 1; ++x)
                for (int y = 1; y <= n - 1; ++y) {
                    bool touchesOpened = false;
                    int bricks = 0;
                    for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                        bricks += g[x + dx][y + dy] == Brick;
                        touchesOpened |= cleaned[x + dx][y + dy] == Brick && g[x + dx][y + dy] != Brick;
                    }
                    // bricks == 2 leaves out the all-brick and all-road windows, which also
                    // satisfy both equalities.
                    const bool checker = (g[x][y] == Brick) == (g[x + 1][y + 1] == Brick) &&
                                         (g[x + 1][y] == Brick) == (g[x][y + 1] == Brick) && bricks == 2;
                    // An open or checkerboard window is allowed only if it contains a cell that
                    // was brick after the clean-up and is no longer brick, that is, a wall the
                    // connection opened.
                    if (bricks == 0 || checker) {
                        EXPECT_TRUE(touchesOpened) << "level " << level.level << " at " << x << "," << y;
                    }
                    EXPECT_NE(bricks, 4);
                }
            // Every road cell of the cleaned grid must end up as ReachedMark, because a successful
            // connection reaches all of them.
            for (int x = 1; x <= n; ++x)
                for (int y = 1; y <= n; ++y)
                    if (cleaned[x][y] == Road) {
                        EXPECT_EQ(g[x][y], ReachedMark) << x << "," << y;
                    }
        }
}

// The fast generator builds exactly the maze of the plain one, with the same
// number of draws, so the skipped work changed nothing.
class SameAsPlainGenerator : public testing::TestWithParam<std::tuple<int, uint32_t>> {};

TEST_P(SameAsPlainGenerator, SameMazeAndDraws) {
    const auto [level, seed] = GetParam();
    MazeState fast, plain;
    fast.MazeSize = plain.MazeSize = MazeSizeOfLevel(level);
    // Seeds 11 and 13 produce open mazes and 12 a hidden one.
    const bool hidden = seed % 2 == 0;

    cl::RandSeed(seed);
    const uint64_t before = cl::RandomCallCount();
    GenerateMaze(fast, hidden, kViewWidth, kViewHeight);
    const uint64_t fastDraws = cl::RandomCallCount() - before;

    cl::RandSeed(seed);
    const uint64_t plainBefore = cl::RandomCallCount();
    reference::GenerateMaze(plain, hidden, kViewWidth, kViewHeight);
    const uint64_t plainDraws = cl::RandomCallCount() - plainBefore;

    EXPECT_EQ(fastDraws, plainDraws);
    // Comparing rows first gives a readable difference; the whole-array comparison then also
    // covers index 0 and the cells past the rows.
    EXPECT_EQ(fixture::Rows(fast.MazeGrid, GridSide - 1), fixture::Rows(plain.MazeGrid, GridSide - 1));
    EXPECT_TRUE(fast.MazeGrid == plain.MazeGrid);
    // ASSERT because the loop compares every list slot, and the counts must match first.
    ASSERT_EQ(fast.ItemCount, plain.ItemCount);
    ASSERT_EQ(fast.AnimalCount, plain.AnimalCount);
    for (int i = 0; i < ListSize; ++i) {
        EXPECT_TRUE(fast.MazeItems[i].x == plain.MazeItems[i].x && fast.MazeItems[i].y == plain.MazeItems[i].y &&
                    fast.MazeItems[i].kind == plain.MazeItems[i].kind)
            << "item " << i;
        EXPECT_TRUE(fast.MazeAnimals[i].x == plain.MazeAnimals[i].x &&
                    fast.MazeAnimals[i].y == plain.MazeAnimals[i].y &&
                    fast.MazeAnimals[i].kind == plain.MazeAnimals[i].kind)
            << "animal " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, SameAsPlainGenerator,
                         testing::Combine(testing::Range(1, 10), testing::Values(11u, 12u, 13u)));

// The game's sides are all odd; on an even side the clean-up never settles.
TEST(MazeCleanUp, SameAsPlainCleanUpOnManySmallGrids) {
    for (int n : {5, 7, 9, 11, 13, 17})
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            // The starting bricks come from a different seed than the clean-up draws. Both copies
            // start from the same grid and the same clean-up seed, so any difference lies in the
            // clean-ups themselves.
            cl::RandSeed(seed * 7919u);
            MazeGridCells start{};
            DrawFrame(start, n);
            PlaceRandomBricks(start, n);

            MazeGridCells fast = start, plain = start;
            cl::RandSeed(seed);
            const uint64_t before = cl::RandomCallCount();
            CleanUpWalls(fast, n);
            const uint64_t fastDraws = cl::RandomCallCount() - before;
            cl::RandSeed(seed);
            const uint64_t plainBefore = cl::RandomCallCount();
            reference::CleanUpWalls(plain, n);
            const uint64_t plainDraws = cl::RandomCallCount() - plainBefore;

            EXPECT_EQ(fastDraws, plainDraws) << "n " << n << " seed " << seed;
            EXPECT_EQ(fixture::Rows(fast, n), fixture::Rows(plain, n)) << "n " << n << " seed " << seed;
        }
}

TEST(MazeGenerator, SameSeedSameMaze) {
    const MazeState a = Generated(4, true, 31337u);
    const MazeState b = Generated(4, true, 31337u);
    EXPECT_TRUE(a.MazeGrid == b.MazeGrid);
    // A neighbouring seed must change the grid, which shows that the seed reaches the generator.
    const MazeState c = Generated(4, true, 31338u);
    EXPECT_FALSE(a.MazeGrid == c.MazeGrid);
}

// ---- thresholds -------------------------------------------------------------

TEST(MazeThresholds, EveryLevelStopsAtItsCounts) {
    for (const LevelCounts& level : kLevels) {
        EXPECT_EQ(MazeSizeOfLevel(level.level), level.size);
        // MazeLevel must undo MazeSizeOfLevel for every listed size.
        EXPECT_EQ(MazeLevel(level.size), level.level);
        EXPECT_EQ(MinimumDoors(level.size), level.doors) << "level " << level.level;
        EXPECT_EQ(MinimumItems(level.size), level.items) << "level " << level.level;
        EXPECT_EQ(MinimumAnimals(level.size), level.animals) << "level " << level.level;
    }
}

TEST(MazeThresholds, ExactMultiplesOfAHundredAskForNoMore) {
    // 0.04 * 35 * 35 is a hair above 49 in floating point; 49 items suffice.
    EXPECT_EQ(MinimumItems(35), 49);
    EXPECT_EQ(MinimumDoors(10), 2);    // 2 * 100 / 100
    EXPECT_EQ(MinimumItems(5), 1);     // 4 * 25 / 100
    EXPECT_EQ(MinimumAnimals(20), 2);  // 400 - 200
    EXPECT_EQ(MinimumAnimals(15), 1);  // 225 - 200 = 25: one animal
    EXPECT_EQ(MinimumAnimals(14), 0);  // 196 - 200 is below 0
}

TEST(MazeModeWord, OnlyTheExactWordHides) {
    EXPECT_TRUE(IsHiddenMazeMode("HIDDEN"));
    // Lower case, mixed case and a trailing space are rejected, so only exact equality counts.
    for (const char* word : {"OPEN", "hidden", "HIDDEN ", "", "Hidden"}) EXPECT_FALSE(IsHiddenMazeMode(word)) << word;
}

TEST(MazeState, StartsWithTheTimeLimits) {
    const MazeState s;
    // A freshly built MazeState must hold exactly these eleven limits, starting with 0, together
    // with full health.
    const std::array<int32_t, 11> limits = {0, 20, 53, 100, 165, 245, 340, 450, 580, 730, 900};
    EXPECT_EQ(s.TimeLimits, limits);
    EXPECT_EQ(s.Health, 100);
}

}  // namespace
