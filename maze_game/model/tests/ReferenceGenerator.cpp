/*
 * Builds a level's maze by plain, exhaustive scans of a grid where the border and walls are 1 and
 * open cells 0. It makes a bordered random fill, then cleans the walls until no 2x2 window is
 * solid, open or checkered. It then floods from (2, 2), opening single walls until every open cell
 * is reached, and adds doors, items and animals, starting over from an empty grid whenever a step
 * fails. Every choice comes from cl::Random in a fixed order, so one sequence of draws gives one
 * maze. GenerateMaze finishes by resetting the level's timer state, hiding cells in hidden mode
 * and sizing the view.
 */
#include "ReferenceGenerator.h"

#include "Runtime.h"

using namespace wimbrel;

namespace reference {

namespace {

// True when the 2x2 window with top-left (x, y) holds v in all four cells; the caller keeps x + 1
// and y + 1 inside the grid.
bool AllFour(const MazeGridCells& g, int x, int y, uint8_t v) {
    return g[x][y] == v && g[x + 1][y] == v && g[x][y + 1] == v && g[x + 1][y + 1] == v;
}

// Value of the ten cells around a pair when they agree, else -1.
int RingValue(const MazeGridCells& g, const int cells[10][2]) {
    const int v = g[cells[0][0]][cells[0][1]];
    for (int i = 1; i < 10; ++i)
        if (g[cells[i][0]][cells[i][1]] != v) return -1;
    return v;
}

// The sum of squared neighbour values tells the mix around a cell: with values 0, 1 and 2 a sum of
// 6 can only be 4 + 1 + 1 + 0, that is one reached neighbour, two walls and one unreached open
// cell.
int Squares(const MazeGridCells& g, int x, int y) {
    int s = 0;
    for (int v : {g[x][y - 1], g[x + 1][y], g[x][y + 1], g[x - 1][y]}) s += v * v;
    return s;
}

// Floods from (2, 2), marking reached open cells 2; while an interior open cell stays unreached it
// opens one wall between the reached area and an unreached cell and floods again. Returns false
// when 100 sweeps open nothing, which makes GenerateMaze start over; on success the marks are left
// in place.
bool Connect(MazeGridCells& g, int n) {
    g[2][2] = 2;
    for (;;) {
        // Starts at 1 because only the seed is marked; a sweep that leaves the count of 2s
        // unchanged ends the flood. Sweeping in rising x and y carries the mark far right and down
        // within one sweep, but only one cell back.
        int previous = 1;
        for (;;) {
            for (int x = 2; x <= n - 1; ++x)
                for (int y = 2; y <= n - 1; ++y)
                    if (g[x][y] == 2) {
                        if (g[x + 1][y] == 0) g[x + 1][y] = 2;
                        if (g[x - 1][y] == 0) g[x - 1][y] = 2;
                        if (g[x][y + 1] == 0) g[x][y + 1] = 2;
                        if (g[x][y - 1] == 0) g[x][y - 1] = 2;
                    }
            int count = 0;
            for (int x = 2; x <= n - 1; ++x)
                for (int y = 2; y <= n - 1; ++y) count += g[x][y] == 2;
            if (count == previous) break;
            previous = count;
        }
        int unreached = 0;
        for (int x = 2; x <= n - 1; ++x)
            for (int y = 2; y <= n - 1; ++y) unreached += g[x][y] == 0;
        if (unreached == 0) return true;
        bool opened = false;
        // At most one wall opens per round, and a candidate is taken only when its Random(1000)
        // draw is below 100, so a sweep can pass every candidate by.
        for (int sweep = 0; sweep < 100 && !opened; ++sweep)
            for (int x = 2; x <= n - 1 && !opened; ++x)
                for (int y = 2; y <= n - 1 && !opened; ++y)
                    if (g[x][y] == 1 && Squares(g, x, y) == 6 && cl::Random(1000) < 100) {
                        g[x][y] = 0;
                        opened = true;
                    }
        if (!opened) return false;
    }
}

// Turns corridor cells, open with walls on one axis and open cells on the other, into doors (4)
// until count * 100 reaches n * n * 2, checked after each sweep: for n = 11 sweeping stops once
// count is 3. Fails when a whole sweep finds no open cell that fits.
bool Doors(MazeGridCells& g, int n) {
    int count = 0;
    while (n * n * 2 > count * 100) {
        bool any = false;
        for (int x = 2; x <= n - 1; ++x)
            for (int y = 2; y <= n - 1; ++y) {
                if (g[x][y] != 0) continue;
                const bool across = g[x - 1][y] == 1 && g[x + 1][y] == 1 && g[x][y - 1] == 0 && g[x][y + 1] == 0;
                const bool along = g[x - 1][y] == 0 && g[x + 1][y] == 0 && g[x][y - 1] == 1 && g[x][y + 1] == 1;
                if (!across && !along) continue;
                any = true;
                if (cl::Random(1000) < 10) {
                    g[x][y] = 4;
                    ++count;
                }
            }
        if (!any) return false;
    }
    return true;
}

// The count is raised before the store, so entries run from index 1 and index 0 keeps what
// GenerateMaze cleared.
void Put(MazeState& s, MazeObjectList& list, int32_t& count, int x, int y, uint8_t cell, int kind) {
    s.MazeGrid[x][y] = cell;
    ++count;
    list[count] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(kind)};
}

// Places items until count * 100 reaches n * n * 4 (for n = 11, five items). A neighbour sum of
// 19, such as a door and three walls (16 + 1 + 1 + 1), or 34, such as two doors and two walls,
// always takes an item of kind 4 or 5; a sum of 3 (three walls and an open cell), a sum of 18, or
// any open cell takes kind 1 to 3 only on a low draw.
bool Items(MazeState& s, int n) {
    auto& g = s.MazeGrid;
    while (n * n * 4 > s.ItemCount * 100) {
        bool any = false;
        for (int x = 2; x <= n - 1; ++x)
            for (int y = 2; y <= n - 1; ++y) {
                if (g[x][y] != 0) continue;
                any = true;
                const int sq = Squares(g, x, y);
                if (sq == 19) Put(s, s.MazeItems, s.ItemCount, x, y, 5, 4 + cl::Random(2));
                // The g[x][y] == 0 checks keep a cell that just took an item from taking a second
                // one in the same visit.
                if (g[x][y] == 0 && sq == 34) Put(s, s.MazeItems, s.ItemCount, x, y, 5, 4 + cl::Random(2));
                if (g[x][y] == 0 && sq == 3 && cl::Random(1000) < 10)
                    Put(s, s.MazeItems, s.ItemCount, x, y, 5, 1 + cl::Random(3));
                if (g[x][y] == 0 && sq == 18 && cl::Random(10000) < 10)
                    Put(s, s.MazeItems, s.ItemCount, x, y, 5, 1 + cl::Random(3));
                if (g[x][y] == 0 && cl::Random(100000) < 10)
                    Put(s, s.MazeItems, s.ItemCount, x, y, 5, 1 + cl::Random(3));
            }
        if (!any) return false;
    }
    return true;
}

// The do-while sweeps at least once, so small mazes still get a chance at animals: for n = 11, 121
// - 200 is negative and one sweep is all; for n = 59 sweeping goes on until 33 animals, since 3281
// > count * 100 holds below 33.
bool Animals(MazeState& s, int n) {
    auto& g = s.MazeGrid;
    do {
        bool any = false;
        for (int x = 2; x <= n - 1; ++x)
            for (int y = 2; y <= n - 1; ++y)
                if (g[x][y] == 0) {
                    any = true;
                    if (cl::Random(10000) < 10) Put(s, s.MazeAnimals, s.AnimalCount, x, y, 6, 1 + cl::Random(4));
                }
        if (!any) return false;
    } while (n * n - 200 > s.AnimalCount * 100);
    return true;
}

// Walls rows and columns 1 and n; the interior runs from 2 to n - 1.
void Frame(MazeGridCells& g, int n) {
    for (int k = 1; k <= n; ++k) g[k][1] = g[k][n] = g[1][k] = g[n][k] = 1;
}

}  // namespace

