// What a click reaches, the path the hero walks, the view's scrolling and
// the revealing of hidden cells, on small mazes and on generated ones.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "GameFixture.h"
#include "MazeWalk.h"

using namespace wimbrel;
using gamefixture::LayMaze;

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Lays the text rows into a fresh state. In these tests the character at column i of row r lands
// on cell (i+1, r+1), so '@' as the third character of the second row puts the hero at (3,2).
MazeState Laid(const std::vector<std::string>& rows, int mazeSize = 11) {
    MazeState s;
    LayMaze(s, rows, mazeSize);
    return s;
}

// Clicks arrive relative to the view, so the maze cell is shifted by the view's left and top. The
// reach is worked out afresh from the hero on each call, so grid edits made between calls take
// effect.
ClickTarget Target(const MazeState& s, int x, int y) {
    return TargetOfClick(s, ReachFromHero(s), x - s.ViewLeft, y - s.ViewTop);
}

// WalkPath is read from index 1 through PathLength inclusive. Index 1 holds the hero's cell and
// the last entry holds the clicked cell.
Cells PathOf(const MazeState& s) {
    Cells path;
    for (int i = 1; i <= s.PathLength; ++i) path.emplace_back(s.WalkPath[i].x, s.WalkPath[i].y);
    return path;
}

TEST(Reach, WhatAClickOnEachKindOfCellDoes) {
    MazeState s = Laid({"##########", "#E.@.X#.~#", "#.#.D#..##", "#.g.h#~#X#", "####D#####", "#...?.#..#"});
    // Widening the view to column 12 puts that column in view but past the laid maze, so the case
    // at (12,2) tests the maze's edge and not the view's.
    s.ViewRight = 12;
    struct Case {
        int x, y;
        ClickKind kind;
        const char* why;
    };
    const Case cases[] = {
        {2, 2, ClickKind::Walk, "the start cell is road to walk on"},
        {4, 2, ClickKind::Nothing, "the hero's own cell"},
        {2, 4, ClickKind::Walk, "a road connected to the hero"},
        {1, 1, ClickKind::Nothing, "a brick"},
        {6, 2, ClickKind::Exit, "an exit next to a reached cell"},
        {9, 4, ClickKind::Nothing, "an exit with no reached neighbour"},
        {3, 4, ClickKind::Item, "an item next to a reached cell"},
        {5, 4, ClickKind::Animal, "an animal next to a reached cell"},
        {5, 3, ClickKind::Door, "a door next to a reached cell"},
        {5, 5, ClickKind::Nothing, "a door with no reached neighbour"},
        {8, 3, ClickKind::Nothing, "a road cut off from the hero"},
        {9, 2, ClickKind::Nothing, "an unseen road"},
        {7, 4, ClickKind::Nothing, "an unseen road next to a road"},
        {4, 6, ClickKind::Nothing, "a road behind a door"},
        {12, 2, ClickKind::Nothing, "outside the maze"},
        {5, 10, ClickKind::Nothing, "outside the view"},
    };
    // The reason string names the failing case in the report.
    for (const Case& c : cases) EXPECT_EQ(Target(s, c.x, c.y).kind, c.kind) << c.why;
}

