// Starting a trainer for an answer: the old answer file goes first, and one
// that cannot go makes the run untrustworthy; the trainer runs either way.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "CommonTesting.h"
#include "SuiteProtocol.h"
#include "TrainerRun.h"

namespace fs = std::filesystem;
using cl::String;

namespace {

class TrainerRun : public commontest::InSuite {
protected:
    // The stand-in in the trainer's place, which writes no answer.
    TrainerRun() : commontest::InSuite("Wimbrel/Wimbrel.exe") {
        testkit::InstallStandIn(suite_.Path("Dovrane/Dovrane.exe"));
    }

    String Trainer() const { return suite_.Root() + common::LcmGcfTrainerProgram; }
    std::vector<testkit::StandInStart> Starts() const {
        return testkit::StandInStarts(suite_.Path("Dovrane/Dovrane.exe"));
    }
    bool TrainerRan() const { return Starts().size() == 1; }
};

TEST_F(TrainerRun, NoOldAnswerAndAStartedTrainerAreBelieved) {
    EXPECT_TRUE(common::RunTrainer(Trainer(), "LCM 3 SOUND"));
    ASSERT_TRUE(TrainerRan());
    EXPECT_EQ(Starts()[0].args, (std::vector<String>{"LCM", "3", "SOUND"}));
}

TEST_F(TrainerRun, AnOldAnswerIsErasedBeforeTheTrainerStarts) {
    suite_.WriteFile("Dovrane/Return.ret", String(1, '\1'));
    EXPECT_TRUE(common::RunTrainer(Trainer(), "LCM 3 SOUND"));
    EXPECT_TRUE(TrainerRan());
    EXPECT_FALSE(suite_.Exists("Dovrane/Return.ret")) << "the stand-in writes no answer of its own here";
}

TEST_F(TrainerRun, AnAnswerThatCannotBeErasedIsNeverBelieved) {
    // Something in the answer's place that no erasing removes.
    suite_.MakeFolder("Dovrane/Return.ret");
    suite_.WriteFile("Dovrane/Return.ret/kept", "x");
    EXPECT_FALSE(common::RunTrainer(Trainer(), "LCM 3 SOUND"));
    EXPECT_TRUE(TrainerRan()) << "the pupil still gets the exercise";
}

TEST_F(TrainerRun, AnOldAnswerInAFolderThatCannotBeChangedIsNeverBelieved) {
    if (geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop root";
    suite_.WriteFile("Dovrane/Return.ret", String(1, '\1'));
    fs::permissions(suite_.Path("Dovrane"), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_FALSE(common::RunTrainer(Trainer(), "LCM 3 SOUND"));
    fs::permissions(suite_.Path("Dovrane"), fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(TrainerRun, AProgramThatCannotStartIsNoAnswer) {
    suite_.Remove("Dovrane/Dovrane.exe");
    EXPECT_FALSE(common::RunTrainer(Trainer(), "LCM 3 SOUND"));
}

}  // namespace
