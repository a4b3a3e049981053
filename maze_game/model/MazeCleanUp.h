// The wall clean-up of the maze generator: rules over small windows of the
// grid that run pass after pass until no 2 x 2 window is solid brick, open
// road or a checkerboard.
//
// A pass can repeat thousands of times on the largest maze while it changes
// only a few cells, so the rules do not look at windows one by one. Each
// column of the grid is also held as a 64-bit mask of its bricks (bit y =
// row y), and a rule finds every window of a column that it would change
// with a few bit operations. It acts on the first of them and then looks
// again from the next window of that column, so each window still sees the
// changes made before it: the result and the order of the draws are those
// of a scan of every window, x (outer) then y (inner), both ascending.
#pragma once

#include <array>
#include <cstdint>

#include "MazeModel.h"

namespace wimbrel {

class WallCleanUp {
public:
    // Works in place on the cells 1..n of grid, which hold Road and Brick.
    WallCleanUp(MazeGridCells& grid, int n);

    // The rules of one pass, in the order a pass runs them.
    void RemoveSolidBlocks();    // all four Brick: one of them, drawn, becomes Road
    void FillOpenBlocks();       // all four Road: one of them, drawn, becomes Brick
    void CloseFallingCorners();  // Brick at (x,y),(x+1,y+1), Road across: (x+1,y) Brick
    void CloseRisingCorners();   // Brick at (x,y),(x-1,y+1), Road across: (x-1,y) Brick
    void MatchSingleCells();     // a cell takes the value of its four neighbours when they agree
    void MatchLyingPairs();      // a 2 x 1 pair takes the value of its ten neighbours when they agree
    void MatchStandingPairs();   // a 1 x 2 pair likewise
    void RedrawFrame();

    // The 2 x 2 windows (origins 1..n-1) that are all Brick, all Road or a
    // checkerboard.
    int FaultCount() const;

    void RunPass();
    // Passes until FaultCount is 0.
    void RunUntilSound();

private:
    template <class Windows, class Act>
    void ScanColumns(int firstX, int lastX, int firstY, int lastY, Windows windows, Act act);
    void BreakUniformBlocks(MazeCellKind kind);
    void Set(int x, int y, uint8_t value);
    uint64_t Bricks(int x) const { return bricks_[x]; }
    uint64_t Roads(int x) const { return ~bricks_[x]; }

    MazeGridCells& grid_;
    int n_;
    std::array<uint64_t, GridSide + 1> bricks_{};  // bit y of bricks_[x]: cell (x,y) is Brick
};

}  // namespace wimbrel