// Repeats its passes until no 2x2 window has both diagonals equal, that is none all wall, all open
// or checkered. The passes break solid and open blocks at a random cell, fill a corner where walls
// touch only diagonally, give a cell ringed by one value that value, and set the two middle cells
// of a 4x3 or 3x4 block whose ten border cells agree. Expects only 0 and 1; the frame is rewritten
// every round.
void CleanUpWalls(MazeGridCells& g, int n) {
    for (;;) {
        for (int x = 1; x <= n - 1; ++x)
            for (int y = 1; y <= n - 1; ++y)
                if (AllFour(g, x, y, 1)) {
                    // dy is drawn before dx; changing the order changes which maze a given
                    // sequence of draws builds.
                    const int dy = cl::Random(2);
                    const int dx = cl::Random(2);
                    g[x + dx][y + dy] = 0;
                }
        for (int x = 1; x <= n - 1; ++x)
            for (int y = 1; y <= n - 1; ++y)
                if (AllFour(g, x, y, 0)) {
                    const int dy = cl::Random(2);
                    const int dx = cl::Random(2);
                    g[x + dx][y + dy] = 1;
                }
        for (int x = 1; x <= n - 1; ++x)
            for (int y = 1; y <= n - 1; ++y)
                if (g[x][y] == 1 && g[x + 1][y + 1] == 1 && g[x + 1][y] == 0 && g[x][y + 1] == 0) g[x + 1][y] = 1;
        for (int x = 2; x <= n; ++x)
            for (int y = 1; y <= n - 1; ++y)
                if (g[x][y] == 1 && g[x - 1][y + 1] == 1 && g[x - 1][y] == 0 && g[x][y + 1] == 0) g[x - 1][y] = 1;
        for (int x = 2; x <= n - 1; ++x)
            for (int y = 2; y <= n - 1; ++y) {
                const int up = g[x][y - 1], right = g[x + 1][y], down = g[x][y + 1], left = g[x - 1][y];
                if (up == 1 && right == 1 && down == 1 && left == 1) g[x][y] = 1;
                if (up == 0 && right == 0 && down == 0 && left == 0) g[x][y] = 0;
            }
        for (int x = 1; x <= n - 3; ++x)
            for (int y = 1; y <= n - 2; ++y) {
                const int ring[10][2] = {{x, y},         {x + 1, y},     {x + 2, y},     {x + 3, y}, {x, y + 2},
                                         {x + 1, y + 2}, {x + 2, y + 2}, {x + 3, y + 2}, {x, y + 1}, {x + 3, y + 1}};
                const int v = RingValue(g, ring);
                if (v == 0 || v == 1) g[x + 1][y + 1] = g[x + 2][y + 1] = static_cast<uint8_t>(v);
            }
        for (int x = 1; x <= n - 2; ++x)
            for (int y = 1; y <= n - 3; ++y) {
                const int ring[10][2] = {{x, y},         {x, y + 1},     {x, y + 2},     {x, y + 3}, {x + 2, y},
                                         {x + 2, y + 1}, {x + 2, y + 2}, {x + 2, y + 3}, {x + 1, y}, {x + 1, y + 3}};
                const int v = RingValue(g, ring);
                if (v == 0 || v == 1) g[x + 1][y + 1] = g[x + 1][y + 2] = static_cast<uint8_t>(v);
            }
        Frame(g, n);
        int faults = 0;
        // Counts solid, open and checkered windows, for example walls at (x, y) and (x + 1, y + 1)
        // with (x + 1, y) and (x, y + 1) open.
        for (int x = 1; x <= n - 1; ++x)
            for (int y = 1; y <= n - 1; ++y) faults += g[x][y] == g[x + 1][y + 1] && g[x + 1][y] == g[x][y + 1];
        if (faults == 0) return;
    }
}

