// The game over: the exit button's question, the small window with the
// table, "Wimbrel.hrs" rewritten with the player's row once, and a game that
// no key, click or tick brings back.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "GameOver.h"
#include "MazePlay.h"
#include "PadLeft.h"

using namespace gamefixture;
using namespace wimbrel;

namespace {

class GameOver : public GameTest {
protected:
    void SetUp() override {
        suite.WriteFile("Gamer.nam", "Ann");
        StartGame();
        LayMaze(Game, {"#######", "#@..h.#", "#######"}, 17);
        MarkAnimals(Game);
        Game.ItemsPicked = 3;
        Game.AnimalsBeaten = 2;
        Game.DoorsOpened = 1;
    }

    // The answer is queued before the click because the click opens the confirm box at once and
    // takes the next queued answer.
    static void ClickExit(int answer) {
        testkit::AnswerNextBox(answer);
        testkit::Click(Form5->FinishButton);
    }

    // Builds the row the game is expected to store. The name is padded to 20 characters: "Ann"
    // plus 17 spaces. Then come the counts 3, 2 and 1 set in SetUp, each in a four-wide field, the
    // value 2 in a two-wide field, and the score in eight.
    String PlayerLine(int32_t score) const {
        return "Ann" + String(17, ' ') + scores::PadLeft4(3) + scores::PadLeft4(2) + scores::PadLeft4(1) +
               scores::PadLeft2(2) + scores::PadLeft8(score);
    }
};

// Answering No must leave everything as it was. There is exactly one confirm box, the game has not
// ended, the exit button is still enabled and no scores file exists.
TEST_F(GameOver, TheExitButtonAsksAndNoGoesOnPlaying) {
    ClickExit(cl::IDNO);
    const auto boxes = testkit::JournalOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Confirm exit");
    EXPECT_EQ(boxes[0].text, "Are You sure You want to exit?");
    EXPECT_FALSE(Game.GameEnded);
    EXPECT_TRUE(Form5->FinishButton->Enabled());
    EXPECT_FALSE(suite.Exists("Wimbrel/Wimbrel.hrs"));
}

TEST_F(GameOver, YesShowsTheTableAndStoresThePlayersRowOnce) {
    Game.Score = 12;  // equal to the default 4th row's score: placed below it
    ClickExit(cl::IDYES);
    ASSERT_TRUE(Game.GameEnded);

    // The small window.
    EXPECT_EQ(Form5->BorderStyle(), cl::bsSingle);
    EXPECT_EQ(Form5->WindowState(), cl::wsNormal);
    EXPECT_EQ(Form5->Width(), 390);
    EXPECT_EQ(Form5->Height(), 490);
    EXPECT_FALSE(Form5->FinishButton->Enabled());
    for (cl::TControl* hidden : std::initializer_list<cl::TControl*>{
             Form5->PaintBox1, Form5->PaintBox4, Form5->ScoreText, Form5->ScoreBox, Form5->UpButton, Form5->DRButton,
             Form5->Image1, Form5->Image4, Form5->StaticText1, Form5->TimeText, Form5->TimeBox, Form5->HealthText,
             Form5->Label1})
        EXPECT_FALSE(hidden->Visible());
    EXPECT_TRUE(Form5->Label6->Visible());
    EXPECT_EQ(Form5->Label6->Caption(), "GAME OVER");
    EXPECT_EQ(Form5->Label6->Font().Size(), 48);
    EXPECT_EQ(Form5->Label6->Font().Color(), cl::clMaroon);
    EXPECT_EQ(Form5->Label6->Width(), 390);
    EXPECT_TRUE(Form5->CloseButton->Visible());
    EXPECT_EQ(Form5->CloseButton->Caption(), "Close this window");
    EXPECT_EQ(Form5->CloseButton->Left(), 10);
    EXPECT_EQ(Form5->CloseButton->Top(), 410);
    EXPECT_TRUE(Form5->Memo1->Visible());
    EXPECT_FALSE(Form5->Memo1->Enabled());
    EXPECT_EQ(Form5->Memo1->Left(), 10);
    EXPECT_EQ(Form5->Memo1->Top(), 70);
    EXPECT_EQ(Form5->Memo1->Width(), 360);
    EXPECT_EQ(Form5->Memo1->Height(), 310);  // listed: no line below the table

    // The file: fifteen lines, the player fifth.
    const std::vector<String> stored = testkit::CrLfLines(suite.ReadFile("Wimbrel/Wimbrel.hrs"));
    // After the player's row is inserted the file holds fifteen rows. With the default fourth row
    // at index 3, the player is at index 4.
    ASSERT_EQ(stored.size(), 15u);
    EXPECT_EQ(stored[4], PlayerLine(12));
    EXPECT_EQ(stored[3].substr(0, 20), "Default player      ");
    // The memo: the headings, the rows, the player's marked.
    const std::vector<String> memo = testkit::MemoLines(*Form5->Memo1);
    ASSERT_EQ(memo.size(), 17u);
    EXPECT_EQ(memo[0], "             HIGH SCORES LIST              ");
    EXPECT_EQ(memo[1], "-- Name --------------Pr--En--Dr-L---Score-");
    EXPECT_EQ(memo[6], PlayerLine(12) + " *");
    EXPECT_EQ(memo[5], stored[3]);

    // Nothing brings the game back, nothing is stored twice.
    const int32_t seconds = Game.LevelSeconds;
    testkit::PressKey(Form5->Edit1, cl::VK_CONTROL);
    testkit::PressKey(Form5->Edit1, cl::VK_RIGHT);
    testkit::Tick(&Form5->Timer1);
    Form5->PaintBox1MouseUp(Form5->PaintBox1, cl::mbLeft, 0, Game.PressX, Game.PressY);
    Form5->FinishButtonClick(Form5->FinishButton);
    ShowGameOver();
    EXPECT_FALSE(Game.MazeVisible);
    EXPECT_TRUE(Game.TimerPaused);
    EXPECT_EQ(Game.LevelSeconds, seconds);
    // The hare laid at (5, 2) is still there after the tick, so animals no longer move.
    EXPECT_EQ(Game.MazeAnimals[1].x, 5);
    EXPECT_EQ(Game.HeroX, 2);
    // The hint keeps the map hint, though Ctrl was pressed above.
    EXPECT_EQ(Form5->Label1->Caption(), MapHint);
    EXPECT_EQ(testkit::CrLfLines(suite.ReadFile("Wimbrel/Wimbrel.hrs")), stored);
    EXPECT_EQ(testkit::MemoLines(*Form5->Memo1), memo);

    // Closing the small window ends the program.
    testkit::Click(Form5->CloseButton);
    EXPECT_TRUE(testkit::ProgramEnded());
}

// A score of 1 only ties the last default row, so the player falls below all fifteen and is not
// listed. The memo then has two headings, fifteen rows, a line of 43 dashes and the player's row,
// 19 lines in all.
TEST_F(GameOver, APlayerWhoIsNotListedIsShownBelowTheTable) {
    Game.Score = 1;  // the default rows end with 1
    ClickExit(cl::IDYES);
    const std::vector<String> memo = testkit::MemoLines(*Form5->Memo1);
    ASSERT_EQ(memo.size(), 19u);
    EXPECT_EQ(memo[17], String(43, '-'));
    EXPECT_EQ(memo[18], PlayerLine(1) + " *");
    // The memo is 20 taller than the 310 of the listed case, which gives room for the separator
    // and the extra row.
    EXPECT_EQ(Form5->Memo1->Height(), 330);
    // The player is not stored, so every row in the file is still a default one.
    for (const String& line : testkit::CrLfLines(suite.ReadFile("Wimbrel/Wimbrel.hrs")))
        EXPECT_EQ(line.substr(0, 3), "Def");
}

// The count field "x" cannot be read as a number, so the row is reported in an error box and the
// game over still completes. The score of 600 beats the damaged row's 500 and is stored first of
// fifteen rows.
TEST_F(GameOver, ADamagedLineIsReportedAndTheGameOverCompletes) {
    suite.WriteFile("Wimbrel/Wimbrel.hrs", "Bob" + String(17, ' ') + "   x   1   1 1     500\r\n");
    Game.Score = 600;
    testkit::AnswerNextBox(cl::IDOK);  // the error about the damaged line
    ClickExit(cl::IDYES);
    const auto boxes = testkit::JournalOf("MessageBox");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].caption, "Tumbul on the maze");
    // Windows keeps a box's icon in the bits 0xF0 of its flags, so the mask compares the icon
    // alone.
    EXPECT_EQ(std::stoul(boxes[1].detail) & 0xF0, cl::MB_ICONERROR);
    EXPECT_TRUE(Form5->Memo1->Visible());
    const std::vector<String> stored = testkit::CrLfLines(suite.ReadFile("Wimbrel/Wimbrel.hrs"));
    ASSERT_EQ(stored.size(), 15u);
    EXPECT_EQ(stored[0], PlayerLine(600));
}