TEST(Reach, AnUnseenRoadInHiddenModeIsNeitherReachedNorWalked) {
    MazeState s = Laid({"#######", "#E@~..#", "#.#####", "#.....#", "#######"});
    // The hidden road at (4,2) stands between the hero and the target on the only direct way, so
    // nothing is reached.
    EXPECT_EQ(Target(s, 5, 2).kind, ClickKind::Nothing);
    // Seen: the road beyond is reached; the search goes round by the seen cells only.
    s.MazeGrid[4][2] = Road;
    EXPECT_EQ(Target(s, 5, 2).kind, ClickKind::Walk);
    // The cell is hidden again, but opening (6,3) links row 2 to the road along row 4. The target
    // is then reached round the hidden cell: left through the start, down, along row 4 and back
    // up.
    s.MazeGrid[4][2] = HiddenMark + Road;
    s.MazeGrid[6][3] = Road;
    EXPECT_EQ(Target(s, 5, 2).kind, ClickKind::Walk);
    SearchPath(s, 5, 2);
    EXPECT_EQ(PathOf(s),
              (Cells{{3, 2}, {2, 2}, {2, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {6, 3}, {6, 2}, {5, 2}}));
}

TEST(Reach, ARoadReachedOnlyThroughCellsOutsideTheViewIsNotWalkedTo) {
    MazeState s = Laid({"##########", "#E@#.....#", "#.##.###.#", "#........#", "##########"});
    s.ViewRight = 7;  // column 8 and beyond are not shown
    // The target is reached by way of (5,3), which is inside the view.
    EXPECT_EQ(Target(s, 5, 2).kind, ClickKind::Walk);
    s.MazeGrid[5][3] = Brick;
    // With (5,3) walled, the only way left runs up column 9, past ViewRight 7, so nothing is
    // reached.
    EXPECT_EQ(Target(s, 5, 2).kind, ClickKind::Nothing);
    s.ViewRight = 9;
    // With column 9 shown again, the way round counts.
    EXPECT_EQ(Target(s, 5, 2).kind, ClickKind::Walk);
}

TEST(Path, ADoorBesideTheHeroIsApproachedWithoutAStep) {
    MazeState s = Laid({"#####", "#E@D.", "#####"});
    EXPECT_EQ(Target(s, 4, 2).kind, ClickKind::Door);
    SearchPath(s, 4, 2);
    // The path holds just the hero's cell and the door.
    EXPECT_EQ(PathOf(s), (Cells{{3, 2}, {4, 2}}));
    EXPECT_EQ(LastStep(s, ClickKind::Door), 1);  // nothing to walk
}

TEST(Path, TheFirstPathInTheOrderLeftRightUpDownNotTheShortest) {
    MazeState s = Laid({"#######", "#E....#", "#.###.#", "#..@..#", "#######"});
    SearchPath(s, 6, 4);  // two cells to the right; the search looks left first
    EXPECT_TRUE(s.PathFound);
    EXPECT_EQ(PathOf(s),
              (Cells{{4, 4}, {3, 4}, {2, 4}, {2, 3}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {6, 3}, {6, 4}}));
    // For a walk the last step is the clicked cell itself, index 11. For the door in the test
    // above it is 1, the hero's own cell.
    EXPECT_EQ(LastStep(s, ClickKind::Walk), 11);
    // Entries past the path are cleared.
    EXPECT_EQ(s.WalkPath[12].x, 0);
}

// The search as the rules give it, trying every detour: the program's
// search must find the same first path.
void ReferenceFind(MazeState& s, int x, int y, int tx, int ty, int depth) {
    // The search ends beside the target, at a squared distance of 1, and adds the target without
    // checking its kind, so doors, items and exits can end a path too.
    if ((x - tx) * (x - tx) + (y - ty) * (y - ty) == 1) {
        s.PathFound = true;
        s.WalkPath[depth + 1] = {static_cast<uint8_t>(tx), static_cast<uint8_t>(ty), 0};
        s.PathLength = depth + 1;
        return;
    }
    // This order, left, right, up, down, decides which path is found first, so the comparison
    // below relies on it.
    const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : steps) {
        if (s.PathFound) break;
        const int nx = x + step[0], ny = y + step[1];
        bool onPath = false;
        // Only cells on the current path are barred, with no visited set shared between branches,
        // so every detour is tried. The time grows fast with the view's size, hence the 8 by 8
        // view in the test below.
        for (int i = 1; i <= depth; ++i) onPath |= s.WalkPath[i].x == nx && s.WalkPath[i].y == ny;
        // Cells outside the view are never stepped on.
        if (onPath || nx < s.ViewLeft || nx > s.ViewRight || ny < s.ViewTop || ny > s.ViewBottom) continue;
        // Only plain Road and Enter are walked on. A hidden road carries HiddenMark and so does
        // not equal Road.
        if (s.MazeGrid[nx][ny] != Road && s.MazeGrid[nx][ny] != Enter) continue;
        s.WalkPath[depth + 1] = {static_cast<uint8_t>(nx), static_cast<uint8_t>(ny), 0};
        ReferenceFind(s, nx, ny, tx, ty, depth + 1);
    }
    // A branch that fails clears the entry it wrote, so nothing is left past the path's end.
    if (!s.PathFound) s.WalkPath[depth + 1] = {};
}

