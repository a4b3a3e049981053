// Questions end to end: the game starts a real small program standing in for
// the trainer in a temporary suite, and reads the answer it leaves. And the
// game's sound player.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

#include "AssetNames.h"
#include "Maze.h"
#include "GameFixture.h"
#include "Questions.h"
#include "SuiteProtocol.h"
#include "TestKit.h"

using namespace wimbrel;
using cl::String;
namespace fs = std::filesystem;

namespace {

class Question : public ::testing::Test {
protected:
    // The game with the stand-in in its trainer's place (argument 1 names
    // it), which writes no answer until told.
    void StartGame(const std::vector<String>& args) {
        trainer = suite.Path(cl::NativePath(args[0]));
        testkit::InstallStandIn(trainer);
        trainerFolder = cl::ExtractFilePath(trainer);
        gamefixture::StartWimbrel(suite.Path("Wimbrel/Wimbrel.exe"), args);
        testkit::ClearJournal();
    }

    // The stand-in answers its next starts with these bytes, or with no answer file.
    void TrainerAnswers(const String& bytes) {
        testkit::StandInPlan plan;
        plan.filesToWrite = {{common::AnswerFileName, bytes}};
        testkit::PlanStandIn(trainer, plan);
    }
    void TrainerWritesNoAnswer() { testkit::PlanStandIn(trainer, {}); }

    String Relative(const String& name) const { return trainerFolder.substr(suite.Root().size()) + name; }

    // The trainer's starts so far, oldest first, and the last one's arguments.
    std::vector<testkit::StandInStart> Starts() const { return testkit::StandInStarts(trainer); }
    std::vector<String> SeenArguments() const {
        const std::vector<testkit::StandInStart> starts = Starts();
        return starts.empty() ? std::vector<String>{} : starts.back().args;
    }

    testkit::TempSuite suite;
    String trainer;
    String trainerFolder;
};

TEST_F(Question, TheAnswerFileDecidesAndIsErasedAfterwards) {
    struct Case {
        const char* name;
        bool written;
        String bytes;
        bool solved;
    };
    const Case cases[] = {
        {"missing", false, "", false},       {"empty", true, "", false},
        {"0", true, String(1, '\0'), false}, {"2", true, String(1, '\2'), false},
        {"1", true, String(1, '\1'), true},  {"1 and digits", true, String(1, '\1') + "120", true},
    };
    StartGame({"Dovrane\\Dovrane.exe", "LCM", "SOUND", "OPEN"});
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        if (c.written)
            TrainerAnswers(c.bytes);
        else
            TrainerWritesNoAnswer();
        const int32_t before = Game.Score;
        EXPECT_EQ(AskTrainer(), c.solved) << c.name;
        EXPECT_EQ(Game.Score - before, c.solved ? 100 : 0) << c.name;  // level 1: question level 0
        EXPECT_FALSE(suite.Exists(Relative("Return.ret"))) << c.name;
        // The trainer ran, once more, in its own folder with the topic, level and sound switch.
        const std::vector<testkit::StandInStart> starts = Starts();
        ASSERT_EQ(starts.size(), i + 1) << c.name;
        EXPECT_EQ(fs::canonical(starts.back().folder), fs::canonical(trainerFolder)) << c.name;
        EXPECT_EQ(starts.back().args, (std::vector<String>{"LCM", "0", "SOUND"})) << c.name;
    }
    const auto starts = testkit::JournalOf("Process");
    ASSERT_EQ(starts.size(), 6u);
    EXPECT_EQ(starts[0].caption, suite.Path("Dovrane/Dovrane.exe"));
    EXPECT_EQ(starts[0].text, "LCM 0 SOUND");
}

TEST_F(Question, AnOldAnswerNeverAnswersAQuestion) {
    StartGame({"Dovrane\\Dovrane.exe", "GCF", "SOUND", "OPEN"});
    // The trainer runs but writes nothing: the old file is gone before it starts.
    suite.WriteFile(Relative("Return.ret"), String(1, '\1'));
    EXPECT_FALSE(AskTrainer());
    EXPECT_EQ(SeenArguments(), (std::vector<String>{"GCF", "0", "SOUND"}));

    // A trainer that cannot be started counts as not solved.
    suite.Remove("Dovrane/Dovrane.exe");
    suite.WriteFile(Relative("Return.ret"), String(1, '\1'));
    EXPECT_FALSE(AskTrainer());
    EXPECT_FALSE(suite.Exists(Relative("Return.ret")));
    EXPECT_EQ(Game.Score, 0);
}

