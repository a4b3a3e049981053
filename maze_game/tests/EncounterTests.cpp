// The encounters of a click (doors, animals, items, the exit) and of the
// tick (animals stepping and attacking, the clock): what each outcome does to
// the score, health, counters and hero, and what the game shows, plays and
// starts, in order.
#include <gtest/gtest.h>

#include <cctype>

#include "Encounters.h"
#include "GameFixture.h"
#include "GameOver.h"
#include "MazePlay.h"

using namespace gamefixture;
using namespace wimbrel;

namespace {

// Character i of row j is cell (i + 1, j + 1), so the door and the hare are (4, 2), the cell every
// click case clicks, and the entry is (2, 2), where Run puts the hero.
const std::vector<std::string> kDoorMaze = {"#####", "#E.D.", "#####"};
const std::vector<std::string> kHareMaze = {"#####", "#E.h.", "#####"};

// What a click or tick must leave behind; the counters are read back from the game's three counter
// labels, and events are the journal's sounds, boxes and trainer steps in order.
struct Outcome {
    int32_t score;
    int32_t health;
    int itemsPicked, animalsBeaten, doorsOpened;
    int heroX, heroY;
    bool gameOver;
    std::vector<String> events;
};

// boxAnswers are queued for the message boxes in the order they come up, trainerAnswers one per
// trainer run.
struct ClickCase {
    const char* name;
    std::vector<std::string> maze;
    int32_t score, health;  // before
    std::vector<int> boxAnswers;
    std::vector<String> trainerAnswers;
    Outcome expected;
};

class Encounter : public GameTest {
protected:
    // The journal is cleared after the setup, so Events holds only what the click did.
    void Run(const ClickCase& c) {
        LayMaze(Game, c.maze);
        Game.HeroX = Game.HeroY = 2;
        Game.Score = c.score;
        Game.Health = c.health;
        for (int answer : c.boxAnswers) testkit::AnswerNextBox(answer);
        for (const String& answer : c.trainerAnswers) AnswerQuestion(answer);
        testkit::ClearJournal();
        ClickCell(4, 2);
        const Outcome& e = c.expected;
        EXPECT_EQ(Game.Score, e.score) << c.name;
        EXPECT_EQ(Game.Health, e.health) << c.name;
        EXPECT_EQ(Counter(Form5->StaticText1), e.itemsPicked) << c.name;
        EXPECT_EQ(Counter(Form5->StaticText2), e.animalsBeaten) << c.name;
        EXPECT_EQ(Counter(Form5->StaticText3), e.doorsOpened) << c.name;
        EXPECT_EQ(Game.HeroX, e.heroX) << c.name;
        EXPECT_EQ(Game.HeroY, e.heroY) << c.name;
        EXPECT_EQ(Game.GameEnded, e.gameOver) << c.name;
        EXPECT_EQ(Events(), e.events) << c.name;
        // After a game over the timer and score caption are left unchecked; otherwise the click
        // must leave the clock running and show the new score.
        if (!e.gameOver) {
            EXPECT_FALSE(Game.TimerPaused) << c.name;
            EXPECT_EQ(Form5->ScoreBox->Caption(), cl::IntToStr(e.score)) << c.name;
        }
    }
};

const String kLocked = "sound LockDoor.wav", kConfirm = "box Confirm", kBell = "sound Doorbell.wav";
const String kEaten = "sound Be_eaten.wav", kQuestionBox = "box Question", kMoved = "sound Moved.wav";
const String kInformation = "box Information";

// Each case in a test of its own process: the counters and the game over
// do not carry over.
const ClickCase kClickCases[] = {
    {"door, Cancel", kDoorMaze, 2500, 100, {cl::mrCancel}, {}, {2500, 100, 0, 0, 0, 3, 2, false, {kLocked, kConfirm}}},
    {"door, solved",
     kDoorMaze,
     2500,
     100,
     {cl::mrOk},
     {String(1, '\1')},
     {2600,
      100,
      0,
      0,
      1,
      4,
      2,
      false,
      {kLocked, kConfirm, kBell, "minimise", "question", "sound Door.wav", "restore"}}},
    {"door, not solved",
     kDoorMaze,
     2500,
     100,
     {cl::mrOk},
     {String(1, '\0')},
     {1500, 90, 0, 0, 0, 3, 2, false, {kLocked, kConfirm, kBell, "minimise", "question", "restore"}}},
    {"door, not solved, the score floored at 0",
     kDoorMaze,
     500,
     100,
     {cl::mrOk},
     {String(1, '\0')},
     {0, 90, 0, 0, 0, 3, 2, false, {kLocked, kConfirm, kBell, "minimise", "question", "restore"}}},
    {"door, trainer not started",
     kDoorMaze,
     2500,
     100,
     {cl::mrOk},
     {"not started"},
     {1500, 90, 0, 0, 0, 3, 2, false, {kLocked, kConfirm, kBell, "minimise", "question", "restore"}}},
    {"door, not solved, down to health 0",
     kDoorMaze,
     2500,
     10,
     {cl::mrOk},
     {String(1, '\0')},
     {1500, 0, 0, 0, 0, 3, 2, true, {kLocked, kConfirm, kBell, "minimise", "question", "restore"}}},
    {"animal, Yes",
     kHareMaze,
     2500,
     100,
     {cl::IDYES, cl::IDOK},
     {},
     {1500, 90, 0, 0, 0, 2, 2, false, {kEaten, kQuestionBox, kMoved, kInformation}}},
    {"animal, Yes, the last health",
     kHareMaze,
     2500,
     10,
     {cl::IDYES},
     {},
     {1500, 0, 0, 0, 0, 3, 2, true, {kEaten, kQuestionBox}}},
    {"animal, No and solved",
     kHareMaze,
     2500,
     100,
     {cl::IDNO},
     {String(1, '\1')},
     {2600, 100, 0, 1, 0, 4, 2, false, {kEaten, kQuestionBox, "minimise", "question", "restore"}}},
    {"animal, No and not solved",
     kHareMaze,
     2500,
     100,
     {cl::IDNO},
     {String(1, '\0')},
     {1500, 90, 0, 0, 0, 3, 2, false, {kEaten, kQuestionBox, "minimise", "question", "restore"}}},
    {"animal, No and not solved, down to health 0",
     kHareMaze,
     900,
     10,
     {cl::IDNO},
     {String(1, '\0')},
     {0, 0, 0, 0, 0, 3, 2, true, {kEaten, kQuestionBox, "minimise", "question", "restore"}}},
    {"gold", {"#####", "#E.g#"}, 0, 100, {}, {}, {100, 100, 1, 0, 0, 4, 2, false, {"sound SF023_SS01.WAV"}}},
    {"money", {"#####", "#E.m#"}, 0, 100, {}, {}, {200, 100, 1, 0, 0, 4, 2, false, {"sound SF023_SS01.WAV"}}},
    {"diamond", {"#####", "#E.d#"}, 0, 100, {}, {}, {300, 100, 1, 0, 0, 4, 2, false, {"sound SF023_SS01.WAV"}}},
    {"first aid", {"#####", "#E.f#"}, 0, 80, {}, {}, {0, 90, 1, 0, 0, 4, 2, false, {"sound SF023_SS01.WAV"}}},
    {"first aid at full health",
     {"#####", "#E.f#"},
     0,
     100,
     {},
     {},
     {0, 100, 1, 0, 0, 4, 2, false, {"sound SF023_SS01.WAV"}}},
};

void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class ClickEncounter : public Encounter, public ::testing::WithParamInterface<ClickCase> {};

// In the door cases, Cancel leaves the hero beside the door at (3, 2); a solved question adds 100,
// the level 1 points, and moves him onto the door; an unsolved one, or a trainer that never
// starts, costs 1000 points, floored at 0, and 10 health. For the hare, Yes takes that penalty
// without a question and sends him to (2, 2) unless health runs out, while No asks the question.
// Items move him onto their cell: gold 100, money 200, diamond 300, first aid 10 health up to 100.
TEST_P(ClickEncounter, Outcome) {
    StartGame();
    Run(GetParam());
}

// A case's name as a test name: its letters and digits.
std::string TestNameOf(const char* name) {
    // gtest accepts only letters, digits and underscores in test names: "door, not solved" becomes
    // "doornotsolved".
    std::string test;
    for (const char* c = name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) test += *c;
    return test;
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickEncounter, ::testing::ValuesIn(kClickCases),
                         [](const auto& info) { return TestNameOf(info.param.name); });

TEST_F(Encounter, AnOpenedDoorLetsTheHeroWalkOnAndStaysLockedBehindHim) {
    StartGame();
    LayMaze(Game, {"#######", "#E.D..#", "#######"});
    Game.HeroX = Game.HeroY = 2;
    testkit::AnswerNextBox(cl::mrOk);
    AnswerQuestion(Solved());
    ClickCell(4, 2);
    ASSERT_EQ(Game.HeroX, 4);
    // The opened door stays a door in the grid; only the hero has passed it.
    EXPECT_EQ(Game.MazeGrid[4][2], Door);
    // Going on from (4, 2) to (6, 2) crosses (5, 2) without any box.
    ClickCell(6, 2);
    EXPECT_EQ(Game.HeroX, 6);
    // Walking back asks again.
    testkit::AnswerNextBox(cl::mrCancel);
    ClickCell(4, 2);
    // Cancel stops him on (5, 2), just before the door on its far side.
    EXPECT_EQ(Game.HeroX, 5);
    // The journal was never cleared in this test, so it holds the first box and this one.
    EXPECT_EQ(testkit::JournalOf("MessageDlg").size(), 2u);
}

TEST_F(Encounter, ADoorIsApproachedOneHundredMillisecondsAStep) {
    StartGame();
    LayMaze(Game, {"#######", "#@...D#", "#######"});
    testkit::AnswerNextBox(cl::mrCancel);
    ClickCell(6, 2);
    // From (2, 2) to the cell before the door is three steps, (3, 2) to (5, 2), each with a 100 ms
    // sleep.
    EXPECT_EQ(Sleeps(), (std::vector<int>{100, 100, 100}));
    EXPECT_EQ(Game.HeroX, 5);
}

TEST_F(Encounter, ATorchLightsTwoCellsAroundFromThenOn) {
    StartGame(kHiddenGame);
    LayMaze(Game, {"#######", "#@t~~~#", "#~~~~~#", "#######"});
    ClickCell(3, 2);
    EXPECT_TRUE(Game.HasTorch);
    // The torch leaves the item list, and the hero, now on (3, 2), lights (5, 2) but leaves (6,
    // 2), three cells off, hidden.
    EXPECT_EQ(Game.ItemCount, 0);
    EXPECT_EQ(Game.MazeGrid[3][2], Road);
    EXPECT_EQ(Game.MazeGrid[5][2], Road);  // two cells from the hero
    EXPECT_EQ(Game.MazeGrid[6][2], HiddenMark + Road);
}

TEST_F(Encounter, TheQuestionsLevelAndPointsGrowWithTheMazeLevel) {
    StartGame();
    LayMaze(Game, kDoorMaze, 23);  // level 3: question levels 2 to 4
    Game.HeroX = Game.HeroY = 2;
    cl::ScriptRandom({2});  // the level: 2 + 2
    testkit::AnswerNextBox(cl::mrOk);
    AnswerQuestion(Solved());
    ClickCell(4, 2);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].args, (std::vector<String>{"LCM", "4", "SOUND"}));
    // Level 4 is worth (4 + 1) * 100 = 500 points.
    EXPECT_EQ(Game.Score, 500);
}

