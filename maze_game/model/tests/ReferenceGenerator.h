// A plain maze generator for checking the real one: every rule is a scan of
// every window, the flood repeats whole sweeps until the count of reached
// cells stops changing, and each wall-opening sweep looks at every cell. It
// is slow on purpose and must build the same maze with the same draws.
#pragma once

#include "MazeModel.h"

namespace reference {

void CleanUpWalls(wimbrel::MazeGridCells& g, int n);
void GenerateMaze(wimbrel::MazeState& s, bool hiddenMode, int viewWidth, int viewHeight);

}  // namespace reference
