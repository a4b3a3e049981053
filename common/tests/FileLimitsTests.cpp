// The suite's own files read no further than their formats hold, whatever
// their size, and every failed write of them is raised.
#include <gtest/gtest.h>

#include "CommonTesting.h"
#include "SuiteProtocol.h"
#include "SuiteServices.h"

using cl::String;

namespace {

// Runs as Pellix's executable and creates its folder, so paths relative to the program and to the
// suite root both resolve.
class FileLimits : public commontest::InSuite {
protected:
    FileLimits() : InSuite("Pellix/Pellix.exe") { suite_.MakeFolder("Pellix"); }
};

using testkit::BytesReadBy;

// Makes a file of 4ull << 30 bytes (4 GiB), larger than any 32-bit length, at a path inside the
// suite.
void MakeHugeFile(const testkit::TempSuite& suite, const String& relative) {
    testkit::MakeHugeFile(suite.Path(relative), 4ull << 30, '\1');
}

TEST_F(FileLimits, ANameIsReadToItsFirst255Characters) {
    const String name = "Anna " + String(300, 'x');
    suite_.WriteFile("Gamer.nam", name);
    EXPECT_EQ(common::ReadPlayerName(suite_.Root()), name.substr(0, 255));

    MakeHugeFile(suite_, "Gamer.nam");
    String read;
    // BytesReadBy counts the bytes the reader takes from disk: exactly 255, however large the file
    // is.
    EXPECT_EQ(BytesReadBy([&] { read = common::ReadPlayerName(suite_.Root()); }), 255u);
    EXPECT_EQ(read, String(1, '\1') + String(254, '\0'));
}

TEST_F(FileLimits, ANameIsStoredToItsFirst255Characters) {
    const String name(400, 'n');
    common::WritePlayerName(suite_.Root(), name);
    EXPECT_EQ(suite_.ReadFile("Gamer.nam"), name.substr(0, 255));
}

TEST_F(FileLimits, AHugeAnswerIsReadNoFurtherThanAnAnswerGoes) {
    suite_.MakeFolder("Dovrane");
    MakeHugeFile(suite_, "Dovrane/Return.ret");
    common::LcmAnswer answer;
    // The flag, then the byte 0 that is no digit.
    EXPECT_EQ(BytesReadBy([&] { answer = common::ReadLcmAnswer(suite_.Path("Dovrane/Dovrane.exe")); }), 2u);
    EXPECT_EQ(answer.Flag, 1);
}

// Every writer of the suite's files, and the file it writes.
struct Writer {
    const char* name;
    const char* file;
    std::function<void()> write;
};

// GoogleTest prints a parameter through this, so failures show the writer's name instead of raw
// bytes.
void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

class FailedWrite : public FileLimits, public testing::WithParamInterface<Writer> {};

TEST_P(FailedWrite, IsRaisedNamingTheFile) {
    // While FullDisk lives, writes fail; reaching FAIL means the writer finished without raising
    // EInOutError.
    testkit::FullDisk full;
    try {
        GetParam().write();
        FAIL() << "no error";
    } catch (const cl::EInOutError& e) {
        // The message carries the full path, so the answer file is expected under the program's
        // own folder, Pellix.
        EXPECT_EQ(e.Message(), "Flush error on file " + suite_.Path(GetParam().file));
    }
}

// The last argument names each instance after Writer::name, for example
// SuiteFiles/FailedWrite.Answer.
INSTANTIATE_TEST_SUITE_P(SuiteFiles, FailedWrite,
                         testing::Values(Writer{"Answer", "Pellix/Return.ret", [] { common::WriteReturnFile(1); }},
                                         Writer{"PlayerName", "Gamer.nam",
                                                [] { common::WritePlayerName(common::SuiteFolder(), "Anna"); }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
