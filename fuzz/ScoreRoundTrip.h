// A game's high-score table read from arbitrary bytes, the player merged
// and the file rewritten: the rewritten file must read back, undamaged, as
// exactly the rows the game reported and showed.
#pragma once

#include "FuzzCheck.h"
#include "HighScores.h"

namespace fuzz {

inline void CheckScoreRoundTrip(const std::string& bytes, const std::string& fileName,
                                const scores::TableLayout& layout, const scores::Row& player) {
    const std::string path = StoreFile(fileName, bytes);
    const scores::GameOverTable table = scores::RecordResult(path, layout, player);
    Check(table.failure.empty(), "a table in a writable folder is rewritten");
    Check(table.rows.size() == scores::TableRows, "the merge keeps sixteen rows");
    Check(table.memoLines.size() == (table.playerListed ? 17u : 19u), "the memo holds the headings and the rows");

    std::string stored;
    Check(cl::ReadWholeFile(path, stored), "the rewritten table can be read");
    std::string expected;
    for (int r = 0; r < scores::StoredRows; ++r) expected += scores::FormatLine(layout, table.rows[r]) + "\r\n";
    Check(stored == expected, "the file holds the fifteen lines, each ended by CR LF");

    std::vector<scores::Row> again = scores::DefaultRows(layout);
    const scores::ReadOutcome outcome = scores::ReadTableFile(path, layout, again);
    Check(outcome.failure.empty() && outcome.damagedLineError.empty(), "the rewritten table is not damaged");
    for (int r = 0; r < scores::StoredRows; ++r) {
        Check(again[r].name == table.rows[r].name, "each name reads back");
        Check(again[r].numbers == table.rows[r].numbers, "each row's numbers read back");
    }
}

}  // namespace fuzz
