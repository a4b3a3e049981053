/*
 * Works out the hero's view and movement over a MazeState. LayOutView and ScrollView place the
 * view window, CellCode turns grid values into drawing codes, ViewCodes fills the window, and
 * ReachFromHero floods outward from the hero over seen road. A click is then resolved by
 * TargetOfClick on that reach grid, SearchPath fills WalkPath by depth-first search, and LastStep
 * says where walking stops. RevealAroundHero strips hidden marks near the hero. Both the flood and
 * the search consider only cells inside the current view bounds.
 */
#include "MazeWalk.h"

#include <algorithm>

namespace wimbrel {

namespace {

// The whole grid array, 0..GridSide-1 on both axes.
bool InsideGrid(int x, int y) { return x >= 0 && x < GridSide && y >= 0 && y < GridSide; }

// The playable maze, 1..MazeSize; row and column 0 lie outside it.
bool InsideMaze(const MazeState& s, int x, int y) { return x >= 1 && x <= s.MazeSize && y >= 1 && y <= s.MazeSize; }

bool InsideView(const MazeState& s, int x, int y) {
    // View bounds are inclusive at both ends.
    return x >= s.ViewLeft && x <= s.ViewRight && y >= s.ViewTop && y <= s.ViewBottom;
}

int ObjectAt(const MazeObjectList& list, int32_t count, int x, int y) {
    // Lists are 1-based. The scan stops at count or at ListSize, whichever comes first, and
    // returns the first match.
    for (int i = 1; i <= count && i < ListSize; ++i)
        if (list[i].x == x && list[i].y == y) return i;
    return 0;
}

struct Step {
    int dx;
    int dy;
};

// The four neighbours in the order the flood of the view marks them.
constexpr Step kFloodOrder[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// The order in which the path search tries them.
constexpr Step kSearchOrder[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

using CellFlags = std::array<std::array<bool, GridSide>, GridSide>;

// The recursive search. A cell from which the search once failed is not
// tried again: whatever path leads to it later, the target cannot be
// reached from it either (the cells that blocked it then still block it).
// So the search finds the same first path without trying every detour.
class PathSearch {
public:
    // The search writes WalkPath, PathFound and PathLength straight into the state; both flag
    // grids start all false.
    PathSearch(MazeState& s, int targetX, int targetY) : s_(s), targetX_(targetX), targetY_(targetY) {}

    void Run() {
        // The hero's cell is marked as on the path so that no branch walks back through it.
        onPath_[s_.HeroX][s_.HeroY] = true;
        Find(s_.HeroX, s_.HeroY, 1);
    }

private:
    void Find(int x, int y, int depth) {
        // A squared distance of 1 means the cell is a 4-neighbour of the target; a diagonal gives
        // 2 and does not count.
        const int dx = x - targetX_, dy = y - targetY_;
        if (dx * dx + dy * dy == 1) {
            s_.PathFound = true;
            // WalkPath[depth] holds the current cell, so the target goes one place after it.
            // PathLength therefore counts the hero, the route and the target. Example: with the
            // hero next to the target, the path is entries 1 and 2 and its length is 2.
            s_.WalkPath[depth + 1] = {static_cast<uint8_t>(targetX_), static_cast<uint8_t>(targetY_), 0};
            s_.PathLength = depth + 1;
            return;
        }
        for (const Step& step : kSearchOrder) {
            // Once any branch has found the target, the remaining directions are skipped and every
            // caller unwinds without overwriting the path.
            if (s_.PathFound) break;
            const int nx = x + step.dx, ny = y + step.dy;
            if (!MayEnter(nx, ny, depth)) continue;
            s_.WalkPath[depth + 1] = {static_cast<uint8_t>(nx), static_cast<uint8_t>(ny), 0};
            onPath_[nx][ny] = true;
            Find(nx, ny, depth + 1);
            // Unmarking on the way back lets a different branch pass through this cell later.
            onPath_[nx][ny] = false;
        }
        if (!s_.PathFound) {
            // Clears the slot a failed branch wrote, so a dead end leaves no stale entry behind.
            s_.WalkPath[depth + 1] = {};
            failed_[x][y] = true;
        }
    }

    bool MayEnter(int x, int y, int depth) const {
        // The entry after the neighbour must still fit into the list.
        if (depth + 2 >= ListSize) return false;
        if (!InsideGrid(x, y) || !InsideView(s_, x, y)) return false;
        if (onPath_[x][y] || failed_[x][y]) return false;
        const uint8_t value = s_.MazeGrid[x][y];
        // Exact equality shuts out hidden cells, whose value carries the mark, as well as doors,
        // items and animals. The target itself is never entered, only reached beside.
        return value == Road || value == Enter;
    }

    MazeState& s_;
    const int targetX_;
    const int targetY_;
    CellFlags onPath_{};
    CellFlags failed_{};
};

}  // namespace

// ---- the view on the form ----------------------------------------------------

ViewBounds LayOutView(int formWidth, int clientHeight, int mazeSize) {
    const int roomWidth = formWidth - SidePanelWidth;
    const int roomHeight = clientHeight - 2;
    const int most = std::min(mazeSize, MaxViewCells);
    // Integer division drops partial cells. The clamp keeps the count from going negative when the
    // form is narrower than the panel.
    const int columns = std::clamp(roomWidth / CellPixels, 0, most);
    const int rows = std::clamp(roomHeight / CellPixels, 0, most);
    const int width = columns * CellPixels;
    const int height = rows * CellPixels;
    // The leftover pixels are split between both sides to centre the view.
    return {(roomWidth - width) / 2, (roomHeight - height) / 2, width, height};
}

// Inclusive bounds give right - left + 1 cells; the clamp keeps that count inside the working
// arrays.
int ViewColumns(const MazeState& s) { return std::clamp(s.ViewRight - s.ViewLeft + 1, 0, MaxViewCells); }
int ViewRows(const MazeState& s) { return std::clamp(s.ViewBottom - s.ViewTop + 1, 0, MaxViewCells); }

void ScrollView(MazeState& s, int columns, int rows) {
    // Each test keeps one cell between the hero and that edge, then moves the opposite edge to
    // keep the size. Example: a view of 5..14 with the hero at 5 becomes 4..13; with the hero at
    // 14 it becomes 6..15.
    if (s.HeroX - 1 < s.ViewLeft) {
        s.ViewLeft = s.HeroX - 1;
        s.ViewRight = columns + s.ViewLeft - 1;
    }
    if (s.HeroY - 1 < s.ViewTop) {
        s.ViewTop = s.HeroY - 1;
        s.ViewBottom = rows + s.ViewTop - 1;
    }
    // These run after the left and top rules, so they decide when the view is too small for both
    // margins.
    if (s.HeroX + 1 > s.ViewRight) {
        s.ViewRight = s.HeroX + 1;
        s.ViewLeft = s.ViewRight - columns + 1;
    }
    if (s.HeroY + 1 > s.ViewBottom) {
        s.ViewBottom = s.HeroY + 1;
        s.ViewTop = s.ViewBottom - rows + 1;
    }
}

// ---- drawing codes ----------------------------------------------------------------

int ItemAt(const MazeState& s, int x, int y) { return ObjectAt(s.MazeItems, s.ItemCount, x, y); }
int AnimalAt(const MazeState& s, int x, int y) { return ObjectAt(s.MazeAnimals, s.AnimalCount, x, y); }

uint8_t CellCode(const MazeState& s, int x, int y) {
    if (!InsideMaze(s, x, y)) return OutsideCode;
    const uint8_t value = s.MazeGrid[x][y];
    // Only an exact Item or Animal value is translated, using the kind from the list entry at that
    // cell. Hidden cells, and cells where animals met, keep their raw value.
    if (value == Item) return static_cast<uint8_t>(ItemCodeBase + s.MazeItems[ItemAt(s, x, y)].kind);
    if (value == Animal) return static_cast<uint8_t>(AnimalCodeBase + s.MazeAnimals[AnimalAt(s, x, y)].kind);
    return value;
}

void ClearAnimalMeetings(MazeState& s) {
    for (int x = 1; x <= s.MazeSize; ++x)
        for (int y = 1; y <= s.MazeSize; ++y) {
            uint8_t& cell = s.MazeGrid[x][y];
            // Subtracting only the visible part keeps the hidden mark. Two animals on an unseen
            // cell read HiddenMark + 2 * Animal and become HiddenMark, which reads as Road once
            // revealed.
            if (cell % HiddenMark > Animal) cell = static_cast<uint8_t>(cell - cell % HiddenMark);
        }
}

ViewCodeGrid ViewCodes(const MazeState& s) {
    ViewCodeGrid codes{};
    const int columns = ViewColumns(s), rows = ViewRows(s);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) codes[c][r] = CellCode(s, s.ViewLeft + c, s.ViewTop + r);
    const int heroColumn = s.HeroX - s.ViewLeft, heroRow = s.HeroY - s.ViewTop;
    // The hero is drawn only when his cell lies inside the window.
    if (heroColumn >= 0 && heroColumn < columns && heroRow >= 0 && heroRow < rows)
        codes[heroColumn][heroRow] = HeroCode;
    return codes;
}

// ---- what a click reaches --------------------------------------------------------

ReachGrid ReachFromHero(const MazeState& s) {
    ReachGrid reach{};
    const int columns = ViewColumns(s), rows = ViewRows(s);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            const uint8_t code = CellCode(s, s.ViewLeft + c, s.ViewTop + r);
            // Enter becomes Road because its value equals ReachedCode. Left as it is, an unreached
            // start cell would pass for reached and seed the flood.
            reach[c + 1][r + 1] = code == Enter ? uint8_t{Road} : code;
        }
    const int heroColumn = s.HeroX - s.ViewLeft, heroRow = s.HeroY - s.ViewTop;
    // With the hero outside the window nothing is reached, and the grid holds only drawing codes.
    if (heroColumn < 0 || heroColumn >= columns || heroRow < 0 || heroRow >= rows) return reach;
    reach[heroColumn + 1][heroRow + 1] = ReachedCode;

