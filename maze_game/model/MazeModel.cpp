#include "MazeModel.h"

#include "MazeCleanUp.h"

namespace wimbrel {

namespace {

// Chances are drawn as Random(range) < kChance.
constexpr int kChance = 10;
constexpr int kWallOpeningChance = 100;  // of 1000
constexpr int kWallOpeningSweeps = 100;
constexpr int kAnyNeighbours = -1;

struct Cell {
    uint8_t x, y;
};
// Room for every cell of the grid; kept on the stack so that building a
// level allocates nothing.
struct CellList {
    std::array<Cell, GridSide * GridSide> cells;
    int count = 0;
    void Push(int x, int y) { cells[count++] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y)}; }
    Cell Pop() { return cells[--count]; }
};

int CeilHundredths(int numerator) { return numerator <= 0 ? 0 : (numerator + 99) / 100; }

// The sum of the squares of the values of the four orthogonal neighbours:
// a fingerprint of what surrounds a cell (6 = one reached, one road, two
// bricks; 3 = three bricks and a road; 19 = a door and three bricks ...).
int NeighbourSquares(const MazeGridCells& g, int x, int y) {
    const int up = g[x][y - 1], right = g[x + 1][y], down = g[x][y + 1], left = g[x - 1][y];
    return up * up + right * right + down * down + left * left;
}

int CountInner(const MazeGridCells& g, int n, uint8_t value) {
    int count = 0;
    for (int x = 2; x <= n - 1; ++x)
        for (int y = 2; y <= n - 1; ++y) count += g[x][y] == value ? 1 : 0;
    return count;
}

// Marks every Road cell connected to the marked cell (x, y) and returns how
// many it marked. The frame is Brick, so the marks stay inside it.
int FloodFrom(MazeGridCells& g, int x, int y) {
    CellList pending;
    pending.Push(x, y);
    int marked = 0;
    while (pending.count > 0) {
        const Cell c = pending.Pop();
        const int neighbours[4][2] = {{c.x + 1, c.y}, {c.x - 1, c.y}, {c.x, c.y + 1}, {c.x, c.y - 1}};
        for (const auto& nb : neighbours) {
            if (g[nb[0]][nb[1]] != Road) continue;
            g[nb[0]][nb[1]] = ReachedMark;
            ++marked;
            pending.Push(nb[0], nb[1]);
        }
    }
    return marked;
}

// A Brick between the reached part and an unreached road, in the scan
// order x then y. Sweeps draw for each of them until one opens; nothing
// changes between sweeps, so the walls worth drawing for are found once.
bool OpenOneWall(MazeGridCells& g, int n, Cell& opened) {
    CellList walls;
    for (int x = 2; x <= n - 1; ++x)
        for (int y = 2; y <= n - 1; ++y)
            if (g[x][y] == Brick && NeighbourSquares(g, x, y) == 6) walls.Push(x, y);
    // Without such a wall the sweeps would draw nothing and open nothing.
    if (walls.count == 0) return false;
    for (int sweep = 0; sweep < kWallOpeningSweeps; ++sweep)
        for (int i = 0; i < walls.count; ++i)
            if (cl::Random(1000) < kWallOpeningChance) {
                opened = walls.cells[i];
                return true;
            }
    return false;
}

bool IsStraightCorridor(const MazeGridCells& g, int x, int y) {
    const bool wallsLeftAndRight =
        g[x - 1][y] == Brick && g[x + 1][y] == Brick && g[x][y - 1] == Road && g[x][y + 1] == Road;
    const bool wallsAboveAndBelow =
        g[x - 1][y] == Road && g[x + 1][y] == Road && g[x][y - 1] == Brick && g[x][y + 1] == Brick;
    return wallsLeftAndRight || wallsAboveAndBelow;
}

// Puts an object on (x, y) and appends it to its list. The lists hold far
// more than any target; a full list leaves the cell as it is rather than
// write past the end.
void AddObject(MazeGridCells& g, MazeObjectList& list, int32_t& count, int x, int y, MazeCellKind cellKind,
               int firstKind, int kindCount) {
    if (count >= ListSize - 1) return;
    const int kind = firstKind + cl::Random(kindCount);
    g[x][y] = cellKind;
    ++count;
    list[count] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(kind)};
}

// The item tests, tried in this order on a Road cell until one places an
// item; a test draws its chance only when its neighbour fingerprint fits.
struct ItemRule {
    int neighbourSquares;  // kAnyNeighbours: every road cell
    int chanceRange;       // 0: no chance drawn, the item is placed
    int firstKind;
    int kindCount;
};
constexpr ItemRule kItemRules[] = {
    {19, 0, Torch, 2},                  // a dead end behind a door: torch or first aid
    {34, 0, Torch, 2},                  // two doors and two bricks, or an item, the exit and two roads
    {3, 1000, Gold, 3},                 // a dead end: a treasure
    {18, 10000, Gold, 3},               // a door, two bricks and a road
    {kAnyNeighbours, 100000, Gold, 3},  // anywhere, rarely
};

void TryPlaceItem(MazeState& s, int x, int y) {
    const int squares = NeighbourSquares(s.MazeGrid, x, y);
    for (const ItemRule& rule : kItemRules) {
        if (rule.neighbourSquares != kAnyNeighbours && rule.neighbourSquares != squares) continue;
        if (rule.chanceRange != 0 && cl::Random(rule.chanceRange) >= kChance) continue;
        AddObject(s.MazeGrid, s.MazeItems, s.ItemCount, x, y, Item, rule.firstKind, rule.kindCount);
        return;
    }
}

