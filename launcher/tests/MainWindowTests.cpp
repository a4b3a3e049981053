// The main window: greeting, presence checks of the chosen programs, the
// fixed window size and the exit question.

#include "About.h"
#include "LauncherFixture.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

namespace zentivo::testing {
namespace {

using testkit::JournalOf;

// Checks the start-up state with no program installed. Exactly four forms must be listed in
// creation order, the application title stays empty while the main window's caption is "Zentivo",
// and no error box is raised even though every game and trainer folder is absent.
TEST_F(LauncherTest, CreatesItsFormsInOrderWithoutTitle) {
    StartLauncher();
    const auto& forms = cl::Application->Forms();
    ASSERT_EQ(forms.size(), 4u);
    EXPECT_EQ(forms[0], Form1);
    EXPECT_EQ(forms[1], AboutBox);
    EXPECT_EQ(forms[2], Form2);
    EXPECT_EQ(forms[3], Form3);
    EXPECT_EQ(cl::Application->Title, "");
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(Form1->Caption(), "Zentivo");
    EXPECT_TRUE(JournalOf("ErrorBox").empty());
}

TEST_F(LauncherTest, FirstStartGreetsGuestAndStartStoresGuest) {
    InstallAllPrograms();
    StartLauncher();
    EXPECT_EQ(Form1->Label1->Caption(), "Welcome");
    EXPECT_EQ(Form1->Label2->Caption(), "Guest");
    EXPECT_EQ(Form1->Label5->Caption(), "!");
    // The "!" label sits 8 pixels right of the name label's right edge, so its place follows the
    // measured width of whatever name is shown.
    EXPECT_EQ(Form1->Label5->Left(), Form1->Label2->Left() + Form1->Label2->Width() + 8);
    EXPECT_EQ(Form2->Edit1->Text(), "Guest");

    ChooseGame(0);
    ChooseTopic(1);
    PressStart();
    EXPECT_EQ(suite.ReadFile("Gamer.nam"), "Guest");
    ASSERT_EQ(StartsOf(kMazeGame).size(), 1u);
    EXPECT_EQ(PlayerNameSeenBy(StartsOf(kMazeGame)[0]), "Guest");
}

TEST_F(LauncherTest, GreetsByTheStoredNameByteForByte) {
    // The byte 0xE9 must reach the label and the name dialog unchanged, as the single byte read
    // from the file.
    const String name = "Jos\xE9 de la Cruz";  // Windows-1252 e acute
    suite.WriteFile("Gamer.nam", name);
    StartLauncher();
    EXPECT_EQ(Form1->Label2->Caption(), name);
    EXPECT_EQ(Form2->Edit1->Text(), name);
    EXPECT_EQ(Form1->Label5->Left(), Form1->Label2->Left() + Form1->Label2->Width() + 8);
    // A zero-width name label would let the position check above pass without any measuring, so a
    // real width is required.
    EXPECT_GT(Form1->Label2->Width(), 0);
}

// The greeting's line: the name, then "!" 8 pixels right of it, all left of
// the game's picture with 8 pixels to spare; a name that does not fit ends
// in an ellipsis, and the caption and the name dialog keep it whole.
struct GreetingCase {
    const char* what;
    String name;
    // True when the name is too wide for the room left of the game picture, so the label shortens
    // it with an ellipsis.
    bool cut;
};

void PrintTo(const GreetingCase& c, std::ostream* out) { *out << c.what; }

class Greeting : public LauncherTest, public ::testing::WithParamInterface<GreetingCase> {
protected:
    // Shared checks for both ways a name reaches the greeting. The caption and the dialog hold the
    // whole name, and the ellipsis flag matches the case. "!" follows the label by 8 pixels, and
    // its right edge plus 8 still lies at or left of the picture's left edge.
    void ExpectGreetingFits(const String& name, bool cut) {
        SCOPED_TRACE(GetParam().what);
        EXPECT_EQ(Form1->Label2->Caption(), name);
        EXPECT_EQ(Form2->Edit1->Text(), name);
        EXPECT_EQ(Form1->Label2->EndEllipsis(), cut);
        EXPECT_EQ(Form1->Label5->Left(), Form1->Label2->Left() + Form1->Label2->Width() + 8);
        EXPECT_LE(Form1->Label5->Left() + Form1->Label5->Width() + 8, Form1->Image1->Left());
        // Only an uncut name can be compared with its measured text extent; a cut label is
        // narrower than its text.
        if (!cut) {
            int width = 0, height = 0;
            cl::CaptionExtent(Form1->Label2->Font(), name, false, 0, width, height);
            EXPECT_EQ(Form1->Label2->Width(), width);  // the whole name, as wide as it is
        }
    }
};

TEST_P(Greeting, FitsLeftOfThePictureReadFromTheFile) {
    suite.WriteFile("Gamer.nam", GetParam().name);
    StartLauncher();
    ExpectGreetingFits(GetParam().name, GetParam().cut);
}

TEST_P(Greeting, FitsLeftOfThePictureAfterTheNameDialogAndGrowsBackForAShortName) {
    // Starting from a 255-letter name that is surely cut makes the check also prove that the label
    // widens again when a short name is entered.
    suite.WriteFile("Gamer.nam", String(255, 'W'));
    StartLauncher();
    // Runs when the name dialog opens modally (clicking Label6 opens it): it types the case's name
    // and presses Enter to accept the dialog.
    testkit::OnNextModal([&](cl::TForm&) {
        Form2->Edit1->SetText(GetParam().name);
        testkit::PressEnter(Form2->Edit1);
    });
    testkit::Click(Form1->Label6);
    ExpectGreetingFits(GetParam().name, GetParam().cut);
}

// Repeats the 11-character "Anna Maria " 24 times, because 23 repeats give only 253 characters.
// The 264 characters are then cut to 255, so the name has many blanks and ends partway through a
// word.
String WordsOf255() {
    String words;
    while (words.size() < 255) words += "Anna Maria ";
    words.resize(255);
    return words;
}

const GreetingCase kGreetingCases[] = {
    {"a short name", "Mia", false},
    {"twenty characters", "Maximilian Alexander", false},
    {"255 wide letters", String(255, 'W'), true},
    {"255 narrow letters", String(255, 'i'), true},
    {"255 characters of words", WordsOf255(), true},
};

// Test names are "case0" to "case4" by index, because the case labels contain blanks.
INSTANTIATE_TEST_SUITE_P(Names, Greeting, ::testing::ValuesIn(kGreetingCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// An empty name file is treated like a missing one.
TEST_F(LauncherTest, EmptyNameFileGreetsGuest) {
    suite.WriteFile("Gamer.nam", "");
    StartLauncher();
    EXPECT_EQ(Form1->Label2->Caption(), "Guest");
}

// ---- presence checks ----------------------------------------------------

struct PresenceCase {
    const char* name;
    bool gameList;  // choosing in "Games" (else "Math")
    int item;
    std::vector<const char*> missing;  // programs not installed
    bool readOnly;                     // the missing one is there but read-only
    const char* message;               // expected message, or nullptr
};

void PrintTo(const PresenceCase& c, std::ostream* out) { *out << c.name; }

const char* const kNoGame = "Game does not exist. Please check path or reinstall the software.";
const char* const kNoTrainer = "Math application does not exist. Please check path or reinstall the software.";

// Each refusing case removes or locks the one program its choice needs. The two cases with nullptr
// remove only programs their choice does not use, so no box may appear.
const PresenceCase kPresenceCases[] = {
    {"OpenMazeMissing", true, 0, {kMazeGame}, false, kNoGame},
    {"HiddenMazeMissing", true, 1, {kMazeGame}, false, kNoGame},
    {"ThreeInLineMissing", true, 2, {kThreeInLine}, false, kNoGame},
    {"ThreeInLineReadOnly", true, 2, {kThreeInLine}, true, kNoGame},
    {"MazePresentOtherMissing", true, 0, {kThreeInLine}, false, nullptr},
    {"GcfTrainerMissing", false, 0, {kLcmGcf}, false, kNoTrainer},
    {"LcmTrainerMissing", false, 1, {kLcmGcf}, false, kNoTrainer},
    {"BothTrainerMissing", false, 2, {kLcmGcf}, false, kNoTrainer},
    {"FractionsTrainerMissing", false, 3, {kFractions}, false, kNoTrainer},
    {"SignedNumbersTrainerMissing", false, 4, {kSignedNumbers}, false, kNoTrainer},
    {"SignedNumbersReadOnly", false, 4, {kSignedNumbers}, true, kNoTrainer},
    {"FractionsPresentOthersMissing", false, 3, {kLcmGcf, kSignedNumbers}, false, nullptr},
};

class PresenceCheck : public LauncherTest, public ::testing::WithParamInterface<PresenceCase> {};

// The other list already has a choice, so "Start" shows whether the new
// choice stood: a refused choice disables it again.
TEST_P(PresenceCheck, RefusesAMissingProgramAndClearsItsChoice) {
    const PresenceCase& c = GetParam();
    InstallAllPrograms();
    WriteGamePictures();
    // A read-only program is expected to be refused just like a removed one, with the same
    // message.
    for (const char* program : c.missing) {
        if (c.readOnly)
            suite.MakeReadOnly(program);
        else
            suite.Remove(program);
    }
    StartLauncher();
    cl::TRadioGroup* list = c.gameList ? Form1->RadioGroup1 : Form1->RadioGroup2;
    cl::TRadioGroup* other = c.gameList ? Form1->RadioGroup2 : Form1->RadioGroup1;
    // The other list's choice needs a program this case keeps.
    ChooseItem(other, c.gameList ? 3 : 0);
    ASSERT_EQ(other->ItemIndex(), c.gameList ? 3 : 0);
    testkit::ClearJournal();

    // A box is expected only for cases with a message, and its OK answer is queued before the
    // click that raises it.
    if (c.message) testkit::AnswerNextBox(cl::IDOK);
    ChooseItem(list, c.item);

    const auto boxes = JournalOf("MessageBox");
    if (c.message) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].caption, "Information");
        // The box's style is journalled as the decimal value of its combined flags, so the OK
        // button and the information icon are compared together.
        EXPECT_EQ(boxes[0].detail, cl::IntToStr(cl::MB_OK | cl::MB_ICONINFORMATION));
        EXPECT_EQ(list->ItemIndex(), -1);
        EXPECT_FALSE(list->Button(c.item)->Checked());
        EXPECT_FALSE(Form1->Button1->Enabled());
    } else {
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(list->ItemIndex(), c.item);
        EXPECT_TRUE(Form1->Button1->Enabled());
    }
    if (c.gameList) {
        // The picture is shown whether or not the game is there.
        EXPECT_EQ(Form1->Image1->Picture().Bitmap().Width(), kGamePictureWidth[c.item]);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, PresenceCheck, ::testing::ValuesIn(kPresenceCases),
                         [](const auto& info) { return String(info.param.name); });

// "Start" needs a choice in both lists, and changing a choice afterwards keeps it enabled.
TEST_F(LauncherTest, StartIsEnabledOnlyWithBothChoices) {
    InstallAllPrograms();
    StartLauncher();
    EXPECT_FALSE(Form1->Button1->Enabled());
    ChooseGame(2);
    EXPECT_FALSE(Form1->Button1->Enabled());
    ChooseTopic(4);
    EXPECT_TRUE(Form1->Button1->Enabled());
    ChooseTopic(0);
    EXPECT_TRUE(Form1->Button1->Enabled());
    EXPECT_TRUE(JournalOf("MessageBox").empty());
}

// Before any choice no picture is shown. Item 1 then shows its 12-pixel-wide picture, and choosing
// item 2, whose file is gone, still takes the choice but leaves that picture in place.
TEST_F(LauncherTest, MissingPictureKeepsThePreviousOne) {
    InstallAllPrograms();
    WriteGamePictures();
    suite.Remove("Images/Three_in_line.bmp");
    StartLauncher();
    EXPECT_TRUE(Form1->Image1->Picture().Empty());
    ChooseGame(1);
    ChooseGame(2);
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 2);
    EXPECT_EQ(Form1->Image1->Picture().Bitmap().Width(), kGamePictureWidth[1]);
    EXPECT_TRUE(JournalOf("MessageBox").empty());
}

// A damaged picture is a missing one: the previous picture stays, no error
// shows, and the check for the game's program is still made.
TEST_F(LauncherTest, ADamagedPictureCountsAsMissingAndTheProgramIsStillChecked) {
    InstallAllPrograms();
    WriteGamePictures();
    // The file starts like a bitmap but holds no image. The game's program is also removed, so the
    // presence check must still report it after the failed load.
    suite.WriteFile("Images/Three_in_line.bmp", "BM damaged");
    suite.Remove(kThreeInLine);
    StartLauncher();
    ChooseGame(1);
    testkit::ClearJournal();
    testkit::AnswerNextBox(cl::IDOK);
    ChooseGame(2);
    const auto boxes = JournalOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kNoGame);
    EXPECT_TRUE(JournalOf("ErrorBox").empty());
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), -1);
    EXPECT_EQ(Form1->Image1->Picture().Bitmap().Width(), kGamePictureWidth[1]);
}

