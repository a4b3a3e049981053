// The trainer as installed: started for real from suite folders of any
// name, and its answer on a disk that takes no more.
#include <filesystem>

#include "DovraneFixture.h"

namespace dovrane::testing {
namespace {

namespace fs = std::filesystem;

const String kNotSolved = String(1, '\0') + "0";

// Runs a copy of the staged program from `folder` and waits for its end.
int RunStagedTrainer(const String& folder, const std::vector<String>& args) {
    fs::create_directories(folder);
    const String program = folder + "/Dovrane.exe";
    fs::copy_file(SUITE_DIR "/Dovrane/Dovrane.exe", program, fs::copy_options::overwrite_existing);
    return testkit::RunRealProgram(program, args);
}

TEST(InstalledTrainer, WritesItsAnswerBesideItselfInAFolderOfAnyName) {
    testkit::TempSuite suite;
    for (const String& name : testkit::ForeignFolderNames) {
        // A level above the last ends right after the not-solved answer.
        EXPECT_EQ(RunStagedTrainer(suite.Path(name + "/Dovrane"), {"LCM", "15", "NOSOUND"}), 0) << name;
        EXPECT_EQ(suite.ReadFile(name + "/Dovrane/Return.ret"), kNotSolved) << name;
    }
}

TEST_F(DovraneTest, AnAnswerThatCannotBeWrittenIsReported) {
    testkit::FullDisk full;
    testkit::AnswerNextBox(cl::IDOK);
    Start({"LCM", "5", "SOUND"});
    const auto errors = testkit::JournalOf("ErrorBox");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "Flush error on file " + suite.Path("Dovrane/Return.ret"));
}

}  // namespace
}  // namespace dovrane::testing
