/*
 * Checks level setup, board layout, the timing score, the statistics text, the clock and the end
 * of a level against the model functions, each test working on the GameTest fixture's state s and
 * its fake host. SetUpLevel runs once per played level and seeds the random source before
 * SetupLevel, so the same seed repeats a board. TimeResult and the other parameter structs print
 * by name, so each case gets a readable test name. The LevelEnd helper strips backgrounds so that
 * one pass clears the last of them. The tests then follow what CheckLevelComplete, RunCascade and
 * the bomb controls do at that moment, including the twentieth level's game over.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "Cascade.h"
#include "FakeHost.h"
#include "LevelProgress.h"
#include "Moves.h"

namespace {

using namespace trevast;
using trevasttest::GameTest;
using trevasttest::PatternColour;

class SetUpLevel : public GameTest, public ::testing::WithParamInterface<int> {
protected:
    // Seeding first makes SetupLevel repeatable; the board is returned by value so a later call on
    // the same fixture can be compared with it.
    BoardCells SetUpWithSeed(uint32_t seed) {
        cl::RandSeed(seed);
        s.CurrentLevel = GetParam();
        SetupLevel(s, host);
        return s.Board;
    }
};

TEST_P(SetUpLevel, ShapeSignsBackgroundAndNoReadyLine) {
    const BoardCells board = SetUpWithSeed(11);
    const LevelRow& row = LevelTable[GetParam()];
    EXPECT_EQ(s.BoardSize, 9 + row.SizeExtra);
    EXPECT_EQ(s.TilesLeft, ShapeCellCount(s));
    EXPECT_EQ(SignCount(s), row.QuestionSigns);
    // Walks the whole MaxBoardSize square, not just BoardSize, so cells beyond the level's square
    // must also hold 0.
    for (int x = 1; x <= MaxBoardSize; ++x)
        for (int y = 1; y <= MaxBoardSize; ++y) {
            const bool inSquare = x <= s.BoardSize && y <= s.BoardSize;
            if (inSquare && InShape(s, x, y)) {
                EXPECT_TRUE(HasBackground(board[x][y])) << x << "," << y;
                EXPECT_GE(ColourOf(board[x][y]), 1);
                EXPECT_LE(ColourOf(board[x][y]), row.Colours);
            } else {
                EXPECT_EQ(board[x][y], 0) << x << "," << y;
            }
        }
    // ScanLines runs on a copy so whatever it marks leaves s as it was for the checks below.
    TrevastState copy = s;
    EXPECT_FALSE(ScanLines(copy)) << "a ready-made line";
    EXPECT_EQ(s.LevelSeconds, 0);
    EXPECT_EQ(s.LevelStats, LevelStatistics{});
    EXPECT_FALSE(s.TimerPaused);
    EXPECT_EQ(host.Count("layout"), 1);
}

TEST_P(SetUpLevel, TheSameSeedGivesTheSameBoard) {
    const BoardCells first = SetUpWithSeed(2024);
    EXPECT_EQ(SetUpWithSeed(2024), first);
    EXPECT_NE(SetUpWithSeed(2025), first);
}

// One instance per level from 0 to PlayedLevels - 1, named Level0, Level1 and so on.
INSTANTIATE_TEST_SUITE_P(Levels, SetUpLevel, ::testing::Range(0, PlayedLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST(BoardLayout, FillsTheHeightBesideTheSidePanel) {
    // Every expected size equals (height - 2) div cells: 1022 div 12 = 85, 1022 div 9 = 113, 598
    // div 11 = 54, 1078 div 10 = 107. The side is 9 * 113 = 1017, top is (1024 - 1017) div 2 = 3,
    // and left centres the board in what the width leaves beside 134 pixels.
    EXPECT_EQ(LayOutBoard(1280, 1024, 12).cellSize, 85);
    const BoardGeometry g = LayOutBoard(1280, 1024, 9);
    EXPECT_EQ(g.cellSize, 113);
    EXPECT_EQ(g.side, 1017);
    EXPECT_EQ(g.top, 3);
    EXPECT_EQ(g.left, (1280 - 1017 - 134) / 2);
    // A short window: cells under 60 pixels.
    EXPECT_EQ(LayOutBoard(1024, 600, 11).cellSize, 54);
    EXPECT_EQ(LayOutBoard(1920, 1080, 10).cellSize, 107);
}

struct TimeCase {
    const char* name;
    int32_t seconds;
    int32_t bonusSeconds;
    int32_t scoreChange;
    int32_t bonusTime;
};
// Lets the test output show each case by its name instead of a byte dump.
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class TimeResult : public GameTest, public ::testing::WithParamInterface<TimeCase> {};

// The cases fit ten points a second against 180 seconds: Quick is 80 under, +800; Slow is 70 over,
// -700; a time piece's 60 seconds bring Slow to 10 over, -100; 180 scores nothing.
TEST_P(TimeResult, OnLevelZero) {
    s.Score = 50;
    s.LevelSeconds = GetParam().seconds;
    s.BonusSeconds = GetParam().bonusSeconds;
    ApplyTimeResult(s);
    EXPECT_EQ(s.Score, 50 + GetParam().scoreChange);
    EXPECT_EQ(s.LevelStats[BonusTime], GetParam().bonusTime);
}

INSTANTIATE_TEST_SUITE_P(Times, TimeResult,
                         ::testing::Values(TimeCase{"Quick", 100, 0, 800, 80}, TimeCase{"Slow", 250, 0, -700, 0},
                                           TimeCase{"SlowWithATimePiece", 250, 60, -100, 60},
                                           TimeCase{"OnPar", 180, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Statistics, TheBoxText) {
    LevelStatistics stats;
    // Each statistic gets its index plus one, so every line of the text shows which slot it reads.
    for (int i = 0; i < StatCount; ++i) stats[i] = i + 1;
    EXPECT_EQ(StatisticsText(stats),
              "Three in line destroyed: 1\n\rFour in line destroyed: 2\n\rFive in line destroyed: 3\n\r"
              "Six in line destroyed: 4\n\rRegular bomb used: 5\n\rNuclear bomb used: 6\n\r"
              "Color bomb used: 7\n\rTime spend: 8\n\rBonus time: 9\n\rQuestion asked: 10\n\r"
              "Question answered without hint(s): 11\n\r\n\rPress button to enter to the next level.");
}

TEST_F(GameTest, TheClockCountsUnlessPaused) {
    // 65 ticks make one minute and five seconds, which is also what the TimeSpent statistic holds.
    for (int i = 0; i < 65; ++i) ClockTick(s, host);
    EXPECT_EQ(host.events.back(), "time 1 m 5 s");
    EXPECT_EQ(s.LevelStats[TimeSpent], 65);
    s.TimerPaused = true;
    ClockTick(s, host);
    EXPECT_EQ(s.LevelSeconds, 65);
    EXPECT_EQ(ClockText(0), "0 m 0 s");
    EXPECT_EQ(ClockText(3599), "59 m 59 s");
}

class LevelEnd : public GameTest {
protected:
    // Every shape cell has lost its background but the ones given.
    void OnlyBackgroundAt(const std::vector<std::pair<int, int>>& cells) {
        // % 100 drops the hundreds, the background, and keeps the piece; adding 100 back restores
        // the background at the given cells only.
        for (int x = 1; x <= s.BoardSize; ++x)
            for (int y = 1; y <= s.BoardSize; ++y) s.Board[x][y] %= 100;
        for (const auto& [x, y] : cells) s.Board[x][y] += 100;
        const int n = s.BoardSize;
        // Two signs, 50 plus a colour with no background, sit low in the last column; TilesLeft
        // then counts only the cells still holding a background.
        s.Board[n][n] = 50 + PatternColour(n, n);
        s.Board[n][n - 1] = 50 + PatternColour(n, n - 1);
        s.TilesLeft = BackgroundCellCount(s);
    }
};

TEST_F(LevelEnd, ALevelWonInTheMiddleOfACascade) {
    // Colour 7 with background in rows 5 to 7 of column 2 is the only line and, after the strip,
    // the only background left, so clearing it wins level 0.
    for (int y = 5; y <= 7; ++y) s.Board[2][y] = 7;
    OnlyBackgroundAt({{2, 5}, {2, 6}, {2, 7}});
    s.LevelSeconds = 100;

    RunCascade(s, host, false);

    EXPECT_EQ(s.LevelsComplete, 1);
    EXPECT_EQ(s.CurrentLevel, 1);
    EXPECT_EQ(host.statisticsTexts.size(), 1u);
    EXPECT_NE(host.statisticsTexts[0].find("Three in line destroyed: 1\n\r"), cl::String::npos);
    EXPECT_NE(host.statisticsTexts[0].find("Bonus time: 80\n\r"), cl::String::npos);
    // 10 for the three-line plus 800 for finishing in 100 seconds, as in the Quick time case.
    EXPECT_EQ(s.Score, 10 + 800);
    EXPECT_EQ(host.EventsOf("background").size(), 1u);
    // The cascade went on on the new board, which holds no line.
    EXPECT_EQ(s.TilesLeft, 45);
    EXPECT_EQ(BackgroundCellCount(s), 45);
    EXPECT_FALSE(s.TimerPaused);
    EXPECT_FALSE(s.GameOver);
}

TEST_F(LevelEnd, TheTwentiethLevelEndsTheGame) {
    s.LevelsComplete = 19;
    UseLevel(19);
    OnlyBackgroundAt({});
    CheckLevelComplete(s, host);
    EXPECT_TRUE(s.GameOver);
    EXPECT_EQ(s.LevelsComplete, 20);
    std::vector<cl::String> order;
    for (const cl::String& e : host.events)
        if (e == "level end" || e == "game over" || e == "layout") order.push_back(e);
    // The game over follows the level end with no layout of a next level in between.
    EXPECT_EQ(order, (std::vector<cl::String>{"level end", "game over"}));
}

// A bomb that wins the last level: after the game over nothing is drawn and
// nothing acts.
TEST_F(LevelEnd, AGameOverThroughABombOnTheLastLevel) {
    s.LevelsComplete = 19;
    UseLevel(19);
    // A regular bomb, whose blast covers its cell and its four neighbours: exactly the five cells
    // left with background.
    s.Board[3][3] = 121;
    OnlyBackgroundAt({{3, 3}, {2, 3}, {4, 3}, {3, 2}, {3, 4}});
    PressOnBoard(s);
    ReleaseOnBoard(s, host, Px(3), Px(3));
    EXPECT_TRUE(s.GameOver);
    EXPECT_EQ(host.Count("game over"), 1);
    EXPECT_FALSE(host.drawnAfterGameOver);
    // From here on every control call and ResolveBoard must leave the event list as it is.
    const size_t events = host.events.size();
    PressOnBoard(s);
    ReleaseOnBoard(s, host, Px(5), Px(5));
    ClockTick(s, host);
    BuyBomb(s, host);
    UseBomb(s, host);
    CheckLevelComplete(s, host);
    EXPECT_FALSE(ResolveBoard(s, host, true));
    EXPECT_EQ(host.events.size(), events);
    EXPECT_TRUE(s.TimerPaused);
}

TEST_F(LevelEnd, ABoughtBombThatWinsTheLevelLeavesNoSelection) {
    s.BombsInStock = 1;
    OnlyBackgroundAt({{1, 1}, {2, 1}, {1, 2}});
    s.SelectedCell = {1, 1};  // outside the plus of the next level
    s.CellSelected = true;
    UseBomb(s, host);
    EXPECT_EQ(s.LevelsComplete, 1);
    EXPECT_FALSE(s.CellSelected);
    // rfind at position 0 checks that the last event starts with redraw.
    EXPECT_EQ(host.events.back().rfind("redraw", 0), 0u);
}

}  // namespace