// ---- window size ----------------------------------------------------------

void ExpectDesignLayout() {
    // The design size of the main window, which each resize is expected to restore.
    EXPECT_EQ(Form1->Width(), 640);
    EXPECT_EQ(Form1->Height(), 360);
    // Client 632 x 326: the lists fill the height below the buttons.
    EXPECT_EQ(Form1->RadioGroup2->Height(), 134);
    EXPECT_EQ(Form1->RadioGroup1->Height(), 89);
    EXPECT_EQ(Form1->RadioGroup1->Width(), 328);
    EXPECT_EQ(Form1->RadioGroup2->Left(), 344);
    EXPECT_EQ(Form1->RadioGroup2->Width(), 280);
    // The picture's left edge at 442 is the bound the greeting's "!" plus 8 pixels must not pass.
    EXPECT_EQ(Form1->Image1->Left(), 442);
}

TEST_F(LauncherTest, ShowsAt640By360WithTheListsLaidOut) {
    StartLauncher();
    ExpectDesignLayout();
}

TEST_F(LauncherTest, ResizingByTheFrameSnapsBack) {
    StartLauncher();
    // A frame drag to 900 x 700 must end with the design size, both in the form's bounds and in
    // the client area actually shown.
    testkit::ResizeByFrame(Form1, 900, 700);
    ExpectDesignLayout();
    EXPECT_EQ(testkit::ShownClientSize(Form1).Width, 632);
    EXPECT_EQ(testkit::ShownClientSize(Form1).Height, 326);
}

