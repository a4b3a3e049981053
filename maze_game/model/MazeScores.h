// The maze game's high-score columns and the player's row.
#pragma once

#include "HighScores.h"

namespace wimbrel {

// In the game's own folder.
extern const cl::String HighScoreFileName;  // "Wimbrel.hrs"

// Name, then Pr (items picked), En (animals beaten), Dr (doors opened),
// L (maze level) and Score: 42 characters a line.
const scores::TableLayout& MazeScoreLayout();

scores::Row MazePlayerRow(const cl::String& playerName, int32_t itemsPicked, int32_t animalsBeaten, int32_t doorsOpened,
                          int32_t mazeLevel, int32_t score);

}  // namespace wimbrel
