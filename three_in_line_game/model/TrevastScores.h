// The three-in-line game's high-score columns and the player's row.
#pragma once

#include "BoardModel.h"
#include "HighScores.h"

namespace trevast {

// In the game's own folder.
extern const cl::String HighScoreFileName;  // "Trevast.hrs"

// Name, then Levels, Questions and Score: 41 characters a line.
const scores::TableLayout& TrevastScoreLayout();

// The player's name, the levels completed, the questions answered in the
// whole game and the score.
scores::Row TrevastPlayerRow(const TrevastState& s);

}  // namespace trevast