TEST(Path, FindsTheSamePathAsTheExhaustiveSearchOnGeneratedMazes) {
    int compared = 0;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        // Each seed gives a fixed maze, so a failing seed can be rerun.
        cl::RandSeed(seed);
        MazeState s;
        s.MazeSize = 29;
        GenerateMaze(s, false, 8 * 80, 8 * 80);  // a small view keeps the exhaustive search quick
        s.HeroX = s.HeroY = 2;
        ScrollView(s, 8, 8);
        const ReachGrid reach = ReachFromHero(s);
        for (int x = s.ViewLeft; x <= s.ViewRight; ++x)
            for (int y = s.ViewTop; y <= s.ViewBottom; ++y) {
                // Only cells that a click would act on are searched.
                if (TargetOfClick(s, reach, x - s.ViewLeft, y - s.ViewTop).kind == ClickKind::Nothing) continue;
                // The state is copied before SearchPath writes to s, so both searches start from
                // the same grid.
                MazeState reference = s;
                SearchPath(s, x, y);
                reference.WalkPath = {};
                // The reference path starts as the program's does, with the hero's cell at index
                // 1, so its search begins at depth 1.
                reference.WalkPath[1] = {2, 2, 0};
                reference.PathFound = false;
                reference.PathLength = 0;
                ReferenceFind(reference, 2, 2, x, y, 1);
                ASSERT_TRUE(s.PathFound);
                ASSERT_EQ(PathOf(s), PathOf(reference)) << "seed " << seed << " target " << x << "," << y;
                ++compared;
            }
    }
    // This ensures the mazes offered enough targets for the comparison to mean something.
    EXPECT_GT(compared, 50);
}

TEST(Path, TheHeroWalksOnSeenCellsOnlyOverAWholeHiddenMaze) {
    cl::RandSeed(7);
    MazeState s;
    s.MazeSize = 23;
    GenerateMaze(s, true, 19 * 80, 19 * 80);
    s.HeroX = s.HeroY = 2;
    // Walk to every reachable cell in turn, revealing as the game does.
    for (int round = 0; round < 30; ++round) {
        ScrollView(s, 19, 19);
        const ReachGrid reach = ReachFromHero(s);
        ClickTarget far;
        for (int x = s.ViewLeft; x <= s.ViewRight; ++x)
            for (int y = s.ViewTop; y <= s.ViewBottom; ++y) {
                const ClickTarget t = TargetOfClick(s, reach, x - s.ViewLeft, y - s.ViewTop);
                // Keeps the walk target with the largest x + y, driving the hero towards the far
                // corner each round.
                if (t.kind == ClickKind::Walk && x + y > far.x + far.y) far = t;
            }
        // The rounds stop once no cell in view can be walked to.
        if (far.kind == ClickKind::Nothing) break;
        SearchPath(s, far.x, far.y);
        ASSERT_TRUE(s.PathFound);
        // Index 1 is the hero's current cell, so stepping starts at 2.
        for (int i = 2; i <= s.PathLength; ++i) {
            const uint8_t value = s.MazeGrid[s.WalkPath[i].x][s.WalkPath[i].y];
            // Every stepped cell must be a seen road or the start, never a hidden one.
            ASSERT_TRUE(value == Road || value == Enter) << int(value);
            s.HeroX = s.WalkPath[i].x;
            s.HeroY = s.WalkPath[i].y;
            // Revealing after each step, as the game does, lets the next round reach the newly
            // seen cells.
            RevealAroundHero(s);
        }
    }
    // The hero ended somewhere other than the start at (2,2).
    EXPECT_GT(s.HeroX + s.HeroY, 4);
}

// ---- the view ---------------------------------------------------------------------

TEST(Scroll, KeepsOneCellBetweenTheHeroAndTheEdge) {
    struct Case {
        int heroX, heroY;
        int left, right, top, bottom;
    };
    // A view of 8 x 5 cells starting at (1, 1).
    const Case cases[] = {
        {2, 2, 1, 8, 1, 5},        // inside: no move
        {7, 4, 1, 8, 1, 5},        // one cell from the right and bottom edges
        {8, 2, 2, 9, 1, 5},        // on the right edge: one column on
        {12, 5, 6, 13, 2, 6},      // far off: just far enough
        {58, 58, 52, 59, 55, 59},  // beyond the maze's last column the view goes on
    };
    // Worked case: a hero at (8,2) sits on the right edge of 1..8, so the view moves one column to
    // 2..9 and keeps column 9 beyond him. At (12,5) the view moves just far enough that column 13
    // and row 6 lie one cell past the hero.
    for (const Case& c : cases) {
        MazeState s;
        s.ViewLeft = 1, s.ViewRight = 8, s.ViewTop = 1, s.ViewBottom = 5;
        s.HeroX = c.heroX, s.HeroY = c.heroY;
        ScrollView(s, 8, 5);
        EXPECT_EQ(s.ViewLeft, c.left) << c.heroX << "," << c.heroY;
        EXPECT_EQ(s.ViewRight, c.right) << c.heroX << "," << c.heroY;
        EXPECT_EQ(s.ViewTop, c.top) << c.heroX << "," << c.heroY;
        EXPECT_EQ(s.ViewBottom, c.bottom) << c.heroX << "," << c.heroY;
    }
    // Back towards the start: the view follows with the margin on the left.
    MazeState s;
    s.ViewLeft = 20, s.ViewRight = 27, s.ViewTop = 1, s.ViewBottom = 5;
    s.HeroX = 20, s.HeroY = 3;
    ScrollView(s, 8, 5);
    // The hero at column 20, on the left edge, pulls the view back by one, so column 19 lies
    // before him.
    EXPECT_EQ(s.ViewLeft, 19);
    EXPECT_EQ(s.ViewRight, 26);
}

