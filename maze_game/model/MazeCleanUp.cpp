#include "MazeCleanUp.h"

#include <bit>

namespace wimbrel {

namespace {

// Bits first..last.
uint64_t Rows(int first, int last) {
    if (last < first) return 0;
    const uint64_t upToLast = last >= 63 ? ~0ull : (1ull << (last + 1)) - 1;
    return upToLast & ~((1ull << first) - 1);
}

// In the masks below bit y stands for the window whose origin is row y;
// a cell in row y + k of the window is the column's mask shifted right by k,
// a cell in row y - 1 the mask shifted left by 1.

}  // namespace

WallCleanUp::WallCleanUp(MazeGridCells& grid, int n) : grid_(grid), n_(n) {
    for (int x = 1; x <= n_; ++x)
        for (int y = 1; y <= n_; ++y)
            if (grid_[x][y] == Brick) bricks_[x] |= 1ull << y;
}

void WallCleanUp::Set(int x, int y, uint8_t value) {
    grid_[x][y] = value;
    if (value == Brick)
        bricks_[x] |= 1ull << y;
    else
        bricks_[x] &= ~(1ull << y);
}

// For x = firstX..lastX: act on each window (x, y), y = firstY..lastY, that
// windows(x) marks, taking the marks afresh after every act.
template <class Windows, class Act>
void WallCleanUp::ScanColumns(int firstX, int lastX, int firstY, int lastY, Windows windows, Act act) {
    for (int x = firstX; x <= lastX; ++x) {
        int from = firstY;
        while (from <= lastY) {
            const uint64_t marked = windows(x) & Rows(from, lastY);
            if (marked == 0) break;
            const int y = std::countr_zero(marked);
            act(x, y);
            from = y + 1;
        }
    }
}

// A block of four equal cells loses one of them, drawn dy first, then dx.
void WallCleanUp::BreakUniformBlocks(MazeCellKind kind) {
    const MazeCellKind other = kind == Brick ? Road : Brick;
    ScanColumns(
        1, n_ - 1, 1, n_ - 1,
        [this, kind](int x) {
            const uint64_t both = kind == Brick ? Bricks(x) & Bricks(x + 1) : Roads(x) & Roads(x + 1);
            return both & (both >> 1);
        },
        [this, other](int x, int y) {
            const int dy = cl::Random(2);
            const int dx = cl::Random(2);
            Set(x + dx, y + dy, other);
        });
}

void WallCleanUp::RemoveSolidBlocks() { BreakUniformBlocks(Brick); }
void WallCleanUp::FillOpenBlocks() { BreakUniformBlocks(Road); }

void WallCleanUp::CloseFallingCorners() {
    ScanColumns(
        1, n_ - 1, 1, n_ - 1,
        [this](int x) { return Bricks(x) & (Bricks(x + 1) >> 1) & Roads(x + 1) & (Roads(x) >> 1); },
        [this](int x, int y) { Set(x + 1, y, Brick); });
}

void WallCleanUp::CloseRisingCorners() {
    ScanColumns(
        2, n_, 1, n_ - 1, [this](int x) { return Bricks(x) & (Bricks(x - 1) >> 1) & Roads(x - 1) & (Roads(x) >> 1); },
        [this](int x, int y) { Set(x - 1, y, Brick); });
}

// Only the windows whose cells would change are marked: the rules that set
// a value a cell already holds have nothing to do there.
void WallCleanUp::MatchSingleCells() {
    auto around = [](uint64_t self, uint64_t left, uint64_t right) { return (self << 1) & right & (self >> 1) & left; };
    ScanColumns(
        2, n_ - 1, 2, n_ - 1,
        [&, this](int x) {
            return (around(Bricks(x), Bricks(x - 1), Bricks(x + 1)) & Roads(x)) |
                   (around(Roads(x), Roads(x - 1), Roads(x + 1)) & Bricks(x));
        },
        [this](int x, int y) { Set(x, y, grid_[x][y - 1]); });
}

void WallCleanUp::MatchLyingPairs() {
    // Rows y and y + 2 of columns x..x+3, and row y + 1 of columns x and x+3.
    auto ring = [](uint64_t c0, uint64_t c1, uint64_t c2, uint64_t c3) {
        const uint64_t across = c0 & c1 & c2 & c3;
        return across & (across >> 2) & (c0 >> 1) & (c3 >> 1);
    };
    ScanColumns(
        1, n_ - 3, 1, n_ - 2,
        [&, this](int x) {
            const uint64_t pairNotBrick = (Roads(x + 1) | Roads(x + 2)) >> 1;
            const uint64_t pairNotRoad = (Bricks(x + 1) | Bricks(x + 2)) >> 1;
            return (ring(Bricks(x), Bricks(x + 1), Bricks(x + 2), Bricks(x + 3)) & pairNotBrick) |
                   (ring(Roads(x), Roads(x + 1), Roads(x + 2), Roads(x + 3)) & pairNotRoad);
        },
        [this](int x, int y) {
            const uint8_t value = grid_[x][y];
            Set(x + 1, y + 1, value);
            Set(x + 2, y + 1, value);
        });
}

void WallCleanUp::MatchStandingPairs() {
    // Rows y..y+3 of columns x and x+2, and rows y and y+3 of column x+1.
    auto ring = [](uint64_t c0, uint64_t c1, uint64_t c2) {
        const uint64_t sides = c0 & c2;
        const uint64_t two = sides & (sides >> 1);
        return two & (two >> 2) & c1 & (c1 >> 3);
    };
    ScanColumns(
        1, n_ - 2, 1, n_ - 3,
        [&, this](int x) {
            const uint64_t pairNotBrick = (Roads(x + 1) >> 1) | (Roads(x + 1) >> 2);
            const uint64_t pairNotRoad = (Bricks(x + 1) >> 1) | (Bricks(x + 1) >> 2);
            return (ring(Bricks(x), Bricks(x + 1), Bricks(x + 2)) & pairNotBrick) |
                   (ring(Roads(x), Roads(x + 1), Roads(x + 2)) & pairNotRoad);
        },
        [this](int x, int y) {
            const uint8_t value = grid_[x][y];
            Set(x + 1, y + 1, value);
            Set(x + 1, y + 2, value);
        });
}

void WallCleanUp::RedrawFrame() {
    for (int k = 1; k <= n_; ++k) {
        Set(k, 1, Brick);
        Set(k, n_, Brick);
        Set(1, k, Brick);
        Set(n_, k, Brick);
    }
}

int WallCleanUp::FaultCount() const {
    // A window is a fault when each of its diagonals holds one value.
    int faults = 0;
    for (int x = 1; x <= n_ - 1; ++x) {
        const uint64_t falling = ~(Bricks(x) ^ (Bricks(x + 1) >> 1));
        const uint64_t rising = ~(Bricks(x + 1) ^ (Bricks(x) >> 1));
        faults += std::popcount(falling & rising & Rows(1, n_ - 1));
    }
    return faults;
}

void WallCleanUp::RunPass() {
    RemoveSolidBlocks();
    FillOpenBlocks();
    CloseFallingCorners();
    CloseRisingCorners();
    MatchSingleCells();
    MatchLyingPairs();
    MatchStandingPairs();
    RedrawFrame();
}

void WallCleanUp::RunUntilSound() {
    do {
        RunPass();
    } while (FaultCount() != 0);
}

}  // namespace wimbrel
