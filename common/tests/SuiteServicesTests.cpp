/*
 * Tests for the services a program in the suite uses: starting another program and waiting for it,
 * checking that a file can be written, writing the one-byte answer file, and playing sound files.
 * RunAndWait is checked with an installed test program that pauses and records its start, and with
 * a process hook that only captures what would be started. PlaySoundFile works through the trainer
 * link, which lends it pointers to a level, a sound mode, the last sound file and a media player;
 * the fixture owns those values and clears the link when destroyed. Calls to the media player and
 * error boxes are read back from the test journal.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "CommonTesting.h"
#include "Process.h"
#include "SuiteProtocol.h"
#include "SuiteServices.h"

namespace fs = std::filesystem;
using cl::String;

namespace {

// ---- RunAndWait ---------------------------------------------------------------

class SuiteServices : public commontest::InSuite {};

// The stand-in program installed as a trainer in a folder whose name has a
// blank; it pauses before it records its start.
class RunAndWaitTest : public commontest::InSuite {
protected:
    // The record variable is unset first, so the recorded start comes from this installation and
    // not from an earlier setting.
    void SetUp() override {
        unsetenv(standin::RecordFileVariable);
        testkit::StandInPlan pausing;
        pausing.waitMilliseconds = kPauseMs;
        testkit::InstallStandIn(Trainer(), pausing);
    }

    // The folder name holds a blank, so the start must keep the path whole.
    String Trainer() const { return suite_.Path("Dov rane/Dovrane.exe"); }
    std::vector<testkit::StandInStart> Starts() const { return testkit::StandInStarts(Trainer()); }

    // The installed program waits this long before it records its start, so a return after at
    // least this time shows RunAndWait waited for the program to end.
    static constexpr int kPauseMs = 300;
};

TEST_F(RunAndWaitTest, StartsTheProgramInItsOwnFolderWithItsArgumentsAndWaits) {
    const auto started = std::chrono::steady_clock::now();
    // As a game names it: the suite folder and a relative path with "\".
    const bool ok = common::RunAndWait(suite_.Root() + "Dov rane\\Dovrane.exe", "LCM 5 SOUND", common::SW_SHOWNORMAL);
    // Measured across the call, so it includes the program's whole run.
    const auto waited = std::chrono::steady_clock::now() - started;

    EXPECT_TRUE(ok);
    EXPECT_GE(waited, std::chrono::milliseconds(kPauseMs));      // the stand-in pauses before it records
    const std::vector<testkit::StandInStart> starts = Starts();  // in its own folder, already written
    ASSERT_EQ(starts.size(), 1u);
    // Paths are compared in canonical form because the program was named with a '\' and a relative
    // part.
    EXPECT_EQ(fs::canonical(starts[0].program), fs::canonical(Trainer()));
    EXPECT_EQ(starts[0].args, (std::vector<String>{"LCM", "5", "SOUND"}));
    EXPECT_EQ(fs::canonical(starts[0].folder), fs::canonical(suite_.Path("Dov rane")));
}

TEST_F(RunAndWaitTest, AnEmptyTopicWordGivesTheLevelAsFirstArgument) {
    // The empty topic word gives a line starting with a blank, and the program must see only two
    // arguments, with no empty first argument.
    ASSERT_TRUE(common::RunAndWait(Trainer(), common::TrainerCommandLine("", 7, "NOSOUND"), common::SW_SHOWNORMAL));
    const std::vector<testkit::StandInStart> starts = Starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].args, (std::vector<String>{"7", "NOSOUND"}));
}

// A wait for any child would block on the running one until the watchdog
// ends the test.
TEST_F(SuiteServices, RunAndWaitReturnsFalseAtOnceForAMissingProgram) {
    // The watchdog ends the test after 60 seconds if RunAndWait blocks.
    testkit::Watchdog watchdog(60);
    // A child that keeps running; a wait for any child instead of the one started would hang on
    // it.
    testkit::LingeringChild running;
    EXPECT_FALSE(common::RunAndWait(suite_.Path("Dovrane/Dovrane.exe"), "LCM 5 SOUND", common::SW_SHOWNORMAL));
    // The other child must still be running, so RunAndWait did not reap it.
    EXPECT_TRUE(running.Running());
}

// However long the suite folder's path, and whatever it holds, the program
// started is that path and the game is told every word whole.
TEST_F(SuiteServices, RunAndWaitPassesThePathWholeAndEveryArgumentWordWhole) {
    std::vector<String> seen;
    String started;
    // The hook captures the program and arguments instead of starting a process, and its true
    // result counts as a successful run.
    cl::SetProcessStandIn([&](const String& program, const std::vector<String>& args, const String&) {
        started = program;
        seen = args;
        return true;
    });
    // A folder name of 202 characters, with blanks and double quotes, checks that neither length
    // nor quoting changes the path.
    const String folder = suite_.Root() + String(202, 's') + "/a \"quoted\" name/";
    const String program = folder + "Wimbrel/Wimbrel.exe";
    // The arguments are split on blanks only; the '\' inside the first word and the final
    // 300-character word must arrive whole.
    const String arguments = "Pellix\\Pellix.exe FRACTIONS SOUND OPEN " + String(300, 'x');
    EXPECT_TRUE(common::RunAndWait(program, arguments, common::SW_SHOWNORMAL));
    // The hook is cleared right after the call so it does not outlive this test.
    cl::SetProcessStandIn(nullptr);

    EXPECT_EQ(started, program);
    EXPECT_EQ(seen, (std::vector<String>{"Pellix\\Pellix.exe", "FRACTIONS", "SOUND", "OPEN", String(300, 'x')}));
}

// ---- FileAvailable ----------------------------------------------------------------

TEST_F(SuiteServices, FileAvailableOnlyForAnOrdinaryWritableFile) {
    suite_.WriteFile("Images/Writable.bmp", "BM-bytes");
    suite_.WriteFile("Images/ReadOnly.bmp", "BM-bytes");
    // Read-only, a folder with a file's name, and a missing file each give false; only the
    // ordinary writable file gives true.
    suite_.MakeReadOnly("Images/ReadOnly.bmp");
    suite_.MakeFolder("Images/Folder.bmp");

    struct Case {
        const char* path;
        bool available;
    };
    const Case cases[] = {
        {"Images/Writable.bmp", true},
        {"Images/ReadOnly.bmp", false},
        {"Images/Folder.bmp", false},
        {"Images/Missing.bmp", false},
    };
    // The check must not change the file, as the read after the loop confirms.
    for (const Case& c : cases) EXPECT_EQ(common::FileAvailable(suite_.Path(c.path)), c.available) << c.path;
    EXPECT_EQ(suite_.ReadFile("Images/Writable.bmp"), "BM-bytes");  // left unchanged
}

// ---- WriteReturnFile --------------------------------------------------------------

TEST_F(SuiteServices, WriteReturnFileTruncatesToOneFlagByte) {
    struct Case {
        uint8_t flag;
        char written;
    };
    // Any nonzero flag is written as byte 1, so 2 and 255 both give 1.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {255, 1}};
    for (const Case& c : cases) {
        // A longer file is written before each case, so the result shows the file is truncated to
        // a single byte.
        suite_.WriteFile("Pellix/Return.ret", String("\x01") + "12345");  // an older, longer answer
        common::WriteReturnFile(c.flag);
        EXPECT_EQ(suite_.ReadFile("Pellix/Return.ret"), String(1, c.written)) << int(c.flag);
    }
}

// When the answer file cannot be opened for writing it keeps its byte, and no error box is
// journaled, so the failure is silent.
TEST_F(SuiteServices, WriteReturnFileLeavesAFileItCannotOpenAsItWas) {
    suite_.WriteFile("Pellix/Return.ret", String(1, '\x01'));
    suite_.MakeReadOnly("Pellix/Return.ret");
    common::WriteReturnFile(0);
    EXPECT_EQ(suite_.ReadFile("Pellix/Return.ret"), String(1, '\x01'));
    EXPECT_TRUE(testkit::JournalOf("ErrorBox").empty());
}

// ---- PlaySoundFile ----------------------------------------------------------------

// A trainer's sound state lent to PlaySoundFile; the player's calls are
// read back from the journal.
class PlaySoundFileTest : public commontest::InSuite {
protected:
    // The fixture's program is the signed-numbers trainer, so sounds are looked up under
    // Sarnoth/Sounds.
    PlaySoundFileTest() : InSuite("Sarnoth/Sarnoth.exe") {
        // The link holds pointers into this fixture; the destructor clears it so PlaySoundFile
        // never uses them after the fixture is gone.
        common::SetTrainerLink({&level_, &soundMode_, &lastSoundFile_, &player_});
        for (const char* name : {"Step1.wav", "Step2.wav"}) suite_.WriteFile(Sound(name), "RIFF");
    }
    ~PlaySoundFileTest() override { common::SetTrainerLink({}); }

    static String Sound(const String& name) { return "Sarnoth/Sounds/" + name; }

    enum Action { Play, Create, Remove, MakeReadOnly };
    struct Step {
        Action action;
        const char* name;
    };
    struct Call {
        String operation;
        String name;
        bool operator==(const Call&) const = default;
    };

    // Runs the steps in order, so file changes between plays take effect before the next play.
    void Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            switch (step.action) {
                case Play: common::PlaySoundFile(step.name); break;
                case Create: suite_.WriteFile(Sound(step.name), "RIFF"); break;
                case Remove: suite_.Remove(Sound(step.name)); break;
                case MakeReadOnly: suite_.MakeReadOnly(Sound(step.name)); break;
            }
        }
    }
    // Each journaled media entry gives the operation in its text and the file in its caption.
    std::vector<Call> PlayerCalls() const {
        std::vector<Call> calls;
        for (const auto& e : testkit::JournalOf("Media")) calls.push_back({e.text, e.caption});
        return calls;
    }
    // Open and Play calls are expected with the full path below the suite root.
    Call Open(const char* name) const { return {"Open", suite_.Path(Sound(name))}; }
    Call Played(const char* name) const { return {"Play", suite_.Path(Sound(name))}; }

    int32_t level_ = 0;
    String soundMode_ = "SOUND";
    String lastSoundFile_;
    cl::TMediaPlayer player_;
};

TEST_F(PlaySoundFileTest, OnlyNosoundInCapitalsSilences) {
    struct Case {
        const char* soundMode;
        bool plays;
    };
    // Only the exact word NOSOUND silences; lower case and an empty mode both play.
    const Case cases[] = {{"NOSOUND", false}, {"nosound", true}, {"SOUND", true}, {"", true}};
    for (const Case& c : cases) {
        testkit::ClearJournal();
        lastSoundFile_.clear();
        soundMode_ = c.soundMode;
        common::PlaySoundFile("Step1.wav");
        const std::vector<Call> expected =
            c.plays ? std::vector<Call>{Open("Step1.wav"), Played("Step1.wav")} : std::vector<Call>{};
        EXPECT_EQ(PlayerCalls(), expected) << "sound mode \"" << c.soundMode << "\"";
    }
}

TEST_F(PlaySoundFileTest, OpensAFileOnceAndReplaysItFromThePlayer) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<Call> calls;
        const char* lastSoundFile;
    };
    // A file is opened only when it differs from the last one played; a missing or read-only file
    // plays nothing and leaves the last file unchanged; replaying the last file skips the
    // existence check.
    const std::vector<Case> cases = {
        {"the same file twice",
         {{Play, "Step1.wav"}, {Play, "Step1.wav"}},
         {Open("Step1.wav"), Played("Step1.wav"), Played("Step1.wav")},
         "Step1.wav"},
        {"a missing file in between",
         {{Play, "Step1.wav"}, {Play, "Missing.wav"}, {Play, "Step1.wav"}},
         {Open("Step1.wav"), Played("Step1.wav"), Played("Step1.wav")},
         "Step1.wav"},
        {"another file is opened, and the first again",
         {{Play, "Step1.wav"}, {Play, "Step2.wav"}, {Play, "Step1.wav"}},
         {Open("Step1.wav"), Played("Step1.wav"), Open("Step2.wav"), Played("Step2.wav"), Open("Step1.wav"),
          Played("Step1.wav")},
         "Step1.wav"},
        {"a missing file is tried again at the next request",
         {{Play, "Later.wav"}, {Create, "Later.wav"}, {Play, "Later.wav"}},
         {Open("Later.wav"), Played("Later.wav")},
         "Later.wav"},
        {"the replay does not test the file again",
         {{Play, "Step1.wav"}, {Remove, "Step1.wav"}, {Play, "Step1.wav"}},
         {Open("Step1.wav"), Played("Step1.wav"), Played("Step1.wav")},
         "Step1.wav"},
        {"a read-only file counts as missing", {{MakeReadOnly, "Step2.wav"}, {Play, "Step2.wav"}}, {}, ""},
    };
    // Each case clears the journal and the last file and recreates both step files, which also
    // undoes an earlier read-only state.
    for (const Case& c : cases) {
        testkit::ClearJournal();
        lastSoundFile_.clear();
        for (const char* name : {"Step1.wav", "Step2.wav"}) {
            suite_.Remove(Sound(name));
            suite_.WriteFile(Sound(name), "RIFF");
        }
        // Later.wav is removed so its case starts with the file missing.
        suite_.Remove(Sound("Later.wav"));
        Run(c.steps);
        EXPECT_EQ(PlayerCalls(), c.calls) << c.what;
        // An empty expected name means the last file must stay empty; otherwise it holds the full
        // path.
        EXPECT_EQ(lastSoundFile_, *c.lastSoundFile ? suite_.Path(Sound(c.lastSoundFile)) : "") << c.what;
    }
}

TEST_F(PlaySoundFileTest, AMissingFileLeavesTheLastFileAsItWas) {
    common::PlaySoundFile("Step1.wav");
    common::PlaySoundFile("Missing.wav");
    EXPECT_EQ(lastSoundFile_, suite_.Path(Sound("Step1.wav")));
    // The player keeps the file it last opened, so a later replay needs no new Open.
    EXPECT_EQ(player_.FileName, suite_.Path(Sound("Step1.wav")));
}

TEST(PlaySoundFileWithoutTrainer, DoesNothingWhenNoTrainerLentItsPlayer) {
    testkit::ClearJournal();
    // With an empty link PlaySoundFile has no player and journals nothing.
    common::SetTrainerLink({});
    common::PlaySoundFile("Step1.wav");
    EXPECT_TRUE(testkit::JournalOf("Media").empty());
}

}  // namespace
