// The program from outside: its start-up, a DEMO question through the real
// controls, the exit and the game-over table with the bytes of
// "Trevast.hrs".
#include <gtest/gtest.h>

#include <QImage>
#include <sys/stat.h>

#include <cstdio>

#include "LevelProgress.h"
#include "Rules.h"
#include "TrevastFixture.h"

using namespace trevastfixture;
using namespace trevast;

namespace {

// Three arguments, one fewer than the fixture's DEMO start, end the program from the start-up
// itself: one box is answered with OK in advance, and the flag below stays set because the form's
// first show never ran.
TEST(StartUp, ThreeArgumentsEndTheProgramBeforeAnyWindow) {
    testkit::TempSuite suite;
    suite.MakeFolder("Trevast");
    testkit::AnswerNextBox(cl::IDOK);
    testkit::StartProgram(MainBlock, suite.Path("Trevast/Trevast.exe"), {"DEMO", "LCM", "NOSOUND"});
    const auto boxes = testkit::JournalOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Program termination");
    EXPECT_EQ(boxes[0].text, "This program is a part of the ZENTIVO software. It can not run by itself.");
    EXPECT_TRUE(testkit::ProgramEnded());
    EXPECT_TRUE(Game.FirstShow);  // never shown
}

class Started : public TrevastTest {};

// The "81" counter is the same one later compared with BackgroundCellCount, so on level 1 all 9 x
// 9 cells of the board (PaintBox1 is nine cells wide) start with background.
TEST_F(Started, TheFirstShowSetsUpTheGame) {
    StartGame();
    EXPECT_EQ(Form5->Caption(), "Three in line");
    EXPECT_EQ(cl::Application->Title, "Three in line");
    EXPECT_EQ(Form5->WindowState(), cl::wsMaximized);
    EXPECT_EQ(Form5->BorderStyle(), cl::bsNone);
    EXPECT_EQ(Form5->Label4->Caption(), "Level 1");
    EXPECT_EQ(Form5->Label5->Caption(), "Levels complete: 0");
    EXPECT_EQ(Form5->StaticText1->Caption(), "81");
    EXPECT_EQ(Form5->Label2->Caption(), "Available funds $0.00");
    EXPECT_EQ(Form5->TimeBox->Caption(), "0 m 00 s");
    EXPECT_TRUE(Form5->StaticText2->Visible());
    EXPECT_EQ(Form5->PaintBox1->Width(), Game.CellSize * 9);
    // The side controls are placed from the form's right edge, 70, 54 and 150 pixels in, so they
    // follow the maximised width.
    EXPECT_EQ(Form5->StaticText1->Left(), Form5->Width() - 70);
    EXPECT_EQ(Form5->FinishButton->Left(), Form5->Width() - 54);
    EXPECT_EQ(Form5->Image5->Width(), Form5->Width() - 150);
    EXPECT_TRUE(Game.PlayerName.empty());
}

// Calling FormShow again after a minimise and restore must not lay out a new level: an equal board
// and an unchanged count of random draws show that nothing was rebuilt or redrawn at random.
TEST_F(Started, ARestoreRebuildsNothing) {
    StartGame();
    const BoardCells board = Game.Board;
    const uint64_t draws = cl::RandomCallCount();
    cl::Application->Minimize();
    cl::Application->Restore();
    Form5->FormShow(Form5);
    EXPECT_EQ(Game.Board, board);
    EXPECT_EQ(cl::RandomCallCount(), draws);
    EXPECT_EQ(Form5->WindowState(), cl::wsMaximized);
}

// Each tick counts one second, so 65 ticks give 1 minute and 5 seconds.
TEST_F(Started, TheClockShowsMinutesAndSeconds) {
    StartGame();
    for (int i = 0; i < 65; ++i) testkit::Tick(&Form5->Timer1);
    EXPECT_EQ(Form5->TimeBox->Caption(), "1 m 5 s");
}

// In the DEMO mode a confirmed question starts no trainer (no "Process" entry) and draws no random
// numbers, yet it counts as asked and answered, with one minimise and one restore around it.
TEST_F(Started, ADemoQuestionMinimisesOnceAndDrawsNothing) {
    StartGame();
    LayPattern();
    Game.Board[3][3] += 50;  // a "?" of the pattern's colour: answered, it makes no line
    const uint64_t draws = cl::RandomCallCount();
    testkit::AnswerNextBox(cl::IDYES);
    ClickCell(3, 3);
    EXPECT_EQ(Kinds("MessageBox"),
              std::vector<String>{"Confirm|You have selected unknown element. You have to answer to a math "
                                  "question to continue. Ask question?"});
    EXPECT_EQ(Count("Minimize"), 1);
    EXPECT_EQ(Count("Restore"), 1);
    EXPECT_EQ(Count("Process"), 0);
    EXPECT_EQ(cl::RandomCallCount(), draws);
    // LayPattern set this cell to 100 + (3 + 2 * 3) % 4 + 1 = 102, and the "?" added 50. The
    // answer removes the 50 again, giving 102.
    EXPECT_EQ(Game.Board[3][3], 100 + (3 + 6) % 4 + 1);
    EXPECT_EQ(Game.Score, 1000);
    EXPECT_EQ(Form5->ScoreBox->Caption(), "1000");
    // The label shows funds at ten cents a unit, as the question tests show 254 as $25.40, so
    // $1.00 here means 10 units.
    EXPECT_EQ(Form5->Label2->Caption(), "Available funds $1.00");
    EXPECT_EQ(Form5->StaticText3->Caption(), "1");
    EXPECT_EQ(Game.LevelStats[QuestionsAsked], 1);
    EXPECT_EQ(Game.LevelStats[QuestionsAnswered], 1);
    EXPECT_FALSE(Game.CellSelected);
}

// With no funds, the first click on Label1 only warns. With 10 units, one bomb is bought and the
// funds drop to $0.00. The bomb is then used on the selected cell (5, 5) through Image3.
TEST_F(Started, BuyingAndUsingABombThroughTheSidePanel) {
    StartGame();
    LayPattern();
    testkit::AnswerNextBox(cl::IDOK);
    testkit::Click(Form5->Label1);
    EXPECT_EQ(Kinds("MessageBox").back().substr(0, 8), "Warning|");
    Game.Funds = 10;
    testkit::Click(Form5->Label1);
    EXPECT_EQ(Form5->StaticText2->Caption(), "1");
    EXPECT_EQ(Form5->Label2->Caption(), "Available funds $0.00");
    ClickCell(5, 5);
    testkit::Click(Form5->Image3);
    EXPECT_EQ(Form5->StaticText2->Caption(), "0");
    EXPECT_EQ(Game.LevelStats[RegularBombsUsed], 1);
    EXPECT_FALSE(Game.CellSelected);
    // Five cells lost their background, and the cascade that follows may clear more.
    EXPECT_EQ(Form5->StaticText1->Caption(), cl::IntToStr(BackgroundCellCount(Game)));
    // The cells that lose their background come off the counter: 81 - 5 = 76 at most.
    EXPECT_LE(BackgroundCellCount(Game), 76);
}

// The rules box is modal. The responder checks that the timer is paused while it is open and
// closes it with its OK button, and the pause ends once the box has closed.
TEST_F(Started, TheRulesBox) {
    StartGame();
    bool pausedWhileShown = false;
    testkit::OnNextModal([&](cl::TForm& box) {
        pausedWhileShown = Game.TimerPaused;
        EXPECT_EQ(box.Caption(), "The Rules");
        testkit::Click(static_cast<TDefBox&>(box).OKBtn);
    });
    testkit::Click(Form5->Rules);
    EXPECT_TRUE(pausedWhileShown);
    EXPECT_FALSE(Game.TimerPaused);
}

// ---- the game over and "Trevast.hrs" ---------------------------------------------

// A line as the C library formats it: a second opinion on the table's layout.
String Row(const String& name, int levels, int questions, int score) {
    // "%-20.20s" pads or cuts the name to exactly 20 characters, and the three numbers follow
    // right-aligned in fields of 5, 8 and 8, so each row is 41 characters and the 128-byte buffer
    // always holds it.
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%-20.20s%5d%8d%8d", name.c_str(), levels, questions, score);
    return buffer;
}

// The default table counts down: k = 1 gives 15 questions and score 15, and k = 14 gives 2 and 2.
String DefaultRow(int k) { return Row("Default player", 1, 16 - k, 16 - k); }

class GameOverTable : public TrevastTest {
protected:
    // Gamer.nam is written only for a non-empty name. The two answers are queued in the order the
    // exit asks for them, before the click that ends the game.
    void EndWith(const String& name, int levels, int questions, int score) {
        if (!name.empty()) suite.WriteFile("Gamer.nam", name);
        StartGame();
        Game.LevelsComplete = levels;
        Game.CorrectAnswers = questions;
        Game.Score = score;
        testkit::AnswerNextBox(cl::IDYES);  // "Are You sure You want to exit?"
        testkit::AnswerNextBox(cl::IDOK);   // "Press button to view the high scores table."
        testkit::Click(Form5->FinishButton);
    }
    String File() const { return suite.ReadFile("Trevast/Trevast.hrs"); }
    static std::vector<String> Memo() { return testkit::MemoLines(*Form5->Memo1); }
};

TEST_F(GameOverTable, TheFirstGameEver) {
    // With no earlier file, the table is the new row followed by 14 defaults. A score of 120 beats
    // the highest default, 15, so Ann comes first. The memo holds two headings and 15 rows (17
    // lines), and the player's row is marked " *".
    EndWith("Ann", 5, 3, 120);
    ASSERT_TRUE(Game.GameOver);
    const auto boxes = Kinds("MessageBox");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Confirm exit|Are You sure You want to exit?");
    EXPECT_EQ(boxes[1], "|Press button to view the high scores table.");
    std::vector<String> expected = {Row("Ann", 5, 3, 120)};
    for (int k = 1; k <= 14; ++k) expected.push_back(DefaultRow(k));
    EXPECT_EQ(testkit::CrLfLines(File()), expected);
    const std::vector<String> memo = Memo();
    ASSERT_EQ(memo.size(), 17u);
    EXPECT_EQ(memo[0], "             HIGH SCORES LIST              ");
    EXPECT_EQ(memo[1], "-- Name -------------Levels-Questions-Score-");
    EXPECT_EQ(memo[2], Row("Ann", 5, 3, 120) + " *");
    EXPECT_EQ(Form5->Memo1->Height(), 310);
    // The small window.
    EXPECT_EQ(Form5->Width(), 390);
    EXPECT_EQ(Form5->Height(), 490);
    EXPECT_EQ(Form5->BorderStyle(), cl::bsSingle);
    EXPECT_EQ(Form5->WindowState(), cl::wsNormal);
    EXPECT_EQ(Form5->Label6->Caption(), "GAME OVER");
    EXPECT_TRUE(Form5->CloseButton->Visible());
    EXPECT_EQ(Form5->CloseButton->Left(), 10);
    EXPECT_EQ(Form5->CloseButton->Top(), 410);
    for (cl::TControl* hidden :
         std::initializer_list<cl::TControl*>{Form5->PaintBox1, Form5->Image1, Form5->Image5, Form5->Label4,
                                              Form5->ScoreBox, Form5->StaticText3, Form5->TimeBox, Form5->Image3})
        EXPECT_FALSE(hidden->Visible());
}

// The small window's client area is narrower than the label's 390 pixels:
// "GAME OVER" shows whole all the same, centred in what is seen.
TEST_F(GameOverTable, GameOverShowsWholeAndCentredInTheWindow) {
    // The label is as wide as the small window, 390 pixels, but the client area is narrower.
    // Scanning every column for reddish pixels (red over 100, green and blue under 60) gives the
    // first and last columns the caption covers.
    EndWith("Ann", 0, 0, 10);
    ASSERT_EQ(Form5->Label6->Width(), 390);
    const QImage label = testkit::Grab(Form5->Label6);
    int first = label.width(), last = -1;
    for (int x = 0; x < label.width(); ++x)
        for (int y = 0; y < label.height(); ++y)
            if (qRed(label.pixel(x, y)) > 100 && qGreen(label.pixel(x, y)) < 60 && qBlue(label.pixel(x, y)) < 60) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    const int shown = Form5->ClientWidth();
    ASSERT_LT(first, last) << "no caption drawn";
    EXPECT_GT(first, 0);
    EXPECT_LT(last, shown - 1);
    // The gaps left and right of the caption may differ by at most 3 pixels. For example, shown
    // 380, first 100 and last 278 leave 100 and 101, a difference of 1.
    EXPECT_LE(std::abs(first - (shown - 1 - last)), 3) << first << " .. " << last << " of " << shown;
}

// A score of 0 keeps the player out of the file, which stays at the 15 default rows. The memo then
// adds a line of 43 dashes and the player's own row with 20 blanks for the name, 19 lines in all.
// That is two more than the first game's 17, and the memo is 20 pixels taller.
TEST_F(GameOverTable, AScoreOfZeroIsNotListedAndAnEmptyNameIsBlanks) {
    EndWith("", 0, 0, 0);
    std::vector<String> expected;
    for (int k = 1; k <= 15; ++k) expected.push_back(DefaultRow(k));
    EXPECT_EQ(testkit::CrLfLines(File()), expected);
    const std::vector<String> memo = Memo();
    ASSERT_EQ(memo.size(), 19u);
    EXPECT_EQ(memo[17], String(43, '-'));
    EXPECT_EQ(memo[18], String(20, ' ') + "    0       0       0 *");
    EXPECT_EQ(Form5->Memo1->Height(), 330);
}

// The player ties Bob at 12 and is placed below him, at index 4. The memo shows that row at index
// 6, after its two headings. The 34-character name is cut to its first 20 characters.
TEST_F(GameOverTable, ATieIsPlacedBelowALongNameIsCutANegativeScoreKeepsItsField) {
    suite.MakeFolder("Trevast");
    suite.WriteFile("Trevast/Trevast.hrs", DefaultRow(1) + "\r\n" + DefaultRow(2) + "\r\n" + DefaultRow(3) + "\r\n" +
                                               Row("Bob", 2, 1, 12) + "\r\n");
    EndWith("A name of more than twenty letters", 7, 2, 12);
    const std::vector<String> lines = testkit::CrLfLines(File());
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], DefaultRow(1));
    EXPECT_EQ(lines[3], Row("Bob", 2, 1, 12));
    EXPECT_EQ(lines[4], Row("A name of more than ", 7, 2, 12));
    EXPECT_EQ(Memo()[6], Row("A name of more than ", 7, 2, 12) + " *");
}

