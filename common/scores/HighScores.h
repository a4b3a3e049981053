// A game's high-score table: fifteen fixed-width text lines, each a name of
// 20 characters followed by right-aligned numbers, kept in a file in the
// game's folder. Each game describes its number columns in a TableLayout;
// reading, merging the player's result, rewriting the file and the lines
// shown in the memo are the same for every game.
//
// Rows are numbered from 0 here: rows[0..14] are the stored table and
// rows[15] takes the player's result before it is merged.
//
// Nothing here shows a window. RecordResult returns the texts the caller
// shows in its error boxes:
//   damagedLineError  a line held a field that is not a number. That line
//                     counted as its default row and the table went on; show
//                     the text in the error box, then the table as usual.
//   failure           the file could not be read or rewritten. The file
//                     keeps its old content; show the text in the error box
//                     and not the table's rows (after a failed rewrite, the
//                     memo with its two heading lines shows first).
#pragma once

#include <cstdint>
#include <vector>

#include "Runtime.h"

namespace scores {

constexpr int NameWidth = 20;
constexpr int StoredRows = 15;
constexpr int TableRows = 16;  // the stored rows and the player's

// What default row r (0..15) holds in a number column.
enum class DefaultValue {
    One,       // 1
    RowsBelow  // 15 - r: 15 down to 0
};

struct NumberColumn {
    int width;  // characters in the file; the number is padded to it
    DefaultValue byDefault;
};

struct TableLayout {
    std::vector<NumberColumn> columns;  // after the name, in line order
    size_t scoreColumn;                 // orders the table and finds the player
    cl::String columnHeading;           // the memo's second heading line
};

struct Row {
    cl::String name;               // 20 characters
    std::vector<int32_t> numbers;  // one per column of the layout
};

// "             HIGH SCORES LIST              ": the memo's first line.
extern const cl::String TitleHeading;
// 43 dashes: above the line of a player who is not listed.
extern const cl::String DashLine;
extern const cl::String DefaultName;  // "Default player" padded to 20
extern const cl::String PlayerMark;   // " *", after the player's line in the memo

std::vector<Row> DefaultRows(const TableLayout& layout);

// A name as a row holds it: cut to 20 characters, padded with blanks, and
// every control character (below 32) a blank, so that no name can break the
// fixed-width lines.
cl::String NameField(const cl::String& name);

// The player's row: his name as a NameField and his numbers in column order.
Row PlayerRow(const cl::String& playerName, std::vector<int32_t> numbers);

// Name + each number padded to its column's width; a wider number is
// written in full and shifts the line. A negative number is right-aligned
// within its width (sign included) so that the line can be read back.
cl::String FormatLine(const TableLayout& layout, const Row& row);

// Reads up to 15 rows over `rows` (which holds the defaults): each line
// field by field, by character counts. Where the file ends inside a field,
// the field is filled with the last character read on that line (a blank
// before any). Nothing after the 15th line is read, nor more bytes than
// fifteen lines of the table can hold, so a huge file costs no more than a
// table. A name is read as a NameField, and a number that would not fit its
// column when written again makes its line damaged, so that a rewrite
// stores exactly the rows read. A missing file leaves the rows as they are.
struct ReadOutcome {
    cl::String damagedLineError;  // first line with a field that is not a number
    cl::String failure;           // a read error: the rows are not to be used
};
ReadOutcome ReadTableFile(const cl::String& path, const TableLayout& layout, std::vector<Row>& rows);

// One bubble pass from rows[15] up: a row rises over the row above when its
// score is strictly greater. The player stays below equal scores.
void PlacePlayer(const TableLayout& layout, std::vector<Row>& rows);

// After PlacePlayer: the player has left rows[15].
bool PlayerListed(const TableLayout& layout, const std::vector<Row>& rows, int32_t playerScore);

// The memo's lines: the two headings, rows 0..14 (" *" after the row whose
// score is the player's while the next row's is smaller), and for a player
// who is not listed the dash line and his own line with " *".
std::vector<cl::String> MemoLines(const TableLayout& layout, const std::vector<Row>& rows, const Row& player);

// Writes rows 0..14, one line each ended by CR LF, so that a failure at any
// point leaves the old table (cl::ReplaceFile): a new file renamed over the
// old one, or where no new file can be made in the folder (a table the pupil
// may change in a folder he may not), the table itself overwritten, its old
// bytes put back when a write fails. Writing, flushing and closing are all
// checked. Returns "" or the text of the failure (the run time's message,
// naming `path`).
cl::String WriteTableFile(const cl::String& path, const TableLayout& layout, const std::vector<Row>& rows);

struct GameOverTable {
    std::vector<Row> rows;  // the 16 rows after the merge
    bool playerListed = false;
    std::vector<cl::String> memoLines;
    cl::String damagedLineError;
    cl::String failure;
    bool rewriteFailed = false;  // the failure came after the table was read
};

// The whole game-over bookkeeping: default rows, the file's rows, the
// player's row merged, the file rewritten, the memo's lines.
GameOverTable RecordResult(const cl::String& path, const TableLayout& layout, const Row& player);

}  // namespace scores