// One sweep over the inner cells, x then y, calling place(x, y) for each
// cell that is Road when the sweep reaches it. False when there was none:
// further sweeps could never place anything.
template <class Place>
bool SweepRoadCells(MazeState& s, Place place) {
    bool anyRoad = false;
    for (int x = 2; x <= s.MazeSize - 1; ++x)
        for (int y = 2; y <= s.MazeSize - 1; ++y) {
            if (s.MazeGrid[x][y] != Road) continue;
            anyRoad = true;
            place(x, y);
        }
    return anyRoad;
}

// One full maze up to its animals; false when it has to be given up.
bool BuildMaze(MazeState& s) {
    const int n = s.MazeSize;
    ClearMaze(s);
    DrawFrame(s.MazeGrid, n);
    PlaceRandomBricks(s.MazeGrid, n);
    CleanUpWalls(s.MazeGrid, n);
    if (!ConnectToStart(s.MazeGrid, n)) return false;
    MarkEnterAndExit(s.MazeGrid, n);
    return PlaceDoors(s.MazeGrid, n) && PlaceItems(s) && PlaceAnimals(s);
}

void StartLevel(MazeState& s, bool hiddenMode, int viewWidth, int viewHeight) {
    s.MazeVisible = true;
    s.LevelSeconds = 0;
    s.HasTorch = false;
    s.TimerPaused = false;
    // The hidden mark goes on every cell, also those beyond the maze.
    if (hiddenMode)
        for (int x = 1; x < GridSide; ++x)
            for (int y = 1; y < GridSide; ++y) s.MazeGrid[x][y] += HiddenMark;
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y) s.MazeGrid[x][y] %= HiddenMark;
    s.ViewLeft = 1;
    s.ViewRight = viewWidth / CellPixels;
    s.ViewTop = 1;
    s.ViewBottom = viewHeight / CellPixels;
}

}  // namespace

int32_t MazeSizeOfLevel(int level) { return 11 + 6 * (level - 1); }
int32_t MazeLevel(int32_t mazeSize) { return mazeSize / 6; }
bool IsHiddenMazeMode(const cl::String& mazeMode) { return mazeMode == "HIDDEN"; }

// Integers, so that no rounding of 0.04 * n * n can ask for one more.
int MinimumDoors(int n) { return CeilHundredths(2 * n * n); }
int MinimumItems(int n) { return CeilHundredths(4 * n * n); }
int MinimumAnimals(int n) { return CeilHundredths(n * n - 200); }

void ClearMaze(MazeState& s) {
    s.MazeGrid = {};
    s.MazeItems = {};
    s.MazeAnimals = {};
    s.ItemCount = 0;
    s.AnimalCount = 0;
}

void DrawFrame(MazeGridCells& g, int n) {
    for (int k = 1; k <= n; ++k) g[k][1] = g[k][n] = g[1][k] = g[n][k] = Brick;
}

void PlaceRandomBricks(MazeGridCells& g, int n) {
    for (int i = 0; i < (n - 2) * (n - 2); ++i) {
        const int x = 2 + cl::Random(n - 2);
        const int y = 2 + cl::Random(n - 2);
        if (cl::Random(1000) < 500) g[x][y] = Brick;
    }
}

void CleanUpWalls(MazeGridCells& g, int n) { WallCleanUp(g, n).RunUntilSound(); }

bool ConnectToStart(MazeGridCells& g, int n) {
    g[2][2] = ReachedMark;
    int unreached = CountInner(g, n, Road);
    unreached -= FloodFrom(g, 2, 2);
    while (unreached > 0) {
        Cell opened{};
        if (!OpenOneWall(g, n, opened)) return false;
        // The opened wall touches a reached cell, so it is reached at once.
        g[opened.x][opened.y] = ReachedMark;
        unreached -= FloodFrom(g, opened.x, opened.y);
    }
    return true;
}

void MarkEnterAndExit(MazeGridCells& g, int n) {
    for (int x = 2; x <= n - 1; ++x)
        for (int y = 2; y <= n - 1; ++y)
            if (g[x][y] == ReachedMark) g[x][y] = Road;
    g[2][2] = Enter;
    g[n - 1][n - 1] = Exit;
}

bool PlaceDoors(MazeGridCells& g, int n) {
    int doors = 0;
    while (doors < MinimumDoors(n)) {
        bool anyCorridor = false;
        for (int x = 2; x <= n - 1; ++x)
            for (int y = 2; y <= n - 1; ++y) {
                // Only a cell in a straight corridor draws for a door.
                if (g[x][y] != Road || !IsStraightCorridor(g, x, y)) continue;
                anyCorridor = true;
                if (cl::Random(1000) < kChance) {
                    g[x][y] = Door;
                    ++doors;
                }
            }
        // No corridor cell left: more sweeps would never reach the target.
        if (!anyCorridor) return false;
    }
    return true;
}

bool PlaceItems(MazeState& s) {
    s.ItemCount = 0;
    s.MazeItems = {};
    while (s.ItemCount < MinimumItems(s.MazeSize))
        if (!SweepRoadCells(s, [&s](int x, int y) { TryPlaceItem(s, x, y); })) return false;
    return true;
}

bool PlaceAnimals(MazeState& s) {
    s.AnimalCount = 0;
    s.MazeAnimals = {};
    do {
        const bool swept = SweepRoadCells(s, [&s](int x, int y) {
            if (cl::Random(10000) < kChance) AddObject(s.MazeGrid, s.MazeAnimals, s.AnimalCount, x, y, Animal, Hare, 4);
        });
        if (!swept) return false;
    } while (s.AnimalCount < MinimumAnimals(s.MazeSize));
    return true;
}

void GenerateMaze(MazeState& state, bool hiddenMode, int viewWidth, int viewHeight) {
    while (!BuildMaze(state)) {
    }
    StartLevel(state, hiddenMode, viewWidth, viewHeight);
}

}  // namespace wimbrel
