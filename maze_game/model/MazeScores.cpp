/*
 * Defines the maze game's high-score table: five number columns after the name, with their widths,
 * default values and the heading line, which scores::RecordResult uses to read, rank and write the
 * file. MazePlayerRow packs one player's results in the layout's column order.
 */
#include "MazeScores.h"

namespace wimbrel {

const cl::String HighScoreFileName = "Wimbrel.hrs";

const scores::TableLayout& MazeScoreLayout() {
    using scores::DefaultValue;
    // The layout is built once, on the first call, and every caller shares the same reference. The
    // widths 4 + 4 + 4 + 2 + 8 after the 20-character name make the 42-character line.
    static const scores::TableLayout layout{{{4, DefaultValue::RowsBelow},
                                             {4, DefaultValue::RowsBelow},
                                             {4, DefaultValue::RowsBelow},
                                             {2, DefaultValue::One},
                                             {8, DefaultValue::RowsBelow}},
                                            4,
                                            "-- Name --------------Pr--En--Dr-L---Score-"};
    return layout;
}

scores::Row MazePlayerRow(const cl::String& playerName, int32_t itemsPicked, int32_t animalsBeaten, int32_t doorsOpened,
                          int32_t mazeLevel, int32_t score) {
    return scores::PlayerRow(playerName, {itemsPicked, animalsBeaten, doorsOpened, mazeLevel, score});
}

}  // namespace wimbrel
