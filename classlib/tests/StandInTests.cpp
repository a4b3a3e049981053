// The stand-in program that the tests start for real: what it records of a
// start comes back byte for byte, and it does what its plan says. Every test
// that starts it relies on both.
#include <gtest/gtest.h>

#include "StandInRecord.h"
#include "TestKit.h"

using cl::String;

namespace {

// Every byte a value may hold, with the ones the record writes as codes.
String EveryByte() {
    String bytes;
    for (int byte = 1; byte < 256; ++byte) bytes += static_cast<char>(byte);
    return bytes;
}

TEST(StandIn, RecordsEachStartByteForByteAndWritesWhatItsPlanSays) {
    testkit::TempSuite suite;
    const String program = suite.Path("a = b %41 folder/Dovrane/Dovrane.exe");
    testkit::StandInPlan plan;
    plan.filesToRead = {"Here.txt", "Missing.txt", "../Gamer.nam"};
    plan.filesToWrite = {{"Return.ret", String(1, '\0') + "=%0A\n"}, {"Other %.bin", EveryByte()}};
    testkit::InstallStandIn(program, plan);
    suite.WriteFile("a = b %41 folder/Dovrane/Here.txt", String("line\r\nnext\0", 11));
    suite.WriteFile("a = b %41 folder/Gamer.nam", "Mia");

    const std::vector<String> args = {"LCM", "", "a=b", "%41", "two\nlines", EveryByte()};
    ASSERT_EQ(testkit::RunRealProgram(program, args), 0);
    ASSERT_EQ(testkit::RunRealProgram(program, {"second"}), 0);

    const std::vector<testkit::StandInStart> starts = testkit::StandInStarts(program);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].program, program);
    EXPECT_EQ(starts[0].args, args);
    EXPECT_EQ(starts[0].folder, "/");  // where RunRealProgram starts it
    const std::map<String, String> found = {{"Here.txt", String("line\r\nnext\0", 11)}, {"../Gamer.nam", "Mia"}};
    EXPECT_EQ(starts[0].filesFound, found);
    EXPECT_TRUE(starts[0].params.empty()) << "not started as a program of the layer";
    EXPECT_EQ(starts[1].args, std::vector<String>{"second"});
    EXPECT_EQ(suite.ReadFile("a = b %41 folder/Dovrane/Return.ret"), String(1, '\0') + "=%0A\n");
    EXPECT_EQ(suite.ReadFile("a = b %41 folder/Dovrane/Other %.bin"), EveryByte());
}

TEST(StandIn, ThePlanAndTheRecordReadBackAsWritten) {
    const testkit::StandInPlan plan{
        true, 300, {"a=b", "%\n"}, {{"x=y", String(3, '\0')}, {"", "%"}}, "Least Common Multiple"};
    EXPECT_EQ(standin::DecodePlan(standin::EncodePlan(plan)), plan);
    EXPECT_EQ(standin::DecodePlan(""), testkit::StandInPlan{});

    const testkit::StandInStart start{"/p/%1.exe",        {"=", ""}, "/p",  {{"a b=c", "\x7F"}},
                                      {"/p/%1.exe", "="}, "",        "name"};
    const String entry = standin::EncodeStart(start);
    EXPECT_EQ(standin::DecodeStarts(entry + entry), (std::vector<testkit::StandInStart>{start, start}));
    // An entry cut short, by a stand-in ended while it wrote, is left out.
    EXPECT_EQ(standin::DecodeStarts(entry + entry.substr(0, entry.size() - 4)),
              std::vector<testkit::StandInStart>{start});
}

}  // namespace