// A folder at the file's path makes the rewrite fail. The run time's error box then ends the
// handler after the window has shrunk.
TEST_F(GameOver, AFileThatCannotBeRewrittenIsReportedAfterTheMemoShowsItsTwoHeadings) {
    suite.MakeFolder("Wimbrel/Wimbrel.hrs");  // a folder where the file should be
    testkit::AnswerNextBox(cl::IDOK);         // the run time's error box
    ClickExit(cl::IDYES);
    EXPECT_EQ(testkit::JournalOf("ErrorBox").size(), 1u);
    EXPECT_TRUE(Game.GameEnded);
    EXPECT_EQ(Form5->Width(), 390);
    // The error ends the handler, so the memo was filled before it.
    EXPECT_TRUE(Form5->Memo1->Visible());
    std::vector<String> memoLines;
    for (int i = 0; i < Form5->Memo1->Lines().Count(); ++i) memoLines.push_back(Form5->Memo1->Lines()[i]);
    EXPECT_EQ(memoLines, (std::vector<String>{"             HIGH SCORES LIST              ",
                                              "-- Name --------------Pr--En--Dr-L---Score-"}));
    EXPECT_EQ(Form5->Memo1->Height(), 330);
    EXPECT_TRUE(Form5->Label6->Visible());
    EXPECT_TRUE(Form5->CloseButton->Visible());
}

