#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Journal.h"
#include "Process.h"
#include "TestKit.h"

namespace fs = std::filesystem;
using cl::String;

namespace {

// ---- command line ---------------------------------------------------------

struct SplitCase {
    String line;
    std::vector<String> words;
};

TEST(SplitCommandLine, FollowsTheWindowsRules) {
    const std::vector<SplitCase> cases = {
        {"\"C:\\My Games\\Wimbrel\\Wimbrel.exe\" Pellix\\Pellix.exe FRACTIONS SOUND OPEN",
         {"C:\\My Games\\Wimbrel\\Wimbrel.exe", "Pellix\\Pellix.exe", "FRACTIONS", "SOUND", "OPEN"}},
        {"\"/suite/Dovrane/Dovrane.exe\" ", {"/suite/Dovrane/Dovrane.exe"}},  // empty argument text
        {"\"/p\"  5   SOUND", {"/p", "5", "SOUND"}},                          // several blanks
        {"\"/p\"\t5 \t SOUND\t", {"/p", "5", "SOUND"}},                       // tabs
        {"  LCM 3", {"LCM", "3"}},                                            // leading blanks
        {"", {}},
        {"   ", {}},
        {"a \"\" b", {"a", "", "b"}},                             // quoted empty word
        {"\"say \"\"hi\"\"\" x", {"say \"hi\"", "x"}},            // "" inside quotes
        {"pre\"fix mid\"post next", {"prefix midpost", "next"}},  // quotes inside a word
        {"\"C:\\dir\\\" arg", {"C:\\dir\\", "arg"}},              // backslash is ordinary
        {"\"open to the end", {"open to the end"}},               // unclosed quote
    };
    for (const SplitCase& c : cases) EXPECT_EQ(cl::SplitCommandLine(c.line), c.words) << "line: [" << c.line << "]";
}

// ---- starting a program -----------------------------------------------------

String Backslashed(String path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// The stand-in program in a folder with a blank in its name, while the test
// process itself works in another folder. It pauses before it records its
// start, so a record found when the start returns shows that the call waited.
class StartProgram : public ::testing::Test {
protected:
    void SetUp() override {
        char cwd[PATH_MAX];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        oldCwd_ = cwd;
        root_ = fs::temp_directory_path() / ("process_tests_" + std::to_string(getpid()));
        fs::remove_all(root_);
        folder_ = root_ / "suite folder" / "Child";
        elsewhere_ = root_ / "elsewhere";
        fs::create_directories(folder_);
        fs::create_directories(elsewhere_);
        child_ = folder_ / "Child.exe";
        testkit::StandInPlan pausing;
        pausing.waitMilliseconds = kPauseMs;
        testkit::InstallStandIn(child_.string(), pausing);
        ASSERT_EQ(chdir(elsewhere_.c_str()), 0);
        unsetenv(standin::RecordFileVariable);
    }
    void TearDown() override {
        (void)chdir(oldCwd_.c_str());
        unsetenv(standin::RecordFileVariable);
        fs::remove_all(root_);
    }

    static constexpr int kPauseMs = 300;

    fs::path root_, folder_, elsewhere_, child_;
    String oldCwd_;
};

TEST_F(StartProgram, PassesTheArgumentsAndWaitsInTheProgramsOwnFolder) {
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(cl::StartProgramAndWait(child_.string(), cl::SplitCommandLine("LCM  \"two words\" 3")));
    auto waited = std::chrono::steady_clock::now() - started;

    // The stand-in records its start only after a pause: it is there, so the call waited.
    const std::vector<testkit::StandInStart> starts = testkit::StandInStarts(child_.string());
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_GE(waited, std::chrono::milliseconds(kPauseMs - 50));
    EXPECT_EQ(starts[0].program, child_.string());
    EXPECT_EQ(starts[0].args, (std::vector<String>{"LCM", "two words", "3"}));
    EXPECT_EQ(starts[0].folder, folder_.string());
}

// The path is never parsed: a quote or blank in it, or a folder path far
// beyond 255 characters, neither starts another program nor cuts a word.
TEST_F(StartProgram, ThePathIsTakenWholeAndEveryWordArrivesWholeWhateverTheirLength) {
    fs::path odd = root_ / "a \"quoted\" folder" / String(120, 'x') / String(120, 'y') / "Child";
    fs::create_directories(odd);
    const fs::path program = odd / "Child.exe";
    testkit::InstallStandIn(program.string());
    ASSERT_GT(program.string().size(), 255u);
    const String trainer = odd.string() + "/Pellix/Pellix.exe";
    ASSERT_TRUE(cl::StartProgramAndWait(program.string(), {trainer, "FRACTIONS", "SOUND", "OPEN"}));

    const std::vector<testkit::StandInStart> starts = testkit::StandInStarts(program.string());
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].program, program.string());
    EXPECT_EQ(starts[0].args, (std::vector<String>{trainer, "FRACTIONS", "SOUND", "OPEN"}));
    EXPECT_EQ(starts[0].folder, odd.string());
}

