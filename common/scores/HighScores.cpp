#include "HighScores.h"

#include <cstdio>
#include <utility>

#include "PadLeft.h"

namespace scores {

const cl::String TitleHeading = "             HIGH SCORES LIST              ";
const cl::String DashLine(43, '-');
const cl::String DefaultName = "Default player      ";
const cl::String PlayerMark = " *";

namespace {

int32_t Score(const TableLayout& layout, const Row& row) { return row.numbers[layout.scoreColumn]; }

// Past the end of the file the field repeats `last`, the last character
// read on this line.
cl::String ReadField(cl::File& file, int width, char& last) {
    cl::String field;
    for (int i = 0; i < width; ++i) {
        if (!file.Eof()) last = static_cast<char>(file.ReadByte());
        field.push_back(last);
    }
    return field;
}

void SkipRestOfLine(cl::File& file) {
    while (!file.Eof())
        if (file.ReadByte() == '\n') return;
}

// The numbers of one line, or the run time's message for the first field
// that is not a number.
bool ConvertFields(const std::vector<cl::String>& fields, std::vector<int32_t>& numbers, cl::String& error) {
    numbers.clear();
    try {
        for (const cl::String& field : fields) numbers.push_back(cl::StrToInt(field));
    } catch (const cl::EConvertError& e) {
        error = e.Message();
        return false;
    }
    return true;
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
        for (int line = 1; !file.Eof(); ++line) {
            char last = ' ';
            Row read;
            read.name = ReadField(file, NameWidth, last);
            std::vector<cl::String> fields;
            for (const NumberColumn& column : layout.columns) fields.push_back(ReadField(file, column.width, last));
            if (line <= StoredRows) {
                cl::String error;
                if (ConvertFields(fields, read.numbers, error))
                    rows[line - 1] = read;
                else if (outcome.damagedLineError.empty())
                    outcome.damagedLineError = error;
            }
            SkipRestOfLine(file);
        }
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

namespace {

// The fifteen lines into an open file; false when a write failed.
bool WriteRows(cl::File& file, const TableLayout& layout, const std::vector<Row>& rows) {
    try {
        for (int r = 0; r < StoredRows; ++r) file.WriteLine(FormatLine(layout, rows[r]));
        file.Flush();
    } catch (const cl::EInOutError&) {
        file.Close();
        return false;
    }
    file.Close();
    return true;
}

// Where no new file can be made beside it, the table itself is rewritten.
cl::String RewriteInPlace(const cl::String& path, const TableLayout& layout, const std::vector<Row>& rows) {
    cl::File file;
    if (!file.OpenRewrite(path)) return "Cannot create file " + path;
    if (!WriteRows(file, layout, rows)) return "Write error on file " + path;
    return cl::String();
}

}  // namespace

cl::String WriteTableFile(const cl::String& path, const TableLayout& layout, const std::vector<Row>& rows) {
    const cl::String createError = "Cannot create file " + path;
    // A read-only table stays as it is, as it would for a direct rewrite.
    if (cl::FileExists(path) && !cl::CanOpenReadWrite(path)) return createError;
    const cl::String newPath = path + ".new";
    cl::File file;
    if (!file.OpenRewrite(newPath)) return RewriteInPlace(path, layout, rows);
    if (!WriteRows(file, layout, rows)) {
        cl::EraseFile(newPath);
        return "Write error on file " + path;
    }
    if (std::rename(cl::NativePath(newPath).c_str(), cl::NativePath(path).c_str()) != 0) {
        cl::EraseFile(newPath);
        return createError;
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