TEST_F(GameOverTable, ANegativeScore) {
    EndWith("Ann", 3, 0, -350);
    const std::vector<String> memo = Memo();
    EXPECT_EQ(memo.back(), Row("Ann", 3, 0, -350) + " *");
    // The score field starts at column 33 (20 + 5 + 8), and "-350" fits right-aligned in its 8
    // places.
    EXPECT_EQ(Row("Ann", 3, 0, -350).substr(33), "    -350");
    EXPECT_EQ(testkit::CrLfLines(File()).size(), 15u);
}

// The file is made read-only, so the rewrite fails. Three answers are queued in the order the
// boxes appear: exit Yes, table OK and the error box's OK. The file keeps its bytes, and the memo
// holds only its headings, yet the game over and the Close button still work.
TEST_F(GameOverTable, AFileThatCannotBeRewrittenStillEndsTheGame) {
    suite.MakeFolder("Trevast");
    suite.WriteFile("Trevast/Trevast.hrs", Row("Bob", 2, 1, 12) + "\r\n");
    chmod(suite.Path("Trevast/Trevast.hrs").c_str(), 0444);
    testkit::AnswerNextBox(cl::IDYES);
    testkit::AnswerNextBox(cl::IDOK);
    testkit::AnswerNextBox(cl::IDOK);  // the error box
    suite.WriteFile("Gamer.nam", "Ann");
    StartGame();
    Game.Score = 500;
    testkit::Click(Form5->FinishButton);
    EXPECT_TRUE(Game.GameOver);
    EXPECT_EQ(File(), Row("Bob", 2, 1, 12) + "\r\n");
    EXPECT_EQ(Count("ErrorBox"), 1);
    // The memo with its two heading lines, not the rows.
    EXPECT_TRUE(Form5->Memo1->Visible());
    EXPECT_EQ(Memo(), (std::vector<String>{"             HIGH SCORES LIST              ",
                                           "-- Name -------------Levels-Questions-Score-"}));
    EXPECT_TRUE(Form5->CloseButton->Visible());
    EXPECT_EQ(Form5->Label6->Caption(), "GAME OVER");
    testkit::Click(Form5->CloseButton);
    EXPECT_TRUE(testkit::ProgramEnded());
}