TEST_F(StartProgram, AcceptsBackslashesAndPathsRelativeToTheCaller) {
    // From "elsewhere", the program is "../suite folder/Child/Child.exe".
    String relative = Backslashed("../suite folder/Child/Child.exe");
    ASSERT_TRUE(cl::StartProgramAndWait(relative, {"GCF"}));

    const std::vector<testkit::StandInStart> starts = testkit::StandInStarts(child_.string());
    ASSERT_EQ(starts.size(), 1u);
    // argv[0] still names the program after its change of folder.
    EXPECT_EQ(fs::canonical(starts[0].program), fs::canonical(child_));
    EXPECT_EQ(starts[0].args, std::vector<String>{"GCF"});
    EXPECT_EQ(starts[0].folder, folder_.string());
}

TEST_F(StartProgram, GivesTheChildTheCallersEnvironment) {
    // The caller names another record file in its environment.
    const fs::path named = elsewhere_ / "named.record";
    setenv(standin::RecordFileVariable, named.c_str(), 1);
    ASSERT_TRUE(cl::StartProgramAndWait(child_.string(), {}));
    EXPECT_EQ(standin::ReadStarts(named.string()).size(), 1u);
    EXPECT_TRUE(testkit::StandInStarts(child_.string()).empty());
}

TEST_F(StartProgram, FailsForWhatCannotBeStarted) {
    fs::path plain = folder_ / "Plain.exe";  // no execute bit
    fs::copy_file(child_, plain);
    fs::permissions(plain, fs::perms::owner_read | fs::perms::owner_write);

    // Executable, but neither a program nor a script with an interpreter line:
    // it must not be handed to a shell.
    fs::path text = folder_ / "Text.exe";
    std::ofstream(text) << "echo started > " << standin::RecordFileName << "\n";
    fs::permissions(text, fs::perms::owner_all);

    const std::vector<String> programs = {
        (folder_ / "Missing.exe").string(),
        plain.string(),
        text.string(),
        folder_.string(),  // a folder
        "",
    };
    // Nothing was started, so nothing may be waited for: a wait for any
    // child would block on this one until the watchdog ends the test.
    testkit::Watchdog watchdog(60);
    testkit::LingeringChild running;
    for (const String& program : programs) EXPECT_FALSE(cl::StartProgramAndWait(program, {"LCM", "3"})) << program;
    EXPECT_TRUE(running.Running());
    EXPECT_FALSE(fs::exists(folder_ / standin::RecordFileName));
}

// ---- the test kit's stand-in and the journal ---------------------------------

class JournalledProcess : public ::testing::Test {
protected:
    void TearDown() override {
        cl::SetProcessStandIn(nullptr);
        cl::journal::SetFlushDrawing(nullptr);
    }
};

TEST_F(JournalledProcess, StandInGetsTheNativeProgramItsArgumentsAndFolder) {
    int flushes = 0, starts = 0;
    cl::journal::SetFlushDrawing([&] { ++flushes; });
    String program, folder;
    std::vector<String> args;
    bool answer = false;
    cl::SetProcessStandIn([&](const String& p, const std::vector<String>& a, const String& f) {
        EXPECT_EQ(flushes, ++starts) << "drawing is flushed before the program starts";
        program = p, args = a, folder = f;
        return answer;
    });

    const String pellix = "C:\\My Suite\\Pellix\\Pellix.exe";
    const std::vector<String> words = cl::SplitCommandLine(" 5  SOUND");
    EXPECT_FALSE(cl::StartProgramAndWait(pellix, words));
    answer = true;
    EXPECT_TRUE(cl::StartProgramAndWait(pellix, words));

    EXPECT_EQ(program, "C:/My Suite/Pellix/Pellix.exe");
    EXPECT_EQ(args, (std::vector<String>{"5", "SOUND"}));
    EXPECT_EQ(folder, "C:/My Suite/Pellix/");
    const auto& entries = cl::journal::Entries();
    ASSERT_EQ(entries.size(), 2u);
    for (const cl::journal::Entry& entry : entries)
        testkit::ExpectEntry(entry, {"Process", "C:/My Suite/Pellix/Pellix.exe", "5 SOUND", "C:/My Suite/Pellix/"});
}

TEST_F(JournalledProcess, DesktopLinksAreOnlyRecorded) {
    cl::OpenWithDesktop("mailto:someone@example.org");
    cl::OpenWithDesktop("https://encyclopedia.example.org/wiki/Addition");
    const auto& entries = cl::journal::Entries();
    ASSERT_EQ(entries.size(), 2u);
    testkit::ExpectEntry(entries[0], {"Shell", "", "mailto:someone@example.org", ""});
    testkit::ExpectEntry(entries[1], {"Shell", "", "https://encyclopedia.example.org/wiki/Addition", ""});
}

}  // namespace