    bool marked = true;
    // Passes repeat until one marks nothing new. The margin never gets marked, because the bounds
    // check keeps the flood inside 1..columns and 1..rows.
    while (marked) {
        marked = false;
        for (int c = 1; c <= columns; ++c)
            for (int r = 1; r <= rows; ++r) {
                if (reach[c][r] != ReachedCode) continue;
                for (const Step& step : kFloodOrder) {
                    const int nc = c + step.dx, nr = r + step.dy;
                    // Only plain seen Road spreads the flood; hidden cells, doors, items, animals
                    // and exits stop it.
                    if (nc < 1 || nc > columns || nr < 1 || nr > rows || reach[nc][nr] != Road) continue;
                    reach[nc][nr] = ReachedCode;
                    marked = true;
                }
            }
    }
    return reach;
}

ClickTarget TargetOfClick(const MazeState& s, const ReachGrid& reach, int column, int row) {
    if (column < 0 || column >= ViewColumns(s) || row < 0 || row >= ViewRows(s)) return {};
    const int x = column + s.ViewLeft, y = row + s.ViewTop;
    // The margin shifts view coordinates by one in the reach grid.
    const uint8_t code = reach[column + 1][row + 1];
    if (code == ReachedCode) {
        if (x == s.HeroX && y == s.HeroY) return {};
        return {ClickKind::Walk, x, y};
    }
    ClickKind kind = ClickKind::Nothing;
    if (code == Exit)
        kind = ClickKind::Exit;
    else if (code == Door)
        kind = ClickKind::Door;
    else if (code >= ItemCodeBase && code < ItemCodeBase + 10)
        kind = ClickKind::Item;
    else if (code >= AnimalCodeBase && code < AnimalCodeBase + 10)
        kind = ClickKind::Animal;
    if (kind == ClickKind::Nothing) return {};
    for (const Step& step : kFloodOrder)
        if (reach[column + 1 + step.dx][row + 1 + step.dy] == ReachedCode) return {kind, x, y};
    return {};
}

int StepTime(ClickKind kind) { return kind == ClickKind::Walk ? 33 : 100; }

// ---- the path ---------------------------------------------------------------------

void SearchPath(MazeState& s, int targetX, int targetY) {
    // Clearing first leaves no entry from an earlier path beyond the new one.
    for (int i = 1; i <= 200; ++i) s.WalkPath[i] = {};
    s.WalkPath[1] = {static_cast<uint8_t>(s.HeroX), static_cast<uint8_t>(s.HeroY), 0};
    s.PathFound = false;
    s.PathLength = 0;
    // When no path exists, PathFound stays false and PathLength stays 0.
    PathSearch(s, targetX, targetY).Run();
}

int LastStep(const MazeState& s, ClickKind kind) {
    const bool stopsBefore = kind == ClickKind::Door || kind == ClickKind::Animal;
    // For a door or an animal the hero stops one cell short; OpenDoor and BeatAnimal then put him
    // on the target.
    return stopsBefore ? s.PathLength - 1 : s.PathLength;
}

// ---- seeing -----------------------------------------------------------------------

void RevealAroundHero(MazeState& s) {
    // A radius of 1 uncovers a 3 x 3 square and 2 a 5 x 5 square, centred on the hero.
    const int reach = s.HasTorch ? 2 : 1;
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy) {
            const int x = s.HeroX + dx, y = s.HeroY + dy;
            if (x < 1 || x > 60 || y < 1 || y > 60) continue;
            // The modulo removes the hidden mark and leaves already seen cells unchanged.
            s.MazeGrid[x][y] %= HiddenMark;
        }
}

}  // namespace wimbrel
