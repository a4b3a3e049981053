/*
 * Tests for the suite's shared protocol: how each program finds its own folder and the suite
 * folder from its executable path, builds and splits game and trainer command lines, and locates
 * programs in the suite's list. The tests also check reading and writing the one-byte-plus-digits
 * answer file and the player's name file. Several tests set the process command line with
 * cl::SetCommandLine first, because the folder functions derive every path from it. The
 * AnswerFiles fixture runs each case inside a suite folder and removes any earlier answer file
 * before writing the case's bytes.
 */
#include <gtest/gtest.h>

#include "CommonTesting.h"
#include "Process.h"
#include "SuitePrograms.h"
#include "SuiteProtocol.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

using cl::String;

namespace {

// The own folder is the executable path cut after its last separator, and the suite folder is cut
// one separator higher; '/' and '\' both count.
TEST(SuiteFolders, OwnAndSuiteFolderFromTheExecutablesPathWithEitherSeparator) {
    struct Case {
        const char* exe;
        const char* own;
        const char* suite;
    };
    const Case cases[] = {
        {"/home/pupil/Suite/Wimbrel/Wimbrel.exe", "/home/pupil/Suite/Wimbrel/", "/home/pupil/Suite/"},
        {"C:\\Suite\\Trevast\\Trevast.exe", "C:\\Suite\\Trevast\\", "C:\\Suite\\"},
        {"/opt/My Suite\\Pellix/Pellix.exe", "/opt/My Suite\\Pellix/", "/opt/My Suite\\"},
    };
    for (const Case& c : cases) {
        // Each case resets the command line, so the folders come only from this case's executable
        // path.
        cl::SetCommandLine(c.exe, {});
        EXPECT_EQ(common::OwnFolder(), c.own) << c.exe;
        EXPECT_EQ(common::SuiteFolder(), c.suite) << c.exe;
    }
}

// A game command line is the topic's program path and literal, then SOUND or NOSOUND, then HIDDEN
// or OPEN.
TEST(GameCommandLine, TheTopicsLiteralThenTheSoundSwitchThenTheMazeMode) {
    struct Case {
        const char* item;
        bool soundOn;
        bool hidden;
        const char* text;
    };
    const Case cases[] = {
        {"Greatest Common Factor", true, false, "Dovrane\\Dovrane.exe GCF SOUND OPEN"},
        {"Least Common Multiple", false, true, "Dovrane\\Dovrane.exe LCM NOSOUND HIDDEN"},
        {"Both GCF and LCM", true, true, "Dovrane\\Dovrane.exe BOTH SOUND HIDDEN"},
        {"Fractions", false, false, "Pellix\\Pellix.exe FRACTIONS NOSOUND OPEN"},
        {"Signed Numbers", true, false, "Sarnoth\\Sarnoth.exe FRACTIONS SOUND OPEN"},
    };
    // The cases are matched to MathTopics by index, so their order must follow the table's order;
    // asserting the size first keeps the loop from reading past either array.
    ASSERT_EQ(std::size(cases), common::MathTopics.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const common::MathTopic& topic = common::MathTopics[i];
        // Checking the item text shows which topic row each index stands for before its command
        // line is compared.
        EXPECT_STREQ(topic.Item, cases[i].item);
        EXPECT_EQ(common::GameCommandLine(common::TopicLiteral(topic), cases[i].soundOn, cases[i].hidden),
                  cases[i].text);
    }
}

TEST(TrainerCommandLine, BothDrawsItsTopicWordForEveryQuestion) {
    // The scripted values 499 and 0 must give LCM and 500 and 999 give GCF, so the split lies
    // between 499 and 500.
    cl::ScriptRandom({499, 500, 0, 999});
    EXPECT_EQ(common::TrainerTopic("BOTH"), "LCM");
    EXPECT_EQ(common::TrainerTopic("BOTH"), "GCF");
    EXPECT_EQ(common::TrainerTopic("BOTH"), "LCM");
    EXPECT_EQ(common::TrainerTopic("BOTH"), "GCF");
    // Zero values left shows each of the four BOTH calls made exactly one draw.
    EXPECT_EQ(cl::ScriptedRandomLeft(), 0u);
}

TEST(TrainerCommandLine, OtherTopicsDrawNothing) {
    struct Case {
        const char* gameTopic;
        const char* topic;
    };
    // Matching is case-sensitive: "both" is passed through unchanged without a draw, and FRACTIONS
    // gives an empty topic word.
    const Case cases[] = {{"FRACTIONS", ""}, {"GCF", "GCF"}, {"LCM", "LCM"}, {"both", "both"}, {"", ""}};
    for (const Case& c : cases) {
        // Comparing the draw count before and after proves the call used no random number.
        const uint64_t draws = cl::RandomCallCount();
        EXPECT_EQ(common::TrainerTopic(c.gameTopic), c.topic) << c.gameTopic;
        EXPECT_EQ(cl::RandomCallCount(), draws) << c.gameTopic;
    }
}

TEST(TrainerCommandLine, FractionsGivesTheTrainerExactlyTheLevelAndTheSound) {
    const String program = "/suite/Pellix/Pellix.exe";
    // With an empty topic word the line starts with a blank, " 12 NOSOUND", and splitting drops
    // that blank, so the trainer sees exactly two arguments.
    const String arguments = common::TrainerCommandLine(common::TrainerTopic("FRACTIONS"), 12, "NOSOUND");
    EXPECT_EQ(arguments, " 12 NOSOUND");
    EXPECT_EQ(cl::SplitCommandLine(arguments), (std::vector<String>{"12", "NOSOUND"}));

    // A non-empty topic word comes first, then the level, then the sound word, separated by single
    // blanks.
    EXPECT_EQ(common::TrainerCommandLine("LCM", 0, "SOUND"), "LCM 0 SOUND");
}

TEST(TrainerProgram, IsTheGamesFirstArgumentBelowTheSuiteFolder) {
    // The game's first argument names the trainer relative to the suite folder "/suite/", one
    // level above the game's own folder.
    cl::SetCommandLine("/suite/Wimbrel/Wimbrel.exe", {"Pellix\\Pellix.exe", "FRACTIONS", "SOUND", "OPEN"});
    // The relative path is appended as written, so its '\' stays in the result.
    EXPECT_EQ(common::TrainerProgram(cl::ParamStr(1)), "/suite/Pellix\\Pellix.exe");
    // The answer file sits in the trainer's folder: the name after the last separator of either
    // kind is replaced by Return.ret.
    EXPECT_EQ(common::AnswerFileOf(common::TrainerProgram(cl::ParamStr(1))), "/suite/Pellix\\Return.ret");
}

// ---- the list of programs ------------------------------------------------------------

// The programs the protocol starts by path are rows of the suite's list, of
// the kind that is started so, in the folder their path names.
TEST(SuitePrograms, EveryProgramThatIsStartedByPathIsListed) {
    using common::ProgramKind;
    struct Case {
        const char* path;
        ProgramKind kind;
    };
    const Case cases[] = {
        {common::MazeGameProgram, ProgramKind::Game},
        {common::ThreeInLineGameProgram, ProgramKind::Game},
        {common::LcmGcfTrainerProgram, ProgramKind::Trainer},
        {common::FractionsTrainerProgram, ProgramKind::Trainer},
        {common::SignedNumbersTrainerProgram, ProgramKind::Trainer},
    };
    for (const Case& c : cases) {
        // A program constant matches a row when the row's folder, a '\', and its executable name
        // spell it exactly.
        const auto row =
            std::find_if(common::SuitePrograms.begin(), common::SuitePrograms.end(),
                         [&](const common::SuiteProgram& p) { return std::string(p.Folder) + "\\" + p.Exe == c.path; });
        // ASSERT stops the case before the end iterator would be dereferenced for the kind check.
        ASSERT_NE(row, common::SuitePrograms.end()) << c.path;
        EXPECT_EQ(row->Kind, c.kind) << c.path;
    }
}

// A set insert reports false for a value already present, so any repeated folder or source fails
// with its name.
TEST(SuitePrograms, EachFolderAndSourceOnce) {
    std::set<std::string> folders, sources;
    for (const common::SuiteProgram& p : common::SuitePrograms) {
        EXPECT_TRUE(folders.insert(p.Folder).second) << p.Folder;
        EXPECT_TRUE(sources.insert(p.Source).second) << p.Source;
    }
}

// ---- answers ---------------------------------------------------------------------

class AnswerFiles : public commontest::InSuite {
protected:
    // The fixture places the game Wimbrel inside the suite, so trainer paths resolve one folder
    // up.
    AnswerFiles() : InSuite("Wimbrel/Wimbrel.exe") {}
};

// Only a first byte of exactly 1 counts as solved; the file is gone afterwards in every case, even
// when it was missing or empty.
TEST_F(AnswerFiles, AGameCountsOnlyAFirstByteOneAsSolvedAndErasesTheFile) {
    struct Case {
        const char* what;
        bool present;
        String content;
        bool solved;
    };
    const Case cases[] = {
        {"missing", false, "", false},
        {"empty", true, "", false},
        {"0", true, String(1, '\0'), false},
        {"not solved of the LCM trainer", true, String(1, '\0') + "0", false},
        {"2", true, String(1, '\2'), false},
        {"1", true, String(1, '\1'), true},
        {"1 followed by digits", true, String(1, '\1') + "36", true},
    };
    const String trainer = common::TrainerProgram("Dovrane\\Dovrane.exe");
    for (const Case& c : cases) {
        // Removing first keeps each case independent of the file the previous case left or
        // consumed.
        suite_.Remove("Dovrane/Return.ret");
        if (c.present) suite_.WriteFile("Dovrane/Return.ret", c.content);
        EXPECT_EQ(common::ReadTrainerAnswer(trainer), c.solved) << c.what;
        EXPECT_FALSE(suite_.Exists("Dovrane/Return.ret")) << c.what;
    }
}

// The first byte becomes Flag; Number is set only when every following byte is a digit and there
// are at most nine of them, otherwise it stays 0; the file is not removed.
TEST_F(AnswerFiles, TheFractionsTrainerReadsTheFlagAndTheNumberAndLeavesTheFile) {
    struct Case {
        const char* what;
        bool present;
        String content;
        uint8_t flag;
        int32_t number;
    };
    const Case cases[] = {
        {"missing", false, "", 0, 0},
        {"empty", true, "", 0, 0},
        {"not solved", true, String(1, '\0') + "0", 0, 0},
        {"flag only", true, String(1, '\1'), 1, 0},
        {"solved", true, String(1, '\1') + "36", 1, 36},
        {"with mistakes", true, String(1, '\0') + "12", 0, 12},
        {"five digits", true, String(1, '\1') + "27720", 1, 27720},
        {"nine digits", true, String(1, '\1') + "999999999", 1, 999999999},
        {"ten digits", true, String(1, '\1') + "0000000036", 1, 0},
        {"a byte that is no digit", true, String(1, '\1') + "3x6", 1, 0},
        {"a blank after the digits", true, String(1, '\1') + "36 ", 1, 0},
    };
    // This path is written with '\' while the damaged-answer test uses '/'; both lead to the same
    // Dovrane/Return.ret.
    const String trainer = suite_.Path("Dovrane\\Dovrane.exe");
    for (const Case& c : cases) {
        suite_.Remove("Dovrane/Return.ret");
        if (c.present) suite_.WriteFile("Dovrane/Return.ret", c.content);
        const common::LcmAnswer answer = common::ReadLcmAnswer(trainer);
        EXPECT_EQ(answer.Flag, c.flag) << c.what;
        EXPECT_EQ(answer.Number, c.number) << c.what;
        // The file must exist afterwards exactly when the case wrote one, since this reader leaves
        // it in place.
        EXPECT_EQ(suite_.Exists("Dovrane/Return.ret"), c.present) << c.what;
    }
}

TEST_F(AnswerFiles, ADamagedLongAnswerGivesNoNumber) {
    // Forty digits exceed the digit limit, so the flag is still read but no number is given.
    suite_.WriteFile("Dovrane/Return.ret", String(1, '\1') + String(40, '9'));
    const common::LcmAnswer answer = common::ReadLcmAnswer(suite_.Path("Dovrane/Dovrane.exe"));
    EXPECT_EQ(answer.Flag, 1);
    EXPECT_EQ(answer.Number, 0);
}

// The LCM trainer writes what the fractions trainer reads: the flag byte, then
// the answer's digits, cut at 255 bytes, over an older and longer answer.
TEST_F(AnswerFiles, TheLcmTrainersLongAnswerIsReadAsWritten) {
    // WriteLcmAnswer writes into the folder of the program on the command line, so the command
    // line must name the trainer first.
    cl::SetCommandLine(suite_.Path("Dovrane/Dovrane.exe"), {});
    using Case = std::tuple<uint8_t, String, String>;  // flag, answer, the file's bytes
    // Any nonzero flag is written as byte 1, as the case with flag 7 shows; an answer of 300
    // digits is cut to 255.
    const Case cases[] = {
        {0, "0", String(1, '\0') + "0"},
        {1, "27720", String(1, '\1') + "27720"},
        {7, "36", String(1, '\1') + "36"},
        {1, String(300, '9'), String(1, '\1') + String(255, '9')},
    };
    for (const auto& [flag, answer, bytes] : cases) {
        // The 401-byte older file shows that writing replaces the whole file instead of
        // overwriting only its start.
        suite_.WriteFile("Dovrane/Return.ret", String(1, '\1') + String(400, '5'));
        common::WriteLcmAnswer(flag, answer);
        EXPECT_EQ(suite_.ReadFile("Dovrane/Return.ret"), bytes) << int(flag) << " " << answer.size();
    }
    // Writing flag 1 and "36" and reading it back gives the same flag and number, so writer and
    // reader agree on the format.
    common::WriteLcmAnswer(1, "36");
    const common::LcmAnswer read = common::ReadLcmAnswer(suite_.Path("Dovrane/Dovrane.exe"));
    EXPECT_EQ(read.Flag, 1);
    EXPECT_EQ(read.Number, 36);
}

// ---- the player's name ---------------------------------------------------------------

TEST_F(AnswerFiles, ThePlayersNameIsStoredWholeWithoutLineEnd) {
    // For a game in the suite the suite folder is the fixture's root.
    const String suiteFolder = common::SuiteFolder();
    EXPECT_EQ(suiteFolder, suite_.Root());
    // With no name file stored, the name read back is empty.
    EXPECT_EQ(common::ReadPlayerName(suiteFolder), "");  // missing

    // The names cover an empty name, one longer than twenty characters, and bytes above 127, all
    // of which must be kept whole.
    const String names[] = {"Guest", "", "A name of more than twenty characters", "Jos\xe9 M\xfcller"};
    for (const String& name : names) {
        common::WritePlayerName(suiteFolder, name);
        // The file Gamer.nam holds the name's bytes exactly, with no line end added.
        EXPECT_EQ(suite_.ReadFile("Gamer.nam"), name);
        EXPECT_EQ(common::ReadPlayerName(suiteFolder), name);
    }
}

}  // namespace