TEST_F(LauncherTest, ResizeCopiesTheGreetingNameIntoTheNameDialog) {
    StartLauncher();
    Form2->Edit1->SetText("half typed");
    // A resize set in code also runs the resize handling, which refills the dialog's field from
    // the greeting's name and drops the half-typed text.
    Form1->SetBounds(Form1->Left(), Form1->Top(), 700, 400);
    ExpectDesignLayout();
    EXPECT_EQ(Form2->Edit1->Text(), "Guest");
}

// ---- exit -----------------------------------------------------------------

struct ExitCase {
    int answer;
    bool ends;
};

void PrintTo(const ExitCase& c, std::ostream* out) { *out << "answer " << c.answer; }

class ExitQuestion : public LauncherTest, public ::testing::WithParamInterface<ExitCase> {};

// Only the Yes answer ends the program. For each answer the question's text, its caption and its
// Yes/No style with the question icon are checked.
TEST_P(ExitQuestion, EndsOnlyWhenNotAnsweredNo) {
    StartLauncher();
    testkit::AnswerNextBox(GetParam().answer);
    testkit::Click(Form1->Button2);
    const auto boxes = JournalOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Are You sure You want to exit?");
    EXPECT_EQ(boxes[0].caption, "Confirm exit");
    EXPECT_EQ(boxes[0].detail, cl::IntToStr(cl::MB_YESNO | cl::MB_ICONQUESTION));
    EXPECT_EQ(testkit::ProgramEnded(), GetParam().ends);
}

// The test names "Yes" and "No" come from the answer code of each case.
INSTANTIATE_TEST_SUITE_P(Answers, ExitQuestion, ::testing::Values(ExitCase{cl::IDYES, true}, ExitCase{cl::IDNO, false}),
                         [](const auto& info) { return info.param.answer == cl::IDYES ? "Yes" : "No"; });

TEST_F(LauncherTest, CloseBoxEndsWithoutAQuestion) {
    StartLauncher();
    // Closing through the window's close box ends the program without the exit question that
    // Button2 asks.
    Form1->CloseRequestedByUser();
    EXPECT_TRUE(testkit::ProgramEnded());
    EXPECT_TRUE(JournalOf("MessageBox").empty());
}

}  // namespace
}  // namespace zentivo::testing
