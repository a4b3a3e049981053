// The launcher in a suite folder of any name, and a player's name of any
// length.
#include "About.h"
#include "LauncherFixture.h"
#include "Unit1.h"
#include "Unit2.h"

namespace zentivo::testing {
namespace {

// Each instance gets one folder name from the test kit. The name goes to LauncherTest's
// constructor, and the first test then asserts that the suite root contains it.
class InForeignFolder : public LauncherTest, public ::testing::WithParamInterface<String> {
protected:
    InForeignFolder() : LauncherTest(GetParam()) {}
};

// The test installs every program, the game pictures and the player's name in the unusual folder.
// It then checks several things: no error box appears, the About box and the greeting find their
// files, game 1's picture loads, and no choice is refused. Finally it checks that one start of the
// maze game is recorded with the expected arguments and with the name visible in the suite folder
// at that moment.
TEST_P(InForeignFolder, FindsItsFilesAndStartsTheGameThere) {
    ASSERT_NE(suite.Root().find(GetParam()), String::npos);
    InstallAllPrograms();
    WriteGamePictures();
    suite.WriteFile("Gamer.nam", "Mia");
    StartLauncher();
    EXPECT_TRUE(testkit::JournalOf("ErrorBox").empty());
    EXPECT_FALSE(AboutBox->ProgramIcon->Picture().Empty());
    EXPECT_EQ(Form1->Label2->Caption(), "Mia");
    ChooseGame(1);
    ChooseTopic(2);
    EXPECT_EQ(Form1->Image1->Picture().Bitmap().Width(), kGamePictureWidth[1]);
    EXPECT_TRUE(testkit::JournalOf("MessageBox").empty());  // no game or topic refused
    PressStart();
    ASSERT_EQ(StartsOf(kMazeGame).size(), 1u);
    // The arguments are compared as a whole vector, so their order and count both matter.
    EXPECT_EQ(StartsOf(kMazeGame)[0].args, (std::vector<String>{"Dovrane\\Dovrane.exe", "BOTH", "SOUND", "HIDDEN"}));
    EXPECT_EQ(PlayerNameSeenBy(StartsOf(kMazeGame)[0]), "Mia");
}

// What each of the test kit's folder names is made of, in the kit's order.
const char* const kForeignFolderKinds[] = {"LatinWithUmlautAndBlank", "Cyrillic", "ChineseAndJapaneseWithBlank"};

// Each instance is named by kForeignFolderKinds[info.index]. That table must have one entry per
// name in testkit::ForeignFolderNames, in the same order, or the index runs past its end.
INSTANTIATE_TEST_SUITE_P(Names, InForeignFolder, ::testing::ValuesIn(testkit::ForeignFolderNames),
                         [](const auto& info) { return std::string(kForeignFolderKinds[info.index]); });

// The stored name is 4 + 40000 = 40004 characters long. The greeting shows only its first 255, and
// pressing Start rewrites Gamer.nam with exactly those 255.
TEST_F(LauncherTest, ALongStoredNameIsGreetedAndStoredToIts255Characters) {
    InstallAllPrograms();
    const String name = "Anna" + String(40000, 'a');
    suite.WriteFile("Gamer.nam", name);
    StartLauncher();
    EXPECT_EQ(Form1->Label2->Caption(), name.substr(0, 255));
    ChooseGame(0);
    ChooseTopic(0);
    PressStart();
    EXPECT_EQ(suite.ReadFile("Gamer.nam"), name.substr(0, 255));
}

// The edit starts with 250 characters, so only 5 of the 10 typed digits fit: 250 + 5 = 255. Enter
// then passes that text on to the greeting.
TEST_F(LauncherTest, TheNameEditTakesNoMoreThan255CharactersWhenTyping) {
    StartLauncher();
    // The handler is registered before the click on Label6 that is expected to open the name box,
    // so the typing and Enter happen inside that modal form.
    testkit::OnNextModal([](cl::TForm&) {
        Form2->Edit1->SetText(String(250, 'b'));
        testkit::TypeText(Form2->Edit1, "1234567890");
        testkit::PressEnter(Form2->Edit1);
    });
    testkit::Click(Form1->Label6);
    EXPECT_EQ(Form2->Edit1->Text(), String(250, 'b') + "12345");
    EXPECT_EQ(Form1->Label2->Caption(), String(250, 'b') + "12345");
}

}  // namespace
}  // namespace zentivo::testing
