/*
 * Tests the high-score table end to end through scores::RecordResult. Each FileCase writes an
 * optional starting file in a fresh temporary folder, records one player, and compares the exact
 * bytes written, the damaged-line error and whether the player was listed. Expected lines are
 * built separately with snprintf, so the library's padding is checked against the C library's.
 * Further tests cover the memo lines, write failures with the in-place fallback, and a second
 * layout with other widths and defaults.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "HighScores.h"
#include "MazeScores.h"
#include "Runtime.h"

namespace {

using cl::String;
namespace fs = std::filesystem;

class TempFolder {
public:
    // Each folder name joins the process id and a counter, so test processes running side by side,
    // and several folders in one test, never collide.
    TempFolder() {
        static int counter = 0;
        path_ = fs::temp_directory_path() /
                ("wimbrel_scores_" + std::to_string(getpid()) + "_" + std::to_string(++counter));
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        // Owner permissions are restored before removal, so a test that made its file read-only
        // still gets cleaned up. Errors are ignored so the destructor never throws.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    String File(const String& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

void WriteBytes(const String& path, const String& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // An ASSERT in a void helper only returns from the helper; the test itself goes on, and its
    // later checks fail.
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

String ReadBytes(const String& path) {
    String content;
    // On a failed read this returns empty content, and the failure message names the path.
    EXPECT_TRUE(cl::ReadWholeFile(path, content)) << path;
    return content;
}

// A maze line as the C library formats it: a second opinion on the padders.
String Line(const char* name, int pr, int en, int dr, int level, int score) {
    char buffer[128];
    // %-20.20s pads or cuts the name to exactly 20 characters. The widths 4, 4, 4, 2 and 8 follow
    // the maze layout, and a number wider than its field is printed in full.
    std::snprintf(buffer, sizeof buffer, "%-20.20s%4d%4d%4d%2d%8d", name, pr, en, dr, level, score);
    return buffer;
}

// Default row k (1..15) holds 16 - k in every column but L.
String DefaultLine(int k) { return Line("Default player", 16 - k, 16 - k, 16 - k, 1, 16 - k); }

String Lines(const std::vector<String>& lines) {
    String text;
    // Every line ends in CR LF, the last one included, which is how the table file is expected to
    // be written.
    for (const String& line : lines) text += line + "\r\n";
    return text;
}

std::vector<String> DefaultLines(int first, int last) {
    std::vector<String> lines;
    for (int k = first; k <= last; ++k) lines.push_back(DefaultLine(k));
    return lines;
}

std::vector<String> operator+(std::vector<String> a, const std::vector<String>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Player {
    const char* name;
    int pr, en, dr, level, score;
};

scores::Row RowOf(const Player& p) { return wimbrel::MazePlayerRow(p.name, p.pr, p.en, p.dr, p.level, p.score); }

// One table-file scenario. `after` is the complete file expected afterwards, `listed` says whether
// the player made the fifteen rows, and damagedLineError is the message expected for a bad line,
// or empty.
struct FileCase {
    const char* what;
    std::optional<String> before;  // no value: no file
    Player player;
    String after;
    bool listed;
    String damagedLineError;
};

// Three players whose scores of 500, 300 and 100 rank above every default row, which score 15 down
// to 1.
const String kBob = Line("Bob", 9, 4, 7, 6, 500);
const String kCid = Line("Cid", 3, 3, 3, 3, 300);
const String kDan = Line("Dan", 1, 0, 2, 2, 100);

// The line with the characters from `at` on replaced by `field`.
String WithField(String line, size_t at, const String& field) { return line.replace(at, field.size(), field); }

// Lines already in order of their scores, 1700 down in steps of 100.
std::vector<String> Ranked(int from, int count) {
    std::vector<String> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(Line(("P" + std::to_string(from + i)).c_str(), i, i, i, 9, 1700 - 100 * (from + i)));
    return lines;
}

const FileCase kFileCases[] = {
    {"no file, no points: fifteen default rows, the player not listed",
     std::nullopt,
     {"Anna", 0, 0, 0, 1, 0},
     Lines(DefaultLines(1, 15)),
     false,
     ""},
    {"no file, one point: equal to the last row, not listed",
     std::nullopt,
     {"Anna", 1, 0, 0, 1, 1},
     Lines(DefaultLines(1, 15)),
     false,
     ""},
    {"no file, two points: fifteenth",
     std::nullopt,
     {"Anna", 2, 1, 0, 1, 2},
     Lines(DefaultLines(1, 14) + std::vector<String>{Line("Anna", 2, 1, 0, 1, 2)}),
     true,
     ""},
    {"a short file is completed with default rows; a tie is placed below",
     Lines({kBob, kCid, kDan}),
     {"Zoe", 5, 6, 7, 4, 300},
     Lines(std::vector<String>{kBob, kCid, Line("Zoe", 5, 6, 7, 4, 300), kDan} + DefaultLines(4, 14)),
     true,
     ""},
    {"a long name is cut to 20 characters",
     std::nullopt,
     {"Alexander the Great of Macedon", 12, 3, 4, 9, 5000},
     Lines(std::vector<String>{String("Alexander the Great ") + "  12   3   4 9    5000"} + DefaultLines(1, 14)),
     true,
     ""},
    {"an empty name is 20 blanks",
     std::nullopt,
     {"", 0, 0, 0, 2, 20},
     Lines(std::vector<String>{String(20, ' ') + "   0   0   0 2      20"} + DefaultLines(1, 14)),
     true,
     ""},
    {"control characters in a name become blanks",
     std::nullopt,
     {"Tab\tand\r\nline", 0, 0, 0, 2, 20},
     Lines(std::vector<String>{String("Tab and  line") + String(7, ' ') + "   0   0   0 2      20"} +
           DefaultLines(1, 14)),
     true,
     ""},
    {"a score wider than its field is written in full",
     std::nullopt,
     {"Max", 1, 2, 3, 9, 12345678},
     Lines(std::vector<String>{String("Max") + String(17, ' ') + "   1   2   3 912345678"} + DefaultLines(1, 14)),
     true,
     ""},
    {"lines after the fifteenth are ignored, a damaged one too",
     Lines(Ranked(0, 16) + std::vector<String>{"garbage"}),
     {"Anna", 0, 0, 0, 1, 0},
     Lines(Ranked(0, 15)),
     false,
     ""},
    {"a last line cut inside its score repeats the last character read",
     kBob + "\r\n" + Line("Eve", 3, 2, 1, 4, 90).substr(0, 41),
     {"Anna", 0, 0, 0, 1, 0},
     // The score field holds "      9" and then the repeated "9".
     Lines(std::vector<String>{kBob, Line("Eve", 3, 2, 1, 4, 99)} + DefaultLines(3, 15)),
     false,
     ""},
    {"a complete last line without a line end is read",
     kBob + "\r\n" + kCid,
     {"Anna", 0, 0, 0, 1, 0},
     Lines(std::vector<String>{kBob, kCid} + DefaultLines(3, 15)),
     false,
     ""},
    {"a last line cut inside the name is damaged: the name's last letter fills the numbers",
     kBob + "\r\nZed",
     {"Anna", 0, 0, 0, 1, 0},
     Lines(std::vector<String>{kBob} + DefaultLines(2, 15)),
     false,
     "'dddd' is not a valid integer value"},
    {"a damaged line counts as its default row and the rest is read",
     Lines({kBob, WithField(Line("Carl", 1, 1, 1, 1, 400), 20, "ab12"), kDan,
            WithField(Line("Dora", 1, 1, 1, 1, 50), 20, "  x1")}),
     {"Anna", 0, 0, 0, 1, 0},
     // The one bubble pass lifts Dan over the default row that took Carl's place.
     Lines(std::vector<String>{kBob, kDan, DefaultLine(2)} + DefaultLines(4, 15)),
     false,
     "'ab12' is not a valid integer value"},
};

// gtest prints a parameter through this, so a failure shows the case's description.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.what; }

class HighScoreFile : public testing::TestWithParam<FileCase> {};

TEST_P(HighScoreFile, WritesExactlyTheseBytes) {
    const FileCase& c = GetParam();
    TempFolder folder;
    const String path = folder.File(wimbrel::HighScoreFileName);
    // Without `before`, the table file does not exist when RecordResult runs.
    if (c.before) WriteBytes(path, *c.before);

    const scores::GameOverTable table = scores::RecordResult(path, wimbrel::MazeScoreLayout(), RowOf(c.player));

    EXPECT_EQ(table.failure, "");
    EXPECT_EQ(table.damagedLineError, c.damagedLineError);
    EXPECT_EQ(table.playerListed, c.listed);
    EXPECT_EQ(ReadBytes(path), c.after);
    // The table is written through a ".new" file beside it, and none may be left behind.
    EXPECT_FALSE(fs::exists(path + ".new"));
}

INSTANTIATE_TEST_SUITE_P(Files, HighScoreFile, testing::ValuesIn(kFileCases),
                         [](const testing::TestParamInfo<FileCase>& info) {
                             // Test names must be identifiers, so each case is named by its index
                             // rather than its description.
                             return "Case" + std::to_string(info.index);
                         });

// ---- the memo ---------------------------------------------------------------

const String kTitle = "             HIGH SCORES LIST              ";
// This must match the heading in MazeScoreLayout. It is 43 characters, like the title and the dash
// line.
const String kMazeHeading = "-- Name --------------Pr--En--Dr-L---Score-";

std::vector<String> MemoFor(const std::optional<String>& before, const Player& player) {
    TempFolder folder;
    const String path = folder.File("Wimbrel.hrs");
    if (before) WriteBytes(path, *before);
    // Only the memo lines are kept; the folder and its file are removed when the function returns.
    return scores::RecordResult(path, wimbrel::MazeScoreLayout(), RowOf(player)).memoLines;
}

TEST(HighScoreMemo, PlayerNotListedGetsTheDashesAndHisMarkedLine) {
    // Zero points cannot beat the last default row, which holds one. So below the fifteen rows the
    // memo adds a dash line and the player's own line, marked with " *".
    const std::vector<String> memo = MemoFor(std::nullopt, {"Anna", 1, 2, 3, 1, 0});
    const std::vector<String> expected = std::vector<String>{kTitle, kMazeHeading} + DefaultLines(1, 15) +
                                         std::vector<String>{String(43, '-'), Line("Anna", 1, 2, 3, 1, 0) + " *"};
    EXPECT_EQ(memo, expected);
}

TEST(HighScoreMemo, ListedPlayerIsMarkedAndNoOtherRow) {
    const std::vector<String> memo = MemoFor(Lines({kBob, kCid, kDan}), {"Zoe", 5, 6, 7, 4, 300});
    // Zoe ties Cid at 300 and is placed below him, and only her line carries the mark.
    const std::vector<String> expected =
        std::vector<String>{kTitle, kMazeHeading, kBob, kCid, Line("Zoe", 5, 6, 7, 4, 300) + " *", kDan} +
        DefaultLines(4, 14);
    EXPECT_EQ(memo, expected);
}

TEST(HighScoreMemo, FifteenthPlaceIsMarked) {
    const std::vector<String> memo = MemoFor(std::nullopt, {"Anna", 0, 0, 0, 1, 2});
    // Title, heading and fifteen rows. A score of 2 beats only the last default row, which drops
    // out.
    ASSERT_EQ(memo.size(), 17u);
    EXPECT_EQ(memo[16], Line("Anna", 0, 0, 0, 1, 2) + " *");
    for (size_t i = 2; i < 16; ++i) EXPECT_EQ(memo[i], DefaultLine(static_cast<int>(i) - 1));
}

// ---- failures -----------------------------------------------------------------

TEST(HighScoreFailure, AReadOnlyFileKeepsItsContentAndTheFailureIsReported) {
    TempFolder folder;
    const String path = folder.File("Wimbrel.hrs");
    const String before = Lines({kBob});
    WriteBytes(path, before);
    // Read-only for everyone, so neither a new file nor a rewrite in place can succeed.
    chmod(path.c_str(), 0444);

    const scores::GameOverTable table =
        scores::RecordResult(path, wimbrel::MazeScoreLayout(), RowOf({"Anna", 0, 0, 0, 3, 9000}));

    EXPECT_EQ(table.failure, "Cannot create file " + path);
    EXPECT_TRUE(table.rewriteFailed);
    // The old bytes must survive the failed write.
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_FALSE(fs::exists(path + ".new"));
}

TEST(HighScoreFailure, AMissingFolderIsReported) {
    TempFolder folder;
    // The folder named in the path does not exist, so the file cannot be created.
    const String path = folder.File("no such folder/Wimbrel.hrs");
    const scores::GameOverTable table =
        scores::RecordResult(path, wimbrel::MazeScoreLayout(), RowOf({"Anna", 0, 0, 0, 3, 9000}));
    EXPECT_EQ(table.failure, "Cannot create file " + path);
}

// Where no "<file>.new" can be made beside a writable table (here a folder
// holds that name), the table is rewritten in place instead of being lost.
TEST(HighScoreFile, WithoutRoomForANewFileTheTableIsRewrittenInPlace) {
    TempFolder folder;
    const String path = folder.File("Wimbrel.hrs");
    WriteBytes(path, Lines(Ranked(0, 20)));
    // A directory holding the new file's name makes that file impossible to create.
    fs::create_directory(path + ".new");
    const scores::GameOverTable table =
        scores::RecordResult(path, wimbrel::MazeScoreLayout(), RowOf({"Anna", 0, 0, 0, 1, 0}));
    EXPECT_EQ(table.failure, "");
    EXPECT_FALSE(table.rewriteFailed);
    // Even in place, the twenty lines are cut to fifteen, so no tail of the old file may remain.
    EXPECT_EQ(ReadBytes(path), Lines(Ranked(0, 15)));
}

TEST(HighScoreFile, ANewFileReplacesTheOldOneWhole) {
    TempFolder folder;
    const String path = folder.File("Wimbrel.hrs");
    WriteBytes(path, Lines(Ranked(0, 20)));
    ASSERT_EQ(scores::RecordResult(path, wimbrel::MazeScoreLayout(), RowOf({"Anna", 0, 0, 0, 1, 0})).failure, "");
    // The first write cuts the twenty ranked lines down to fifteen.
    EXPECT_EQ(ReadBytes(path), Lines(Ranked(0, 15)));
    // Written once more, the table reads back as it was.
    ASSERT_EQ(scores::RecordResult(path, wimbrel::MazeScoreLayout(), RowOf({"Anna", 0, 0, 0, 1, 0})).failure, "");
    EXPECT_EQ(ReadBytes(path), Lines(Ranked(0, 15)));
}

// ---- other columns: the three-in-line game's table ----------------------------

const scores::TableLayout kLevelsQuestionsScore{
    {{5, scores::DefaultValue::One}, {8, scores::DefaultValue::RowsBelow}, {8, scores::DefaultValue::RowsBelow}},
    2,
    "-- Name -------------Levels-Questions-Score-"};

String ThreeColumnLine(const char* name, int levels, int questions, int score) {
    char buffer[128];
    // Here the columns are 5, 8 and 8 wide after the same 20-character name.
    std::snprintf(buffer, sizeof buffer, "%-20.20s%5d%8d%8d", name, levels, questions, score);
    return buffer;
}

TEST(HighScoreColumns, AnotherLayoutUsesItsOwnWidthsAndDefaults) {
    TempFolder folder;
    const String path = folder.File("Trevast.hrs");
    const scores::GameOverTable table =
        scores::RecordResult(path, kLevelsQuestionsScore, scores::PlayerRow("Pupil", {5, 3, 120}));
    std::vector<String> expected = {ThreeColumnLine("Pupil", 5, 3, 120)};
    // With no file, the player takes first place and default rows 1..14 follow, with Levels at 1
    // because that column defaults to One.
    for (int k = 1; k <= 14; ++k) expected.push_back(ThreeColumnLine("Default player", 1, 16 - k, 16 - k));
    EXPECT_EQ(ReadBytes(path), Lines(expected));
    EXPECT_TRUE(table.playerListed);
    EXPECT_EQ(table.memoLines[1], "-- Name -------------Levels-Questions-Score-");
    // memoLines[0] is the title, so the player's row is the first ranked line, and it is marked.
    EXPECT_EQ(table.memoLines[2], ThreeColumnLine("Pupil", 5, 3, 120) + " *");
}

TEST(HighScoreColumns, ANegativeNumberStaysInsideItsFieldAndReadsBack) {
    const scores::Row row = scores::PlayerRow("Slow", {2, 0, -40});
    // "-40" is right-aligned in the 8-wide score field just like a positive number.
    EXPECT_EQ(scores::FormatLine(kLevelsQuestionsScore, row), "Slow                    2       0     -40");
    TempFolder folder;
    const String path = folder.File("Trevast.hrs");
    WriteBytes(path, Lines({scores::FormatLine(kLevelsQuestionsScore, row)}));
    // Reading starts from the default rows, so any row the file does not supply keeps its default.
    std::vector<scores::Row> rows = scores::DefaultRows(kLevelsQuestionsScore);
    const scores::ReadOutcome read = scores::ReadTableFile(path, kLevelsQuestionsScore, rows);
    EXPECT_EQ(read.damagedLineError, "");
    // The name reads back with its padding to 20 characters.
    EXPECT_EQ(rows[0].name, "Slow                ");
    EXPECT_EQ(rows[0].numbers, (std::vector<int32_t>{2, 0, -40}));
}

}  // namespace