// Retries whole mazes until the clean-up, the flood and all three placers succeed, each try
// starting from a cleared grid, lists and counts.
void GenerateMaze(MazeState& s, bool hiddenMode, int viewWidth, int viewHeight) {
    const int n = s.MazeSize;
    auto& g = s.MazeGrid;
    for (;;) {
        g = {};
        s.MazeItems = {};
        s.MazeAnimals = {};
        s.ItemCount = s.AnimalCount = 0;
        Frame(g, n);
        // (n - 2)² tries, each drawing x, then y, then the chance, three draws even when the cell
        // is already a wall; a last draw below 500 walls the cell.
        for (int i = 0; i < (n - 2) * (n - 2); ++i) {
            const int x = 2 + cl::Random(n - 2);
            const int y = 2 + cl::Random(n - 2);
            if (cl::Random(1000) < 500) g[x][y] = 1;
        }
        CleanUpWalls(g, n);
        if (!Connect(g, n)) continue;
        for (int x = 2; x <= n - 1; ++x)
            for (int y = 2; y <= n - 1; ++y)
                if (g[x][y] == 2) g[x][y] = 0;
        g[2][2] = 2;
        g[n - 1][n - 1] = 3;
        if (Doors(g, n) && Items(s, n) && Animals(s, n)) break;
    }
    s.MazeVisible = true;
    s.LevelSeconds = 0;
    s.HasTorch = false;
    s.TimerPaused = false;
    // Hidden mode adds 100 to every cell of the 60x60 area and the next loop takes the 3x3 corner
    // around the entry back below 100; in open mode that loop changes nothing, every value being
    // under 100.
    if (hiddenMode)
        for (int x = 1; x <= 60; ++x)
            for (int y = 1; y <= 60; ++y) g[x][y] += 100;
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y) g[x][y] %= 100;
    s.ViewLeft = 1;
    // The view spans viewWidth / 80 columns and viewHeight / 80 rows from (1, 1): 640 pixels give
    // 8 cells.
    s.ViewRight = viewWidth / 80;
    s.ViewTop = 1;
    s.ViewBottom = viewHeight / 80;
}

}  // namespace reference
