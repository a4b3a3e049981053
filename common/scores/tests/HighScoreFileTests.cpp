#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "HighScores.h"
#include "TestKit.h"

namespace {

using cl::String;
namespace fs = std::filesystem;

// The maze game's columns: Pr, En, Dr, L, Score.
const scores::TableLayout kLayout{{{4, scores::DefaultValue::RowsBelow},
                                   {4, scores::DefaultValue::RowsBelow},
                                   {4, scores::DefaultValue::RowsBelow},
                                   {2, scores::DefaultValue::One},
                                   {8, scores::DefaultValue::RowsBelow}},
                                  4,
                                  "-- Name --------------Pr--En--Dr-L---Score-"};

const scores::Row kPlayer{scores::NameField("Anna"), {1, 2, 3, 4, 5}};

class TableFolder : public testing::Test {
protected:
    TableFolder() {
        folder_ = fs::temp_directory_path() / ("scores_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    ~TableFolder() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    String Table() const { return (folder_ / "Wimbrel.hrs").string(); }
    void Store(const String& bytes) const {
        std::FILE* f = std::fopen(Table().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    String Stored() const {
        String content;
        EXPECT_TRUE(cl::ReadWholeFile(Table(), content));
        return content;
    }
    std::vector<scores::Row> ReadBack(scores::ReadOutcome& outcome) const {
        std::vector<scores::Row> rows = scores::DefaultRows(kLayout);
        outcome = scores::ReadTableFile(Table(), kLayout, rows);
        rows.resize(scores::StoredRows);
        return rows;
    }

    fs::path folder_;
};

void ExpectSameRows(const std::vector<scores::Row>& read, const std::vector<scores::Row>& reported) {
    for (int r = 0; r < scores::StoredRows; ++r) {
        EXPECT_EQ(read[r].name, reported[r].name) << "row " << r;
        EXPECT_EQ(read[r].numbers, reported[r].numbers) << "row " << r;
    }
}

// A stored table whose rewrite once read back as other rows than those
// shown and merged.
struct RoundTripCase {
    const char* name;
    String bytes;
    bool damaged;  // the line counts as its default row, with the error box
};

void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.name; }

class RewriteReadsBack : public TableFolder, public testing::WithParamInterface<RoundTripCase> {};

TEST_P(RewriteReadsBack, AsTheRowsReported) {
    Store(GetParam().bytes);
    const scores::GameOverTable table = scores::RecordResult(Table(), kLayout, kPlayer);
    ASSERT_EQ(table.failure, "");
    EXPECT_EQ(!table.damagedLineError.empty(), GetParam().damaged) << table.damagedLineError;
    scores::ReadOutcome again;
    const std::vector<scores::Row> read = ReadBack(again);
    EXPECT_EQ(again.damagedLineError, "");
    ExpectSameRows(read, table.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RewriteReadsBack,
    testing::Values(
        // Eight hexadecimal characters are nine decimal digits: no number of an 8-wide column.
        RoundTripCase{"HexScoreWiderThanItsColumn", "Bert                  10  10  10 3$FFFFFFF\r\n", true},
        RoundTripCase{"HexScoreThatFits", "Bert                  10  10  10 3     $FF\r\n", false},
        RoundTripCase{"HexInANarrowColumn", "Bert                $FFF  10  10$F     300\r\n", false},
        RoundTripCase{"ControlBytesInTheName",
                      String("B\x01rt\tx\x1F\x7F\x81", 9) + String(11, ' ') + "  10  10  10 3     300\r\n", false},
        // A short line lets the name run on into the next line.
        RoundTripCase{"ShortLines", "Bert\r\nCora                   1   2   3 4     500\r\n", true},
        RoundTripCase{"EndsInsideTheScore", "Bert                  10  10  10 3   3", false}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return String(info.param.name); });

TEST_F(TableFolder, AHexScoreTooWideForItsColumnIsADamagedLine) {
    Store("Bert                  10  10  10 3$FFFFFFF\r\n");
    const scores::GameOverTable table = scores::RecordResult(Table(), kLayout, kPlayer);
    EXPECT_EQ(table.damagedLineError, "'$FFFFFFF' is not a valid integer value");
    EXPECT_EQ(table.rows[0].name, scores::DefaultName);
}

TEST_F(TableFolder, ControlBytesOfAStoredNameAreReadAsTheBlanksTheTableWrites) {
    Store("Be\trt\x01" + String(14, ' ') + "  10  10  10 3     300\r\n");
    std::vector<scores::Row> rows = scores::DefaultRows(kLayout);
    scores::ReadTableFile(Table(), kLayout, rows);
    EXPECT_EQ(rows[0].name, "Be rt               ");
}

// A huge file (no line end in its first gigabytes) costs no more than a
// table: fifteen lines of the name, every column at its widest number
// ("-2147483648") and CR LF.
TEST_F(TableFolder, AHugeTableIsReadNoFurtherThanATableGoes) {
    testkit::MakeHugeFile(Table(), uintmax_t{4} << 30, 'B');
    scores::GameOverTable table;
    const uint64_t read = testkit::BytesReadBy([&] { table = scores::RecordResult(Table(), kLayout, kPlayer); });
    EXPECT_EQ(read, uint64_t{scores::StoredRows} * (scores::NameWidth + 5 * 11 + 2));
    EXPECT_EQ(table.failure, "");
    EXPECT_EQ(fs::file_size(Table()), 15u * 44u);
}

TEST_F(TableFolder, AFullDiskIsReportedAndTheOldTableKept) {
    const String old = "Bert                  10  10  10 3     300\r\n";
    Store(old);
    scores::GameOverTable table;
    {
        testkit::FullDisk full;
        table = scores::RecordResult(Table(), kLayout, kPlayer);
    }
    EXPECT_EQ(table.failure, "Flush error on file " + Table());
    EXPECT_TRUE(table.rewriteFailed);
    EXPECT_EQ(Stored(), old);
    EXPECT_FALSE(fs::exists(Table() + ".new"));
}

// Rewritten in place (a folder where the new file would go: no new file
// can be made) the failure names the table just the same.
TEST_F(TableFolder, AFullDiskIsReportedWhenTheTableIsRewrittenInPlace) {
    Store("Bert                  10  10  10 3     300\r\n");
    fs::create_directory(Table() + ".new");
    scores::GameOverTable table;
    {
        testkit::FullDisk full;
        table = scores::RecordResult(Table(), kLayout, kPlayer);
    }
    EXPECT_EQ(table.failure, "Flush error on file " + Table());
}

// Trevast's columns: Levels, Questions, Score.
const scores::TableLayout kTrevastLayout{
    {{5, scores::DefaultValue::One}, {8, scores::DefaultValue::RowsBelow}, {8, scores::DefaultValue::RowsBelow}},
    2,
    "-- Name -------------Levels-Questions-Score-"};

// Where the disk runs full while the table is rewritten: the file keeps
// its old bytes, whichever way the rewrite takes and wherever the write
// stops.
struct FailedRewriteCase {
    const char* name;
    const scores::TableLayout* layout;
    int storedRows;         // rows of the old table: fewer than 15 makes the new table longer
    bool inPlace;           // no new file can be made beside the table
    double failAtFraction;  // of the new table's length: where the disk is full
};

void PrintTo(const FailedRewriteCase& c, std::ostream* out) { *out << c.name; }

class FailedRewrite : public TableFolder, public testing::WithParamInterface<FailedRewriteCase> {
protected:
    // Rows that all rank below the player, so that the new table differs
    // from the old one from its first byte.
    String OldTable(const scores::TableLayout& layout, int count) const {
        String bytes;
        for (int r = 0; r < count; ++r) {
            scores::Row row = scores::DefaultRows(layout)[r];
            row.name = scores::NameField("Bert " + cl::IntToStr(r));
            bytes += scores::FormatLine(layout, row) + "\r\n";
        }
        return bytes;
    }
};

TEST_P(FailedRewrite, LeavesTheOldBytes) {
    const FailedRewriteCase& c = GetParam();
    const String old = OldTable(*c.layout, c.storedRows);
    Store(old);
    if (c.inPlace) fs::create_directory(Table() + ".new");
    scores::Row player = scores::DefaultRows(*c.layout)[0];
    player.name = scores::NameField("Anna");
    player.numbers[c.layout->scoreColumn] = 9000;
    const size_t newLength = scores::StoredRows * (scores::FormatLine(*c.layout, player).size() + 2);
    scores::GameOverTable table;
    {
        testkit::FullDisk full(static_cast<size_t>(c.failAtFraction * static_cast<double>(newLength - 1)));
        table = scores::RecordResult(Table(), *c.layout, player);
    }
    EXPECT_TRUE(table.rewriteFailed);
    EXPECT_EQ(table.failure, "Flush error on file " + Table());
    EXPECT_EQ(Stored(), old);
    EXPECT_FALSE(fs::is_regular_file(Table() + ".new"));
}

const FailedRewriteCase kFailedRewrites[] = {
    {"WimbrelAtTheFirstByte", &kLayout, 15, false, 0.0},
    {"WimbrelInPlaceAtTheFirstByte", &kLayout, 15, true, 0.0},
    {"WimbrelInPlaceInTheMiddle", &kLayout, 15, true, 0.5},
    {"WimbrelInPlaceAtTheLastByteOfTheFlush", &kLayout, 15, true, 1.0},
    {"WimbrelInPlaceGrowingPastTheOldTable", &kLayout, 3, true, 0.5},
    {"TrevastAtTheFirstByte", &kTrevastLayout, 15, false, 0.0},
    {"TrevastInTheMiddle", &kTrevastLayout, 15, false, 0.5},
    {"TrevastInPlaceAtTheFirstByte", &kTrevastLayout, 15, true, 0.0},
    {"TrevastInPlaceInTheMiddle", &kTrevastLayout, 15, true, 0.5},
    {"TrevastInPlaceAtTheLastByteOfTheFlush", &kTrevastLayout, 15, true, 1.0},
    {"TrevastInPlaceGrowingPastTheOldTable", &kTrevastLayout, 3, true, 0.5},
};

INSTANTIATE_TEST_SUITE_P(Tables, FailedRewrite, testing::ValuesIn(kFailedRewrites),
                         [](const testing::TestParamInfo<FailedRewriteCase>& info) { return String(info.param.name); });

// A table that did not exist is not left half made either.
TEST_F(TableFolder, ARewriteInPlaceThatFailsLeavesNoNewTable) {
    fs::create_directory(Table() + ".new");
    scores::GameOverTable table;
    {
        testkit::FullDisk full(100);
        table = scores::RecordResult(Table(), kLayout, kPlayer);
    }
    EXPECT_TRUE(table.rewriteFailed);
    EXPECT_FALSE(fs::exists(Table()));
}

}  // namespace
