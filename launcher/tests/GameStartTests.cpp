// "Start": the name file, the game program, its argument text and folder,
// with the stand-in program really started in the places of the games.
#include <cctype>

#include "LauncherFixture.h"
#include "Process.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

namespace zentivo::testing {
namespace {

using testkit::JournalOf;

// The literals each "Math" item sends, and the game and maze mode of each
// "Games" item, as the protocol fixes them.
const char* const kTopicLiterals[] = {
    "Dovrane\\Dovrane.exe GCF",     "Dovrane\\Dovrane.exe LCM",       "Dovrane\\Dovrane.exe BOTH",
    "Pellix\\Pellix.exe FRACTIONS", "Sarnoth\\Sarnoth.exe FRACTIONS",
};

struct GameCase {
    int item;
    const char* program;  // relative to the suite folder
    const char* folder;
    const char* mazeMode;
};
const GameCase kGameCases[] = {
    {0, kMazeGame, "Wimbrel", "OPEN"},
    {1, kMazeGame, "Wimbrel", "HIDDEN"},
    {2, kThreeInLine, "Trevast", "OPEN"},
};

// "WimbrelOpen", "WimbrelHidden", "TrevastOpen".
std::string NameOf(const GameCase& c) {
    std::string mode = c.mazeMode;
    for (size_t i = 1; i < mode.size(); ++i) mode[i] = static_cast<char>(std::tolower(mode[i]));
    return c.folder + mode;
}
void PrintTo(const GameCase& c, std::ostream* out) { *out << "Games item " << c.item << " (" << NameOf(c) << ")"; }

std::vector<String> Words(const String& text) { return cl::SplitCommandLine(text); }

class GameStart : public LauncherTest, public ::testing::WithParamInterface<GameCase> {};

// Every topic with both sound choices, one game after the other in one run
// of the launcher, as a pupil may play several games in turn.
TEST_P(GameStart, SendsTheProtocolArgumentsFromTheGamesFolder) {
    const GameCase& game = GetParam();
    InstallAllPrograms();
    StartLauncher();
    ChooseGame(game.item);

    std::vector<String> expected;
    for (int topic = 0; topic < 5; ++topic) {
        for (const bool soundOn : {true, false}) {
            Form3->RadioGroup1->SetItemIndex(soundOn ? 0 : 1);
            ChooseTopic(topic);
            ASSERT_TRUE(Form1->Button1->Enabled());
            const String arguments =
                String(kTopicLiterals[topic]) + (soundOn ? " SOUND" : " NOSOUND") + " " + game.mazeMode;
            testkit::ClearJournal();
            PressStart();
            expected.push_back(arguments);

            const auto trail = testkit::Journal();
            ASSERT_EQ(trail.size(), 3u) << arguments;
            EXPECT_EQ(trail[0].kind, "Minimize");
            EXPECT_EQ(trail[1].kind, "Process");
            EXPECT_EQ(trail[1].caption, suite.Path(game.program));
            EXPECT_EQ(trail[1].text, arguments);
            EXPECT_EQ(trail[2].kind, "Restore");
        }
    }

    const auto starts = StartsOf(game.program);
    ASSERT_EQ(starts.size(), expected.size());
    for (size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_EQ(starts[i].args, Words(expected[i]));
        EXPECT_EQ(starts[i].folder + "/", suite.Path(String(game.folder) + "/"));
        EXPECT_EQ(PlayerNameSeenBy(starts[i]), "Guest");
    }
    // The choices stay as they were after each game.
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), game.item);
    EXPECT_EQ(Form1->RadioGroup2->ItemIndex(), 4);
    EXPECT_TRUE(StartsOf(game.item == 2 ? kMazeGame : kThreeInLine).empty());
}

INSTANTIATE_TEST_SUITE_P(Games, GameStart, ::testing::ValuesIn(kGameCases),
                         [](const auto& info) { return NameOf(info.param); });

TEST_F(LauncherTest, StartStoresTheNameTypedInTheDialogBeforeTheGameRuns) {
    InstallAllPrograms();
    StartLauncher();
    ChooseGame(2);
    ChooseTopic(3);
    Form2->Edit1->SetText("A name longer than twenty characters");
    PressStart();
    EXPECT_EQ(suite.ReadFile("Gamer.nam"), "A name longer than twenty characters");
    ASSERT_EQ(StartsOf(kThreeInLine).size(), 1u);
    EXPECT_EQ(PlayerNameSeenBy(StartsOf(kThreeInLine)[0]), "A name longer than twenty characters");
}

// A name that cannot be written (the disk runs full) is reported, the game
// is not started, and the old name stays: whether the name goes to a new
// file beside the old one or, where none can be made, over the old one, and
// wherever the write stops.
TEST_F(LauncherTest, ANameThatCannotBeWrittenLeavesTheOldName) {
    struct Case {
        const char* name;
        bool inPlace;
        size_t diskFullAt;
    };
    const Case cases[] = {
        {"NewFileAtTheFirstByte", false, 0},  {"NewFileInTheMiddle", false, 5},   {"InPlaceAtTheFirstByte", true, 0},
        {"InPlaceInsideTheOldName", true, 2}, {"InPlacePastTheOldName", true, 5}, {"InPlaceAtTheLastByte", true, 9},
    };
    InstallAllPrograms();
    StartLauncher();
    ChooseGame(2);
    ChooseTopic(3);
    Form2->Edit1->SetText("Noah Smith");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        suite.WriteFile("Gamer.nam", "Mia");
        suite.Remove("Gamer.nam.new");
        if (c.inPlace) suite.MakeFolder("Gamer.nam.new");
        testkit::ClearJournal();
        testkit::AnswerNextBox(cl::IDOK);
        {
            testkit::FullDisk full(c.diskFullAt);
            PressStart();
        }
        const auto errors = JournalOf("ErrorBox");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].text, "Flush error on file " + suite.Path("Gamer.nam"));
        EXPECT_EQ(suite.ReadFile("Gamer.nam"), "Mia");
        EXPECT_TRUE(StartsOf(kThreeInLine).empty());
    }
}

TEST_F(LauncherTest, GameRemovedAfterItWasChosenOnlyMinimisesAndRestores) {
    InstallAllPrograms();
    StartLauncher();
    ChooseGame(0);
    ChooseTopic(0);
    suite.Remove("Wimbrel");
    testkit::ClearJournal();
    PressStart();
    const auto trail = testkit::Journal();
    ASSERT_EQ(trail.size(), 3u);
    EXPECT_EQ(trail[0].kind, "Minimize");
    EXPECT_EQ(trail[1].kind, "Process");
    EXPECT_EQ(trail[2].kind, "Restore");
    EXPECT_FALSE(testkit::ProgramEnded());
    EXPECT_TRUE(Form1->Button1->Enabled());
}

}  // namespace
}  // namespace zentivo::testing
