// Questions end to end: the game starts the test kit's stand-in program in place
// of the trainer in a temporary suite and reads the answer it leaves.
#include <gtest/gtest.h>

#include <ostream>

#include <set>

#include "Questions.h"
#include "SuiteProtocol.h"
#include "TrevastFixture.h"

using namespace trevastfixture;
using namespace trevast;

namespace {

class Question : public TrevastTest {
protected:
    static constexpr uint32_t kSeed = 1;

    // The game with the stand-in at the place argument 1 names, which writes
    // no answer until told.
    void StartWithTrainer(const std::vector<String>& args, bool trainerPresent = true) {
        trainer = cl::NativePath(args[0]);
        trainerFolder = cl::ExtractFilePath(trainer);
        suite.MakeFolder(trainerFolder);
        if (trainerPresent) testkit::InstallStandIn(suite.Path(trainer));
        StartGame(args);
        // The game seeds from the clock; the "?" it tops up after a line
        // could land on a cell a test reads. A fixed seed plays one game.
        cl::RandSeed(kSeed);
        LayPattern();
        Game.Board[3][3] += 50;  // a "?" that makes no line once answered
    }

    // The stand-in answers its next starts with these bytes.
    void AnswerFile(const String& bytes) {
        testkit::StandInPlan plan;
        plan.filesToWrite = {{common::AnswerFileName, bytes}};
        testkit::PlanStandIn(suite.Path(trainer), plan);
    }

    void AskByClick() {
        testkit::AnswerNextBox(cl::IDYES);
        ClickCell(3, 3);
    }

    std::vector<testkit::StandInStart> Starts() const { return testkit::StandInStarts(suite.Path(trainer)); }
    // The arguments of the stand-in's last start (none when it never started).
    std::vector<String> SeenArguments() const {
        const std::vector<testkit::StandInStart> starts = Starts();
        return starts.empty() ? std::vector<String>{} : starts.back().args;
    }

    String trainer;  // relative to the suite folder
    String trainerFolder;
};

struct AnswerCase {
    const char* name;
    bool written;
    String bytes;
    bool solved;
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class AnswerBytes : public Question, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerBytes, DecideAndAreErasedAfterwards) {
    StartWithTrainer(kTrainerGame);
    if (GetParam().written) AnswerFile(GetParam().bytes);
    Game.Score = 600;
    AskByClick();

    const std::vector<testkit::StandInStart> starts = Starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].folder + "/", suite.Path(trainerFolder));  // started in its own folder
    const std::vector<String>& seen = starts[0].args;
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0] == "LCM" || seen[0] == "GCF") << seen[0];
    const int level = cl::StrToInt(seen[1]);
    EXPECT_GE(level, 0);
    EXPECT_LE(level, 14);
    EXPECT_EQ(seen[2], "SOUND");
    EXPECT_FALSE(suite.Exists(trainerFolder + "Return.ret"));
    EXPECT_EQ(Count("Minimize"), 1);
    EXPECT_EQ(Count("Restore"), 1);
    if (GetParam().solved) {
        EXPECT_EQ(Game.Score, 600 + (level + 1) * 100);
        EXPECT_EQ(Game.Funds, level + 1);
        EXPECT_FALSE(HoldsSign(Game.Board[3][3]));
        EXPECT_EQ(Form5->StaticText3->Caption(), "1");
        EXPECT_EQ(Game.LevelStats[QuestionsAnswered], 1);
    } else {
        EXPECT_EQ(Game.Score, 0);  // 1000 less, never below 0
        EXPECT_EQ(Game.Funds, 0);
        EXPECT_TRUE(HoldsSign(Game.Board[3][3]));
        EXPECT_EQ(Form5->StaticText3->Caption(), "0");
        EXPECT_EQ(Game.LevelStats[QuestionsAnswered], 0);
    }
    EXPECT_EQ(Game.LevelStats[QuestionsAsked], 1);
    EXPECT_EQ(Form5->ScoreBox->Caption(), cl::IntToStr(Game.Score));
}

