#include "HighScores.h"

#include <algorithm>
#include <utility>

#include "CodePage.h"
#include "PadLeft.h"

namespace scores {

const cl::String TitleHeading = "             HIGH SCORES LIST              ";
const cl::String DashLine(43, '-');
const cl::String DefaultName = "Default player      ";
const cl::String PlayerMark = " *";

namespace {

int32_t Score(const TableLayout& layout, const Row& row) { return row.numbers[layout.scoreColumn]; }

// The table's bytes, taken one character at a time as from a text file.
class TableText {
public:
    explicit TableText(cl::String bytes) : bytes_(std::move(bytes)) {}
    bool Ended() const { return at_ >= bytes_.size(); }
    char Next() { return bytes_[at_++]; }

private:
    cl::String bytes_;
    size_t at_ = 0;
};

// Past the end of the file the field repeats `last`, the last character
// read on this line.
cl::String ReadField(TableText& text, int width, char& last) {
    cl::String field;
    for (int i = 0; i < width; ++i) {
        if (!text.Ended()) last = text.Next();
        field.push_back(last);
    }
    return field;
}

void SkipRestOfLine(TableText& text) {
    while (!text.Ended())
        if (text.Next() == '\n') return;
}

// The decimal text of the widest int32, "-2147483648".
constexpr int WidestNumber = 11;

// The most the fifteen lines of a table can hold: a number wider than its
// column is written in full, so a line is at most the name, every column at
// the widest number, and CR LF. Beyond that no line of the table is left.
size_t MostTableBytes(const TableLayout& layout) {
    size_t line = NameWidth + 2;
    for (const NumberColumn& column : layout.columns) line += std::max(column.width, WidestNumber);
    return line * StoredRows;
}

// The numbers of one line, or the message for the first field that is not
// a number of its column. A number must also fit its column when the table
// is written again ("$FFFFFFF" is nine decimal digits in a column of eight),
// or the rewritten line would read back as other numbers.
bool ConvertFields(const TableLayout& layout, const std::vector<cl::String>& fields, std::vector<int32_t>& numbers,
                   cl::String& error) {
    numbers.clear();
    for (size_t c = 0; c < fields.size(); ++c) {
        const cl::NumberConversion n = cl::ConvertNumber(fields[c]);
        if (!n.Ok || static_cast<int>(cl::IntToStr(n.Value).size()) > layout.columns[c].width) {
            error = "'" + fields[c] + "' is not a valid integer value";
            return false;
        }
        numbers.push_back(n.Value);
    }
    return true;
}

// Up to fifteen lines, field by field by character counts. A name is kept
// as the table writes it (control characters blank), so that the rows read
// are the rows a rewrite stores.
void ReadTableText(cl::String bytes, const TableLayout& layout, std::vector<Row>& rows, ReadOutcome& outcome) {
    TableText text(std::move(bytes));
    for (int line = 1; line <= StoredRows && !text.Ended(); ++line) {
        char last = ' ';
        Row read;
        read.name = NameField(ReadField(text, NameWidth, last));
        std::vector<cl::String> fields;
        for (const NumberColumn& column : layout.columns) fields.push_back(ReadField(text, column.width, last));
        cl::String error;
        if (ConvertFields(layout, fields, read.numbers, error))
            rows[line - 1] = read;
        else if (outcome.damagedLineError.empty())
            outcome.damagedLineError = error;
        SkipRestOfLine(text);
    }
}

cl::String NumberField(int32_t n, int width) {
    if (n >= 0) return PadLeft(n, width);
    cl::String text = cl::IntToStr(n);
    return cl::String(width > static_cast<int>(text.size()) ? width - text.size() : 0, ' ') + text;
}

}  // namespace

std::vector<Row> DefaultRows(const TableLayout& layout) {
    std::vector<Row> rows(TableRows);
    for (int r = 0; r < TableRows; ++r) {
        rows[r].name = DefaultName;
        for (const NumberColumn& column : layout.columns)
            rows[r].numbers.push_back(column.byDefault == DefaultValue::One ? 1 : TableRows - 1 - r);
    }
    return rows;
}

cl::String NameField(const cl::String& name) {
    cl::String field = name.substr(0, NameWidth);
    field.resize(NameWidth, ' ');
    for (char& c : field)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    return field;
}

Row PlayerRow(const cl::String& playerName, std::vector<int32_t> numbers) {
    return {NameField(playerName), std::move(numbers)};
}

cl::String FormatLine(const TableLayout& layout, const Row& row) {
    cl::String line = NameField(row.name);
    for (size_t c = 0; c < layout.columns.size(); ++c) line += NumberField(row.numbers[c], layout.columns[c].width);
    return line;
}

ReadOutcome ReadTableFile(const cl::String& path, const TableLayout& layout, std::vector<Row>& rows) {
    ReadOutcome outcome;
    cl::File file;
    if (!file.OpenRead(path)) return outcome;
    try {
        ReadTableText(file.ReadAtMost(MostTableBytes(layout)), layout, rows, outcome);
    } catch (const cl::EInOutError& e) {
        outcome.failure = e.Message();
    }
    return outcome;
}

void PlacePlayer(const TableLayout& layout, std::vector<Row>& rows) {
    for (int r = TableRows - 1; r >= 1; --r)
        if (Score(layout, rows[r]) > Score(layout, rows[r - 1])) std::swap(rows[r], rows[r - 1]);
}

bool PlayerListed(const TableLayout& layout, const std::vector<Row>& rows, int32_t playerScore) {
    return Score(layout, rows[TableRows - 1]) != playerScore;
}

std::vector<cl::String> MemoLines(const TableLayout& layout, const std::vector<Row>& rows, const Row& player) {
    const int32_t playerScore = Score(layout, player);
    std::vector<cl::String> lines = {TitleHeading, layout.columnHeading};
    for (int r = 0; r < StoredRows; ++r) {
        cl::String line = FormatLine(layout, rows[r]);
        if (Score(layout, rows[r]) == playerScore && Score(layout, rows[r + 1]) < playerScore) line += PlayerMark;
        lines.push_back(line);
    }
    if (!PlayerListed(layout, rows, playerScore)) {
        lines.push_back(DashLine);
        lines.push_back(FormatLine(layout, player) + PlayerMark);
    }
    return lines;
}

cl::String WriteTableFile(const cl::String& path, const TableLayout& layout, const std::vector<Row>& rows) {
    cl::String table;
    for (int r = 0; r < StoredRows; ++r) table += FormatLine(layout, rows[r]) + "\r\n";
    try {
        if (!cl::ReplaceFile(path, table)) return "Cannot create file " + cl::PathAsText(path);
    } catch (const cl::EInOutError& e) {
        return e.Message();
    }
    return cl::String();
}

GameOverTable RecordResult(const cl::String& path, const TableLayout& layout, const Row& player) {
    GameOverTable table;
    table.rows = DefaultRows(layout);
    const ReadOutcome read = ReadTableFile(path, layout, table.rows);
    table.damagedLineError = read.damagedLineError;
    if (!read.failure.empty()) {
        table.failure = read.failure;
        return table;
    }
    table.rows[TableRows - 1] = player;
    PlacePlayer(layout, table.rows);
    table.playerListed = PlayerListed(layout, table.rows, Score(layout, player));
    table.memoLines = MemoLines(layout, table.rows, player);
    table.failure = WriteTableFile(path, layout, table.rows);
    table.rewriteFailed = !table.failure.empty();
    return table;
}

}  // namespace scores
