// The end of the game: the small window with "GAME OVER" and the table of
// the fifteen best results, into which the player's result is merged and
// which is stored again in "Wimbrel.hrs".
#pragma once

#include "Runtime.h"

namespace wimbrel {

// Happens once; later calls do nothing. From then on no key, click or tick
// acts on the game. A damaged line of the file is reported and counted as
// its default row; a file that cannot be read or rewritten is reported
// (the run time's error box) and the table is not shown.
void ShowGameOver();

}  // namespace wimbrel