TEST(Scroll, ANineteenCellViewOnTheLargestMazeStaysNineteenCells) {
    MazeState s;
    s.MazeSize = 59;
    // With these arguments the view is laid out as 19 by 19 cells of 80 pixels.
    const ViewBounds bounds = LayOutView(1920, 2000, s.MazeSize);
    ASSERT_EQ(bounds.width, 19 * 80);
    ASSERT_EQ(bounds.height, 19 * 80);
    s.ViewLeft = s.ViewTop = 1;
    s.ViewRight = s.ViewBottom = 19;
    // As the hero moves down the diagonal to the maze's far corner, the view must keep its 19
    // cells and show the hero at his place relative to the view.
    for (int hero = 2; hero <= 58; ++hero) {
        s.HeroX = s.HeroY = hero;
        ScrollView(s, 19, 19);
        EXPECT_EQ(ViewColumns(s), 19);
        EXPECT_EQ(s.ViewRight - s.ViewLeft + 1, 19);
        EXPECT_EQ(ViewRows(s), 19);
        const ViewCodeGrid codes = ViewCodes(s);
        EXPECT_EQ(codes[hero - s.ViewLeft][hero - s.ViewTop], HeroCode);
    }
}

TEST(ViewCodes, ItemsAnimalsOutsideAndUnseenCells) {
    MazeState s = Laid({"#####", "#E@db", "#~?%#"}, 5);
    const ViewCodeGrid codes = ViewCodes(s);
    EXPECT_EQ(codes[1][1], Enter);
    EXPECT_EQ(codes[2][1], HeroCode);
    // Items and animals are coded as their base plus their kind. Unseen cells keep HiddenMark
    // added to what lies beneath.
    EXPECT_EQ(codes[3][1], ItemCodeBase + Diamond);
    EXPECT_EQ(codes[4][1], AnimalCodeBase + Bear);
    EXPECT_EQ(codes[1][2], HiddenMark + Road);
    EXPECT_EQ(codes[2][2], HiddenMark + Door);
    // Positions past the 5-cell maze show as outside.
    EXPECT_EQ(codes[5][0], OutsideCode);
    EXPECT_EQ(codes[0][5], OutsideCode);
}

TEST(ViewCodes, AnimalsThatMetVanishUntilTheyPart) {
    MazeState s;
    s.MazeSize = 11;
    // Two animals in one cell are stored as 2 * Animal. Clearing meetings turns such a cell back
    // into road, keeping HiddenMark if it is present, and leaves a lone animal as it is.
    s.MazeGrid[4][4] = 2 * Animal;
    s.MazeGrid[5][5] = HiddenMark + 2 * Animal;
    s.MazeGrid[6][6] = Animal;
    ClearAnimalMeetings(s);
    EXPECT_EQ(s.MazeGrid[4][4], Road);
    EXPECT_EQ(s.MazeGrid[5][5], HiddenMark + Road);
    EXPECT_EQ(s.MazeGrid[6][6], Animal);
}

// ---- seeing -----------------------------------------------------------------------

TEST(Reveal, OneCellAroundAndTwoWithATorch) {
    for (bool torch : {false, true}) {
        MazeState s;
        // Every cell starts as a hidden brick, so only the revealed cells change.
        for (auto& column : s.MazeGrid) column.fill(HiddenMark + Brick);
        s.HeroX = s.HeroY = 3;
        s.HasTorch = torch;
        RevealAroundHero(s);
        const int reach = torch ? 2 : 1;
        for (int x = 0; x <= 6; ++x)
            for (int y = 0; y <= 6; ++y) {
                // The seen area is a square, not a diamond: with the torch, (1,1), two cells off
                // on both axes, is seen.
                const bool seen = x >= 1 && y >= 1 && std::abs(x - 3) <= reach && std::abs(y - 3) <= reach;
                EXPECT_EQ(s.MazeGrid[x][y], seen ? Brick : HiddenMark + Brick) << x << "," << y << " torch " << torch;
            }
    }
}

}  // namespace