// FullDisk is scoped so the disk is full only for the click. The flush fails, its error names the
// file, and the old contents remain byte for byte.
TEST_F(GameOver, AFullDiskIsReportedInTheErrorBoxAndTheOldTableKept) {
    const String old = PlayerLine(900) + "\r\n";
    suite.WriteFile("Wimbrel/Wimbrel.hrs", old);
    testkit::AnswerNextBox(cl::IDOK);  // the run time's error box
    {
        testkit::FullDisk full;
        ClickExit(cl::IDYES);
    }
    const auto errors = testkit::JournalOf("ErrorBox");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "Flush error on file " + suite.Path("Wimbrel/Wimbrel.hrs"));
    EXPECT_EQ(suite.ReadFile("Wimbrel/Wimbrel.hrs"), old);
    EXPECT_TRUE(Form5->Memo1->Visible());
}

// The hero at (3, 2) has the hare at (4, 2) beside him. The random draw is scripted to 0 so the
// tick's outcome is fixed.
TEST_F(GameOver, RunningOutOfHealthInATickEndsTheGameOnce) {
    Game.Health = 10;
    Game.Score = 5000;                  // 4000 after the bite: listed
    testkit::AnswerNextBox(cl::IDYES);  // "Do you want to be eaten?"
    LayMaze(Game, {"#######", "#E@h..#", "#######"}, 17);
    MarkAnimals(Game);
    cl::ScriptRandom({0});
    testkit::Tick(&Form5->Timer1);
    EXPECT_TRUE(Game.GameEnded);
    EXPECT_EQ(Game.Health, 0);
    EXPECT_TRUE(Form5->Memo1->Visible());
    const std::vector<String> stored = testkit::CrLfLines(suite.ReadFile("Wimbrel/Wimbrel.hrs"));
    int players = 0;
    // Counting rows that begin with "Ann" shows the row was stored once, though this end came from
    // a tick rather than the exit button.
    for (const String& line : stored) players += line.substr(0, 3) == "Ann";
    EXPECT_EQ(players, 1);
}

}  // namespace