// ---- the exit -----------------------------------------------------------------------

struct ExitCase {
    // The arguments the game starts with; args[3] is the mode word that PrintTo and the test names
    // show.
    std::vector<String> args;
    int mazeSize;
    int seconds;
    // Expected time bonus, also the number in the congratulation box.
    int32_t bonus;
};

void PrintTo(const ExitCase& c, std::ostream* out) {
    *out << c.args[3] << " maze " << c.mazeSize << " after " << c.seconds << " s";
}

class ExitReached : public GameTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitReached, AddsTheTimeBonusAndBuildsTheNextLevelOrEndsTheGame) {
    const ExitCase& c = GetParam();
    StartGame(c.args);
    LayMaze(Game, {"#####", "#E.X#"}, c.mazeSize);
    Game.HeroX = Game.HeroY = 2;
    Game.Score = 1000;
    Game.LevelSeconds = c.seconds;
    testkit::AnswerNextBox(cl::mrOk);
    testkit::ClearJournal();
    ClickCell(4, 2);
    const auto boxes = testkit::JournalOf("MessageDlg");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Congratulations! Level is complete! Time bonus is " + cl::IntToStr(c.bonus));
    EXPECT_EQ(Events().front(), "sound TREVAST1_SS01.WAV");
    EXPECT_EQ(Game.Score, 1000 + c.bonus);
    // Size 59 is the last level: the game ends and the memo is shown instead of a new maze.
    if (c.mazeSize == 59) {
        EXPECT_TRUE(Game.GameEnded);
        EXPECT_TRUE(Form5->Memo1->Visible());
        return;
    }
    EXPECT_FALSE(Game.GameEnded);
    // The next maze is 6 larger, and the label's level is size / 6 in integer division: 17 / 6 =
    // 2.
    EXPECT_EQ(Game.MazeSize, c.mazeSize + 6);
    EXPECT_EQ(Form5->TimeText->Caption(), "Time on " + cl::IntToStr((c.mazeSize + 6) / 6) + " level:");
    EXPECT_EQ(Game.HeroX, 2);
    EXPECT_EQ(Game.HeroY, 2);
    EXPECT_EQ(Game.LevelSeconds, 0);
    EXPECT_EQ(Game.MazeGrid[2][2], Enter);
    // The exit is (size - 1, size - 1) of the new maze; % HiddenMark drops the hidden offset so
    // both modes compare alike.
    EXPECT_EQ(Game.MazeGrid[c.mazeSize + 5][c.mazeSize + 5] % HiddenMark, Exit);
    // At most 8 cells across are painted: for size 17, 8 * 80 = 640.
    EXPECT_EQ(Form5->PaintBox1->Width(), std::min(c.mazeSize + 6, 8) * 80);
    EXPECT_EQ(Form5->ScoreBox->Caption(), cl::IntToStr(1000 + c.bonus));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExitReached,
                         ::testing::Values(ExitCase{kOpenGame, 11, 5, 375},       // (20 - 5) * 25
                                           ExitCase{kHiddenGame, 11, 5, 875},     // (40 - 5) * 25
                                           ExitCase{kOpenGame, 11, 30, 0},        // never negative
                                           ExitCase{kHiddenGame, 29, 300, 750},   // (2 * 165 - 300) * 25
                                           ExitCase{kOpenGame, 59, 100, 15750}),  // (730 - 100) * 25, level 9: the end
                         [](const auto& info) {
                             // Names join mode word, size and seconds, so the two size-11 cases
                             // after 5 s differ only by mode.
                             const ExitCase& c = info.param;
                             return c.args[3] + "Maze" + std::to_string(c.mazeSize) + "After" +
                                    std::to_string(c.seconds);
                         });

