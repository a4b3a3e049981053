// The name dialog, the preferences dialog and the About box.
#include <functional>

#include "About.h"
#include "LauncherFixture.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

namespace zentivo::testing {
namespace {

using testkit::JournalOf;

// Opens the name dialog from its link and types into it.
void EnterName(const String& text, bool pressEnter) {
    // The handler must be registered before the click, because it runs while the next modal dialog
    // is shown.
    testkit::OnNextModal([&](cl::TForm&) {
        // Clears the name FormShow copied in, so the typed text replaces it.
        Form2->Edit1->SetText("");
        testkit::TypeText(Form2->Edit1, text);
        if (pressEnter)
            testkit::PressEnter(Form2->Edit1);
        else
            Form2->SetModalResult(cl::mrCancel);  // the dialog goes away some other way
    });
    // The link shows the dialog modally; the click returns once the handler has closed it.
    testkit::Click(Form1->Label6);
}

struct Placement {
    int left = 0;
    int top = 0;
};

// Clicks the link with the main window at (100, 50) and tells where the
// dialog it opened stood while the action ran in it.
Placement OpenFromLink(cl::TLabel* link, const std::function<void()>& action) {
    // Fixes the origin so the expected spots follow: 100 + 96 = 196, and 50 + 60 = 110 or 50 + 84
    // = 134.
    Form1->SetBounds(100, 50, 640, 360);
    Placement placement;
    testkit::OnNextModal([&](cl::TForm& form) {
        // Read inside the handler because the dialog has already closed when Click returns.
        placement = {form.Left(), form.Top()};
        action();
    });
    testkit::Click(link);
    return placement;
}

TEST_F(LauncherTest, NameDialogOpensBelowTheLinkAndEnterTakesTheName) {
    StartLauncher();
    const Placement placement = OpenFromLink(Form1->Label6, [] {
        // The greeting was copied into the edit by FormShow.
        EXPECT_EQ(Form2->Edit1->Text(), "Guest");
        Form2->Edit1->SetText("");
        testkit::TypeText(Form2->Edit1, "Mia");
        testkit::PressEnter(Form2->Edit1);
    });
    EXPECT_EQ(placement.left, 196);
    EXPECT_EQ(placement.top, 110);
    EXPECT_FALSE(Form2->Visible());
    EXPECT_EQ(Form1->Label2->Caption(), "Mia");
    EXPECT_EQ(Form1->Label5->Left(), Form1->Label2->Left() + Form1->Label2->Width() + 8);
    EXPECT_EQ(Form2->Caption(), "Enter your name, then press \"Enter\"");
    EXPECT_EQ(Form2->ClientWidth(), 407);
    EXPECT_EQ(Form2->ClientHeight(), 43);
    // Without the system menu there is no close box, so Enter is how the dialog takes a name.
    EXPECT_FALSE(Form2->BorderIcons() & cl::biSystemMenu);
}

TEST_F(LauncherTest, EnterOnAnEmptyNameGreetsWithoutNameAndStoresAnEmptyFile) {
    InstallAllPrograms();
    StartLauncher();
    EnterName("", true);
    EXPECT_EQ(Form1->Label1->Caption(), "Welcome");
    EXPECT_EQ(Form1->Label2->Caption(), "");
    // An empty, autosized name has no width, so the "!" sits 8 right of the name's left.
    EXPECT_EQ(Form1->Label5->Left(), Form1->Label2->Left() + 8);
    ChooseGame(0);
    ChooseTopic(2);
    PressStart();
    // Start writes the file even for an empty name.
    EXPECT_TRUE(suite.Exists("Gamer.nam"));
    EXPECT_EQ(suite.ReadFile("Gamer.nam"), "");
}

TEST_F(LauncherTest, LeavingTheNameDialogWithoutEnterKeepsTheGreetingButStartStoresTheEdit) {
    InstallAllPrograms();
    StartLauncher();
    EnterName("Noah", false);
    // Without Enter the greeting is unchanged, while Start still stores the edit's text.
    EXPECT_EQ(Form1->Label2->Caption(), "Guest");
    ChooseGame(1);
    ChooseTopic(3);
    PressStart();
    EXPECT_EQ(suite.ReadFile("Gamer.nam"), "Noah");
}

// Ways a pupil edits the name in the dialog into "Anna".
struct NameEdit {
    const char* name;
    std::function<void(cl::TEdit*)> edit;
};

// Lets the test framework print a parameter by its name.
void PrintTo(const NameEdit& e, std::ostream* out) { *out << e.name; }

class EditedName : public LauncherTest, public ::testing::WithParamInterface<NameEdit> {};

// The name as edited is greeted and stored: Delete takes away the
// character after the caret and types none, and a paste keeps only what
// typing could have entered.
TEST_P(EditedName, IsGreetedAndStoredAsEdited) {
    InstallAllPrograms();
    StartLauncher();
    testkit::OnNextModal([this](cl::TForm&) {
        GetParam().edit(Form2->Edit1);
        testkit::PressEnter(Form2->Edit1);
    });
    testkit::Click(Form1->Label6);
    EXPECT_EQ(Form1->Label2->Caption(), "Anna");
    ChooseGame(0);
    ChooseTopic(2);
    PressStart();
    EXPECT_EQ(suite.ReadFile("Gamer.nam"), "Anna");
}

INSTANTIATE_TEST_SUITE_P(Names, EditedName,
                         ::testing::Values(NameEdit{"WithTheCaretKeysAndDelete",
                                                    [](cl::TEdit* edit) {
                                                        edit->SetText("");
                                                        // Trace: Home, Delete gives "AnQa"; two Rights,
                                                        // Delete gives "Ana"; End, Left puts the caret
                                                        // before the last "a"; typing "n" gives "Anna".
                                                        testkit::TypeText(edit, "XAnQa");
                                                        for (uint16_t key :
                                                             {cl::VK_HOME, cl::VK_DELETE, cl::VK_RIGHT, cl::VK_RIGHT,
                                                              cl::VK_DELETE, cl::VK_END, cl::VK_LEFT})
                                                            testkit::PressKey(edit, key);
                                                        testkit::TypeText(edit, "n");
                                                    }},
                                           NameEdit{"PastedWithATabAndByte01",
                                                    [](cl::TEdit* edit) {
                                                        testkit::SetClipboardText("A\tn\x01na");
                                                        // Ctrl+A selects "Guest", so the paste replaces it;
                                                        // dropping the tab and the 0x01 byte leaves "Anna".
                                                        testkit::PressKey(edit, 'A', cl::ssCtrl);
                                                        testkit::PressKey(edit, 'V', cl::ssCtrl);
                                                    }}),
                         [](const auto& info) { return String(info.param.name); });

TEST_F(LauncherTest, PreferencesStartWithSoundOnAndOnlyEnglish) {
    StartLauncher();
    const Placement placement = OpenFromLink(Form1->Label4, [] { testkit::Click(Form3->Button1); });
    EXPECT_EQ(placement.left, 196);
    EXPECT_EQ(placement.top, 134);
    EXPECT_FALSE(Form3->Visible());
    EXPECT_EQ(Form3->Caption(), "Your Preferences");
    EXPECT_EQ(Form3->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(Form3->RadioGroup1->Items()[0], "Sound is ON");
    EXPECT_EQ(Form3->RadioGroup1->Items()[1], "Sound in OFF");
    EXPECT_TRUE(Form3->RadioButton1->Checked());
    EXPECT_TRUE(Form3->RadioButton1->Enabled());
    EXPECT_FALSE(Form3->RadioButton2->Enabled());
    EXPECT_FALSE(Form3->RadioButton3->Enabled());
}

TEST_F(LauncherTest, SoundChoiceMadeInTheDialogReachesTheGame) {
    InstallAllPrograms();
    StartLauncher();
    testkit::OnNextModal([](cl::TForm&) {
        // Item 1 is "Sound in OFF".
        ChooseItem(Form3->RadioGroup1, 1);
        testkit::Click(Form3->Button1);
    });
    testkit::Click(Form1->Label4);
    ChooseGame(0);
    ChooseTopic(3);
    PressStart();
    ASSERT_EQ(StartsOf(kMazeGame).size(), 1u);
    // Game 0 is the open maze and topic 3 gives "FRACTIONS"; sound off shows as "NOSOUND".
    EXPECT_EQ(StartsOf(kMazeGame)[0].args, (std::vector<String>{"Pellix\\Pellix.exe", "FRACTIONS", "NOSOUND", "OPEN"}));
}

// ---- About box --------------------------------------------------------------

TEST_F(LauncherTest, AboutBoxShowsTheMakerAndLoadsTheLogo) {
    StartLauncher();
    EXPECT_EQ(AboutBox->Caption(), "About");
    EXPECT_EQ(AboutBox->ProductName->Caption(), "Zentivo");
    EXPECT_EQ(AboutBox->Version->Caption(), "Version 1.0.1.3");
    EXPECT_EQ(AboutBox->Notice->Caption(), ZENTIVO_MAKER_NOTICE);
    EXPECT_EQ(AboutBox->Label2->Caption(), ZENTIVO_MAKER_URL);
    EXPECT_EQ(AboutBox->Label4->Caption(), ZENTIVO_MAKER_MAIL);
    // The logo is loaded at creation, before the box is ever shown.
    EXPECT_EQ(AboutBox->ProgramIcon->Picture().Bitmap().Width(), 128);

    testkit::OnNextModal([](cl::TForm&) { testkit::Click(AboutBox->OKButton); });
    testkit::Click(Form1->Label3);
    ASSERT_EQ(JournalOf("ShowModal").size(), 1u);
    EXPECT_EQ(JournalOf("ShowModal")[0].caption, "About");
    EXPECT_FALSE(AboutBox->Visible());
}

// The sentence before the mail link wraps after "for us," and the link
// stands on its second line, after its last word.
TEST_F(LauncherTest, AboutBoxMailLinkEndsTheSecondLineOfItsSentence) {
    StartLauncher();
    const cl::TLabel* sentence = AboutBox->Label3;
    const cl::TLabel* link = AboutBox->Label4;
    // Label1 holds one line, so its height serves as the line height.
    const int lineHeight = AboutBox->Label1->Height();
    EXPECT_EQ(sentence->Height(), 2 * lineHeight);
    // The link's top lies between the middle of the first line and the sentence's bottom, that is,
    // on its second line.
    EXPECT_GT(link->Top(), sentence->Top() + lineHeight / 2);
    EXPECT_LT(link->Top(), sentence->Top() + sentence->Height());
}

TEST_F(LauncherTest, AboutLinksGoToTheDesktopAndAreNotOpenedInTests) {
    StartLauncher();
    testkit::OnNextModal([](cl::TForm&) {
        testkit::Click(AboutBox->Label2);
        testkit::Click(AboutBox->Label4);
        testkit::Click(AboutBox->OKButton);
    });
    testkit::Click(Form1->Label3);
    const auto opened = JournalOf("Shell");
    // Both clicks are journalled in order, the web address first.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].text, ZENTIVO_MAKER_URL);
    EXPECT_EQ(opened[1].text, String("mailto:") + ZENTIVO_MAKER_MAIL + "?Subject=Question about the software");
}

TEST_F(LauncherTest, MissingLogoIsReportedAtStartAndTheLauncherRuns) {
    // Without the logo, LoadFromFile in FormCreate raises when the About box is created.
    suite.Remove("Images/Logo.bmp");
    InstallAllPrograms();
    // Answers in advance the error box that StartLauncher raises.
    testkit::AnswerNextBox(cl::IDOK);
    StartLauncher();
    const auto errors = JournalOf("ErrorBox");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(testkit::ProgramEnded());
    EXPECT_TRUE(Form1->Visible());
    EXPECT_TRUE(AboutBox->ProgramIcon->Picture().Empty());
    EXPECT_EQ(AboutBox->Notice->Caption(), ZENTIVO_MAKER_NOTICE);
    // The forms after the About box are there and work.
    ChooseGame(2);
    ChooseTopic(0);
    PressStart();
    EXPECT_EQ(StartsOf(kThreeInLine).size(), 1u);
}

}  // namespace
}  // namespace zentivo::testing