// Keeps a file from being erased or rewritten, also by root, while it lives.
class Immutable {
public:
    explicit Immutable(const String& path) : fd_(open(path.c_str(), O_RDONLY)) {
        int flags = 0;
        set_ = fd_ >= 0 && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0 &&
               (flags |= FS_IMMUTABLE_FL, ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0);
    }
    ~Immutable() {
        int flags = 0;
        if (set_ && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0) close(fd_);
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    bool Set() const { return set_; }

private:
    int fd_;
    bool set_ = false;
};

TEST_F(Question, AnAnswerThatCouldNotBeErasedBeforeTheStartNeverCounts) {
    StartGame({"Dovrane\\Dovrane.exe", "LCM", "SOUND", "OPEN"});
    // An old solved answer that neither the game nor the trainer can touch.
    suite.WriteFile(Relative("Return.ret"), String(1, '\1'));
    const Immutable locked(trainerFolder + "Return.ret");
    if (!locked.Set()) GTEST_SKIP() << "this file system cannot lock a file";
    EXPECT_FALSE(AskTrainer());
    EXPECT_EQ(SeenArguments(), (std::vector<String>{"LCM", "0", "SOUND"})) << "the trainer still ran";
    EXPECT_EQ(Game.Score, 0);
}

struct TopicCase {
    std::vector<String> args;
    std::vector<int> draws;  // topic (for "BOTH"), then level
    std::vector<String> seen;
};

void PrintTo(const TopicCase& c, std::ostream* out) {
    for (const String& arg : c.args) *out << arg << ' ';
}

class Topic : public Question, public ::testing::WithParamInterface<TopicCase> {};

TEST_P(Topic, TheTrainerGetsTheTopicWordLevelAndSoundSwitch) {
    const TopicCase& c = GetParam();
    StartGame(c.args);
    TrainerAnswers(String(1, '\1'));
    cl::ScriptRandom(c.draws);
    EXPECT_TRUE(AskTrainer());
    EXPECT_EQ(cl::ScriptedRandomLeft(), 0u);
    EXPECT_EQ(SeenArguments(), c.seen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Topic,
    ::testing::Values(TopicCase{{"Dovrane\\Dovrane.exe", "BOTH", "SOUND", "OPEN"}, {499, 0}, {"LCM", "0", "SOUND"}},
                      TopicCase{{"Dovrane\\Dovrane.exe", "BOTH", "NOSOUND", "OPEN"}, {500, 0}, {"GCF", "0", "NOSOUND"}},
                      TopicCase{{"Pellix\\Pellix.exe", "FRACTIONS", "SOUND", "HIDDEN"}, {0}, {"0", "SOUND"}},
                      TopicCase{{"Sarnoth\\Sarnoth.exe", "FRACTIONS", "NOSOUND", "OPEN"}, {0}, {"0", "NOSOUND"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(QuestionLevel, FromTheMazeLevelAtMostFourteen) {
    struct Case {
        int mazeSize;
        int draw;
        int level;
    };
    const Case cases[] = {
        {11, 0, 0},                             // level 1: always 0
        {17, 0, 1},  {17, 1, 2},                // level 2: 1..2
        {35, 0, 4},  {35, 4, 8},                // level 5: 4..8
        {53, 7, 14},                            // level 8: 7..14
        {59, 0, 8},  {59, 6, 14}, {59, 8, 14},  // level 9: 8..16 cut to 14
    };
    for (const Case& c : cases) {
        cl::ScriptRandom({c.draw});
        EXPECT_EQ(QuestionLevel(c.mazeSize), c.level) << c.mazeSize << " " << c.draw;
        EXPECT_EQ(QuestionPoints(c.level), (c.level + 1) * 100);
    }
}

// ---- the sound player ---------------------------------------------------------------

std::vector<String> MediaCalls() {
    std::vector<String> calls;
    for (const auto& e : testkit::JournalOf("Media")) calls.push_back(e.text + " " + cl::ExtractFileName(e.caption));
    return calls;
}

struct SoundCase {
    String soundSwitch;
    std::vector<String> calls;
};

void PrintTo(const SoundCase& c, std::ostream* out) { *out << "switch " << c.soundSwitch; }

class Sound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(Sound, PlaysFromTheGamesSoundsFolderUnlessTheSwitchIsNoSound) {
    const SoundCase& c = GetParam();
    testkit::TempSuite suite;
    suite.WriteFile("Wimbrel/Sounds/Door.wav", "");
    suite.WriteFile("Wimbrel/Sounds/Moved.wav", "");
    gamefixture::StartWimbrel(suite.Path("Wimbrel/Wimbrel.exe"),
                              {"Dovrane\\Dovrane.exe", "LCM", c.soundSwitch, "OPEN"});
    testkit::ClearJournal();
    PlaySoundFile("Door.wav");
    PlaySoundFile("Missing.wav");  // skipped, and the replay goes on
    PlaySoundFile("Door.wav");
    PlaySoundFile("Moved.wav");
    EXPECT_EQ(MediaCalls(), c.calls);
    if (!c.calls.empty()) {
        EXPECT_EQ(testkit::JournalOf("Media")[0].caption, suite.Path("Wimbrel/Sounds/Door.wav"));
    }
}

const std::vector<String> kPlayed = {"Open Door.wav", "Play Door.wav", "Play Door.wav", "Open Moved.wav",
                                     "Play Moved.wav"};
INSTANTIATE_TEST_SUITE_P(Cases, Sound,
                         ::testing::Values(SoundCase{"SOUND", kPlayed}, SoundCase{"nosound", kPlayed},
                                           SoundCase{"NOSOUND", {}}),
                         [](const auto& info) { return info.param.soundSwitch; });

}  // namespace