// ---- the tick -----------------------------------------------------------------------

class Tick : public GameTest {
protected:
    void SetUp() override { StartGame(); }
    // Fires the game's timer handler once, as one second of play.
    static void TickOnce() { testkit::Tick(&Form5->Timer1); }
};

TEST_F(Tick, DoesNothingWhilePausedOrOnTheMap) {
    LayMaze(Game, {"#######", "#@...h#", "#######"});
    // State 0 pauses the timer with the maze on view, state 1 runs it with the maze off view;
    // either one alone must stop the tick before any random draw, the clock or the hare at (6, 2).
    for (int state = 0; state < 2; ++state) {
        Game.TimerPaused = state == 0;
        Game.MazeVisible = state != 0 ? false : true;
        const uint64_t draws = cl::RandomCallCount();
        TickOnce();
        EXPECT_EQ(cl::RandomCallCount(), draws);
        EXPECT_EQ(Game.LevelSeconds, 0);
        EXPECT_EQ(Game.MazeAnimals[1].x, 6);
    }
}

TEST_F(Tick, AnAnimalStepsOnlyOntoARoadSeenOrNot) {
    // The fox at (4, 3): a door on its left, an unseen road on its right, a
    // brick above and the bear's cell below.
    const std::vector<std::string> maze = {"#######", "####..#", "##Do~##", "###b###", "#######"};
    // Draw 0 aims the fox left at the door and draw 1 right at the unseen road, the only step it
    // takes; draws 2 and 3 meet the brick and the bear.
    const int expectedX[4] = {4, 5, 4, 4};
    for (int draw = 0; draw < 4; ++draw) {
        LayMaze(Game, maze);
        Game.HeroX = 5, Game.HeroY = 2;
        MarkAnimals(Game);
        cl::ScriptRandom({draw, 3});  // the bear tries to go down into a brick
        TickOnce();
        EXPECT_EQ(Game.MazeAnimals[1].x, expectedX[draw]) << draw;
        EXPECT_EQ(Game.MazeAnimals[1].y, 3) << draw;
        EXPECT_EQ(Game.MazeAnimals[2].y, 4) << draw;
        // The marks follow the animals.
        EXPECT_EQ(Game.MazeGrid[expectedX[draw]][3] % HiddenMark, Animal) << draw;
        // The fox's old cell turns back to road only when it left.
        EXPECT_EQ(Game.MazeGrid[4][3], draw == 1 ? Road : Animal) << draw;
    }
}