INSTANTIATE_TEST_SUITE_P(Answers, AnswerBytes,
                         ::testing::Values(AnswerCase{"Missing", false, "", false},
                                           AnswerCase{"Empty", true, "", false},
                                           AnswerCase{"Zero", true, String(1, '\0'), false},
                                           AnswerCase{"Two", true, String(1, '\2'), false},
                                           AnswerCase{"One", true, String(1, '\1'), true},
                                           AnswerCase{"OneAndDigits", true, String(1, '\1') + "84", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Question, BothDrawsItsTopicForEveryQuestion) {
    StartWithTrainer(kTrainerGame);
    std::set<String> topics;
    for (int i = 0; i < 40 && topics.size() < 2; ++i) {
        Game.Board[3][3] = 150 + (3 + 6) % 4 + 1;
        AskByClick();
        const std::vector<String> seen = SeenArguments();
        ASSERT_FALSE(seen.empty());
        topics.insert(seen[0]);
    }
    EXPECT_EQ(topics, (std::set<String>{"GCF", "LCM"}));
}

TEST_F(Question, FractionsGiveTheLevelFirst) {
    StartWithTrainer({"Pellix\\Pellix.exe", "FRACTIONS", "NOSOUND", "OPEN"});
    AskByClick();
    const std::vector<String> seen = SeenArguments();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], "NOSOUND");
    EXPECT_EQ(Game.Topic, "");
}

struct MoneyCase {
    const char* name;
    uint8_t funds;
    int level;
    uint8_t fundsAfter;
    const char* shown;
};
void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.name; }

class Earning : public Question, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(Earning, FundsGrowByTheLevelAndAreFullFrom240) {
    StartWithTrainer({"Dovrane\\Dovrane.exe", "GCF", "SOUND", "OPEN"});
    AnswerFile(String(1, '\1'));
    Game.Funds = GetParam().funds;
    cl::ScriptRandom({GetParam().level});
    AskByClick();
    const std::vector<String> seen = SeenArguments();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1], cl::IntToStr(GetParam().level));
    EXPECT_EQ(Game.Funds, GetParam().fundsAfter);
    EXPECT_EQ(Form5->Label2->Caption(), GetParam().shown);
    EXPECT_EQ(Game.Score, (GetParam().level + 1) * 100);
}

INSTANTIATE_TEST_SUITE_P(Money, Earning,
                         ::testing::Values(MoneyCase{"Level14From239", 239, 14, 254, "Available funds $25.40"},
                                           MoneyCase{"Level0From240", 240, 0, 255, "Available funds $25.50"},
                                           MoneyCase{"Level5FromNothing", 0, 5, 6, "Available funds $0.60"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A trainer that cannot be started answers nothing, whatever its folder holds.
TEST_F(Question, AFailedStartWithAnOldAnswerIsNotSolved) {
    StartWithTrainer(kTrainerGame, false);
    suite.WriteFile(trainerFolder + "Return.ret", String(1, '\1'));
    Game.Score = 600;
    AskByClick();
    EXPECT_EQ(Game.Score, 0);
    EXPECT_EQ(Game.CorrectAnswers, 0);
    EXPECT_FALSE(suite.Exists(trainerFolder + "Return.ret"));
    EXPECT_EQ(Count("Restore"), 1);
}

// A falling "?" asks at once, once per move, and loses its sign whatever the
// answer.
TEST_F(Question, AFallingSignAsksWithoutConfirmation) {
    StartWithTrainer(kTrainerGame);
    Game.Board[3][3] -= 50;
    Game.Board[2][2] += 50;
    Game.Board[2][4] = Game.Board[2][5] = 107;
    Game.Board[3][6] = 107;
    Form5->RedrawBoard(false);
    ClickCell(3, 6);
    ClickCell(2, 6);  // the swap makes the line (2, 4)..(2, 6)
    EXPECT_TRUE(testkit::JournalOf("MessageBox").empty());
    EXPECT_EQ(Count("Process"), 1);
    EXPECT_EQ(Game.Board[2][5], (2 + 4) % 4 + 1);  // fallen three rows, plain now
    EXPECT_EQ(Game.CorrectAnswers, 0);             // the stand-in left no answer
}

}  // namespace
