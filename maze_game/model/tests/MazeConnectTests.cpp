// The generator's steps after the clean-up, on small fixtures with scripted
// draws: connecting the maze, doors, items and animals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridFixture.h"
#include "MazeModel.h"
#include "Runtime.h"

using namespace wimbrel;
using Rows = std::vector<std::string>;

namespace {

// Runs `step` with the draws scripted and checks that exactly they were used.
template <class Step>
auto WithDraws(const std::vector<int>& draws, Step step) {
    cl::ScriptRandom(draws);
    const uint64_t before = cl::RandomCallCount();
    auto result = step();
    EXPECT_EQ(cl::RandomCallCount() - before, draws.size());
    EXPECT_EQ(cl::ScriptedRandomLeft(), 0u);
    return result;
}

std::vector<int> Repeated(int value, size_t count) { return std::vector<int>(count, value); }

struct ConnectCase {
    const char* what;
    Rows before;
    std::vector<int> draws;
    bool connected;
    Rows after;  // checked when connected; '+' is a reached cell
};

const Rows kSplitInTwo = {"#####", "#.#.#", "#.#.#", "#.#.#", "#####"};

const ConnectCase kConnectCases[] = {
    {"a connected maze is accepted without a draw",
     {"#####", "#...#", "#.#.#", "#...#", "#####"},
     {},
     true,
     {"#####", "#+++#", "#+#+#", "#+++#", "#####"}},
    {"the first wall that draws below 100 opens and ends the sweep",
     kSplitInTwo,
     {150, 99},
     true,
     {"#####", "#+#+#", "#+++#", "#+#+#", "#####"}},
    {"walls draw in the order x then y",
     kSplitInTwo,
     {100, 100, 99},
     true,
     {"#####", "#+#+#", "#+#+#", "#+++#", "#####"}},
    {"a sweep that opens nothing is followed by another",
     kSplitInTwo,
     {500, 500, 500, 0},
     true,
     {"#####", "#+++#", "#+#+#", "#+#+#", "#####"}},
    {"after one opening the flood goes on and the next wall is found",
     {"#######", "#.#.#.#", "#.#.#.#", "#.#.#.#", "#.#.#.#", "#.#.#.#", "#######"},
     {99, 99},
     true,
     {"#######", "#+++++#", "#+#+#+#", "#+#+#+#", "#+#+#+#", "#+#+#+#", "#######"}},
    {"a wall two bricks thick cannot be opened: given up without a draw",
     {"######", "#.##.#", "#.##.#", "#.##.#", "#.##.#", "######"},
     {},
     false,
     {}},
    {"100 sweeps without an opening give the maze up", kSplitInTwo, Repeated(100, 300), false, {}},
};

void PrintTo(const ConnectCase& c, std::ostream* out) { *out << c.what; }

class Connect : public testing::TestWithParam<ConnectCase> {};

TEST_P(Connect, OpensTheDrawnWalls) {
    const ConnectCase& c = GetParam();
    const int n = static_cast<int>(c.before.size());
    MazeGridCells grid = fixture::Grid(c.before);
    const bool connected = WithDraws(c.draws, [&] { return ConnectToStart(grid, n); });
    EXPECT_EQ(connected, c.connected);
    if (c.connected) {
        EXPECT_EQ(fixture::Rows(grid, n), c.after);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Connect, testing::ValuesIn(kConnectCases),
                         [](const testing::TestParamInfo<ConnectCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

TEST(EnterAndExit, MarksBecomeRoadAndTheCornersAreSet) {
    MazeGridCells grid = fixture::Grid({"#####", "#+++#", "#+#+#", "#+++#", "#####"});
    MarkEnterAndExit(grid, 5);
    EXPECT_EQ(fixture::Rows(grid, 5), (Rows{"#####", "#+..#", "#.#.#", "#..X#", "#####"}));
    EXPECT_EQ(grid[2][2], Enter);
}

// ---- doors ------------------------------------------------------------------

// A ring corridor; its eight straight-corridor cells in scan order are
// (2,4) (2,5) (3,6) (4,2) (4,6) (5,2) (6,3) (6,4). The cells beside the
// Enter, the Exit and the corners are not in a straight corridor.
const Rows kRing = {"#######", "#E....#", "#.###.#", "#.###.#", "#.###.#", "#....X#", "#######"};

TEST(Doors, OnlyStraightCorridorCellsDrawAndSweepsRepeatUntilTheTarget) {
    MazeGridCells grid = fixture::Grid(kRing);
    std::vector<int> draws = Repeated(999, 8);         // sweep 1: no door
    draws.push_back(5);                                // sweep 2: (2,4) is a door,
    for (int i = 0; i < 6; ++i) draws.push_back(999);  // (2,5) is no longer in a corridor
    EXPECT_TRUE(WithDraws(draws, [&] { return PlaceDoors(grid, 7); }));
    EXPECT_EQ(fixture::Rows(grid, 7),
              (Rows{"#######", "#+....#", "#.###.#", "#D###.#", "#.###.#", "#....X#", "#######"}));
}

TEST(Doors, ASweepMayPlaceMoreThanTheTarget) {
    MazeGridCells grid = fixture::Grid(kRing);
    // (2,4) door; (2,5) no draw; (3,6) no; (4,2) door; (4,6) no; (5,2) no
    // draw beside the new door; (6,3) and (6,4) no. Target 1, so no sweep 2.
    EXPECT_TRUE(WithDraws({5, 999, 3, 999, 999, 999}, [&] { return PlaceDoors(grid, 7); }));
    EXPECT_EQ(fixture::Rows(grid, 7),
              (Rows{"#######", "#+.D..#", "#.###.#", "#D###.#", "#.###.#", "#....X#", "#######"}));
}

TEST(Doors, AMazeWithoutCorridorsIsGivenUpInsteadOfSweepingForever) {
    MazeGridCells grid = fixture::Grid({"#####", "#E..#", "#...#", "#..X#", "#####"});
    EXPECT_FALSE(WithDraws({}, [&] { return PlaceDoors(grid, 5); }));
}

// ---- items and animals --------------------------------------------------------

MazeState StateOf(const Rows& rows) {
    MazeState s;
    s.MazeSize = static_cast<int>(rows.size());
    s.MazeGrid = fixture::Grid(rows);
    return s;
}

struct ItemCase {
    const char* what;
    Rows before;
    std::vector<int> draws;
    MazeObject placed;  // the one item expected
};

const ItemCase kItemCases[] = {
    // (2,3) any road: 50; (2,4) dead end: 10 fails, then any road: 99999;
    // (4,2) dead end: 9, kind 1 + 2; (4,3) sees the item: any road only.
    {"a dead end draws its chance, then the any-road chance",
     {"#####", "#E#.#", "#.D.#", "#.#X#", "#####"},
     {50, 10, 99999, 9, 2, 99999},
     {4, 2, Diamond}},
    // (2,3) any road; (2,4) dead end and any road; (3,3) beside a door:
    // 9999 fails, any road; (4,2) a dead end behind a door: kind only.
    {"a dead end behind a door always gets a torch or first aid",
     {"#####", "#E#.#", "#..D#", "#.#X#", "#####"},
     {99999, 999, 99999, 9999, 99999, 1},
     {4, 2, FirstAid}},
    // (4,2) between two doors: kind only.
    {"a cell between two doors always gets a torch or first aid",
     {"#####", "#ED.#", "#..D#", "#.#X#", "#####"},
     {99999, 999, 99999, 99999, 0},
     {4, 2, Torch}},
};

void PrintTo(const ItemCase& c, std::ostream* out) { *out << c.what; }

class Items : public testing::TestWithParam<ItemCase> {};

TEST_P(Items, TestsRunInOrderAndDrawOnlyWhenTheirNeighboursFit) {
    const ItemCase& c = GetParam();
    MazeState s = StateOf(c.before);
    EXPECT_TRUE(WithDraws(c.draws, [&] { return PlaceItems(s); }));
    ASSERT_EQ(s.ItemCount, 1);
    EXPECT_EQ(s.MazeItems[1].x, c.placed.x);
    EXPECT_EQ(s.MazeItems[1].y, c.placed.y);
    EXPECT_EQ(s.MazeItems[1].kind, c.placed.kind);
    EXPECT_EQ(s.MazeGrid[c.placed.x][c.placed.y], Item);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Items, testing::ValuesIn(kItemCases),
                         [](const testing::TestParamInfo<ItemCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

const Rows kOpenRoom = {"#####", "#E..#", "#...#", "#..X#", "#####"};  // seven road cells

TEST(Animals, OneSweepEvenWhenNoAnimalIsWanted) {
    MazeState s = StateOf(kOpenRoom);
    ASSERT_EQ(MinimumAnimals(5), 0);
    EXPECT_TRUE(WithDraws(Repeated(9999, 7), [&] { return PlaceAnimals(s); }));
    EXPECT_EQ(s.AnimalCount, 0);
}

TEST(Animals, ARoadCellDrawingBelowTenGetsAnAnimalOfTheDrawnKind) {
    MazeState s = StateOf(kOpenRoom);
    // (2,3) first in scan order: 9, kind 1 + 3; the six others: no.
    std::vector<int> draws = {9, 3};
    for (int i = 0; i < 6; ++i) draws.push_back(9999);
    EXPECT_TRUE(WithDraws(draws, [&] { return PlaceAnimals(s); }));
    ASSERT_EQ(s.AnimalCount, 1);
    EXPECT_EQ(s.MazeAnimals[1].x, 2);
    EXPECT_EQ(s.MazeAnimals[1].y, 3);
    EXPECT_EQ(s.MazeAnimals[1].kind, Bear);
    EXPECT_EQ(s.MazeGrid[2][3], Animal);
}

}  // namespace