TEST_F(Tick, TwoAnimalsOnOneCellVanishUntilTheyPart) {
    LayMaze(Game, {"#######", "#@.h.w#", "#######"});
    MarkAnimals(Game);
    cl::ScriptRandom({1, 0});  // the hare right, the wolf left: both onto (5, 2)
    TickOnce();
    EXPECT_EQ(Game.MazeAnimals[1].x, 5);
    EXPECT_EQ(Game.MazeAnimals[2].x, 5);
    EXPECT_EQ(Game.MazeGrid[5][2], Road);  // the paint took the meeting off
}

TEST_F(Tick, TheClockCountsItsTextAndStopsAtItsCap) {
    LayMaze(Game, {"#####", "#@..#"});
    const std::pair<int, const char*> cases[] = {
        {0, "0 m 01 s"}, {9, "0 m 10 s"}, {124, "2 m 05 s"}, {15358, "255 m 59 s"}, {15359, "255 m 59 s"}};
    for (const auto& [before, text] : cases) {
        Game.LevelSeconds = before;
        TickOnce();
        EXPECT_EQ(Form5->TimeBox->Caption(), text) << before;
        EXPECT_EQ(Game.LevelSeconds, std::min(before + 1, 15359));
    }
}

// One attack by the hare, with the health before, the answers given and everything expected after.
struct AttackCase {
    const char* name;
    int32_t health;
    int boxAnswer;
    std::vector<String> trainerAnswers;
    int32_t score, healthAfter;
    int animalsBeaten;
    int heroX;
    int animalX;  // 0 when it was beaten
    bool gameOver;
    std::vector<String> events;
};