// After the game over, each handler is called directly and does nothing: the board is unchanged,
// no box is shown and the file is not rewritten. Close still ends the program.
TEST_F(GameOverTable, AfterTheGameOverNothingActs) {
    EndWith("Ann", 0, 0, 10);
    testkit::ClearJournal();
    const BoardCells board = Game.Board;
    Form5->PaintBox1MouseDown(Form5->PaintBox1, cl::mbLeft, 0, 10, 10);
    Form5->PaintBox1MouseUp(Form5->PaintBox1, cl::mbLeft, 0, 10, 10);
    testkit::Tick(&Form5->Timer1);
    Form5->Image3Click(Form5->Image3);
    Form5->Label1Click(Form5->Label1);
    Form5->FinishButtonClick(Form5->FinishButton);
    EXPECT_EQ(Game.Board, board);
    EXPECT_TRUE(testkit::JournalOf("MessageBox").empty());
    EXPECT_EQ(testkit::CrLfLines(File()).size(), 15u);
    testkit::Click(Form5->CloseButton);
    EXPECT_TRUE(testkit::ProgramEnded());
}

// Answering No leaves the game running and creates no table file.
TEST_F(GameOverTable, NoOnTheExitQuestionGoesOnPlaying) {
    StartGame();
    testkit::AnswerNextBox(cl::IDNO);
    testkit::Click(Form5->FinishButton);
    EXPECT_FALSE(Game.GameOver);
    EXPECT_FALSE(suite.Exists("Trevast/Trevast.hrs"));
}

}  // namespace
