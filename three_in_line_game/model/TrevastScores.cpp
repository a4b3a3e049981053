/*
 * Defines the high-score table: three number columns after the name, and the player's row built
 * from levels, correct answers and score.
 */
#include "TrevastScores.h"

namespace trevast {

const cl::String HighScoreFileName = "Trevast.hrs";

const scores::TableLayout& TrevastScoreLayout() {
    using scores::DefaultValue;
    // A function-local static, built once on first call, so the returned reference stays valid.
    static const scores::TableLayout layout{
        {{5, DefaultValue::One}, {8, DefaultValue::RowsBelow}, {8, DefaultValue::RowsBelow}},
        2,
        "-- Name -------------Levels-Questions-Score-"};
    return layout;
}

scores::Row TrevastPlayerRow(const TrevastState& s) {
    return scores::PlayerRow(s.PlayerName, {s.LevelsComplete, s.CorrectAnswers, s.Score});
}

}  // namespace trevast