void PrintTo(const AttackCase& c, std::ostream* out) { *out << c.name; }

class Attack : public GameTest, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(Attack, AnAnimalSteppingOntoTheHeroAsksItsQuestion) {
    const AttackCase& c = GetParam();
    StartGame();
    // The hero at (4, 2), the hare at (5, 2) and the entry at (2, 2).
    LayMaze(Game, {"#######", "#E.@h.#", "#######"});
    MarkAnimals(Game);
    Game.Score = 1500;
    Game.Health = c.health;
    testkit::AnswerNextBox(c.boxAnswer);
    // After Yes an information box follows only when health outlives the penalty, so only then
    // does it need an OK.
    if (c.boxAnswer == cl::IDYES && c.health > 10) testkit::AnswerNextBox(cl::IDOK);
    for (const String& answer : c.trainerAnswers) AnswerQuestion(answer);
    cl::ScriptRandom({0});  // the hare steps left onto the hero
    testkit::ClearJournal();
    testkit::Tick(&Form5->Timer1);
    EXPECT_EQ(Game.Score, c.score) << c.name;
    EXPECT_EQ(Game.Health, c.healthAfter) << c.name;
    EXPECT_EQ(Counter(Form5->StaticText2), c.animalsBeaten) << c.name;
    EXPECT_EQ(Game.HeroX, c.heroX) << c.name;
    // A beaten animal leaves the list, so the live count shows whether the hare survived.
    EXPECT_EQ(Game.AnimalCount, c.animalX == 0 ? 0 : 1) << c.name;
    if (c.animalX != 0) {
        EXPECT_EQ(Game.MazeAnimals[1].x, c.animalX) << c.name;
    }
    EXPECT_EQ(Game.GameEnded, c.gameOver) << c.name;
    // The clock stays paused only when the attack ended the game.
    EXPECT_EQ(Game.TimerPaused, c.gameOver) << c.name;
    EXPECT_EQ(Events(), c.events) << c.name;
    // The score shown changes only at the next click.
    EXPECT_EQ(Form5->ScoreBox->Caption(), "0") << c.name;
}

// Yes costs 1000 points and 10 health without a question and sends the hero to (2, 2) unless
// health hits 0; No asks the question, and only a solved one beats the hare, for 100 points. An
// unbeaten hare stays on (5, 2).
INSTANTIATE_TEST_SUITE_P(
    Cases, Attack,
    ::testing::Values(
        AttackCase{"Yes", 100, cl::IDYES, {}, 500, 90, 0, 2, 5, false, {kEaten, kQuestionBox, kMoved, kInformation}},
        AttackCase{"Yes, the last health", 10, cl::IDYES, {}, 500, 0, 0, 4, 5, true, {kEaten, kQuestionBox}},
        AttackCase{"No and solved",
                   100,
                   cl::IDNO,
                   {String(1, '\1')},
                   1600,
                   100,
                   1,
                   4,
                   0,
                   false,
                   {kEaten, kQuestionBox, "minimise", "question", "restore"}},
        AttackCase{"No and not solved",
                   100,
                   cl::IDNO,
                   {String(1, '\0')},
                   500,
                   90,
                   0,
                   4,
                   5,
                   false,
                   {kEaten, kQuestionBox, "minimise", "question", "restore"}},
        AttackCase{"No and not solved, the last health",
                   10,
                   cl::IDNO,
                   {String(1, '\0')},
                   500,
                   0,
                   0,
                   4,
                   5,
                   true,
                   {kEaten, kQuestionBox, "minimise", "question", "restore"}}),
    [](const auto& info) { return TestNameOf(info.param.name); });

// Beating the hare moves the wolf into list slot 1, which this tick has already passed, so the
// wolf does not step; the draw for slot 2 still comes out, three draws in all.
TEST_F(Tick, TheAnimalAfterABeatenOneIsSkippedForThatTick) {
    LayMaze(Game, {"#########", "#E.@h.w.#", "#########"});
    MarkAnimals(Game);
    testkit::AnswerNextBox(cl::IDNO);
    AnswerQuestion(Solved());
    // The hare steps onto the hero; the question's level (one choice at
    // level 1); the freed last entry of the list draws as well.
    cl::ScriptRandom({0, 0, 1});
    const uint64_t draws = cl::RandomCallCount();
    TickOnce();
    EXPECT_EQ(cl::RandomCallCount() - draws, 3u);
    EXPECT_EQ(Game.AnimalCount, 1);
    EXPECT_EQ(Game.MazeAnimals[1].x, 7);  // the wolf did not move
    EXPECT_EQ(Game.MazeGrid[7][2], Animal);
    // The hare's mark is gone from the hero's cell, while the wolf's stays at (7, 2).
    EXPECT_EQ(Game.MazeGrid[4][2], Road);
}

}  // namespace
