/*
 * Runs the launcher's main window: it greets the stored player, offers a game list and a math
 * topic list, and starts the chosen game with the chosen topic and sound setting. A choice is
 * refused and cleared when its program file is missing from the suite folder, and Start is enabled
 * only while both lists have a selection. The window uses the globals Form2, Form3 and AboutBox,
 * which MainBlock creates after Form1 but before Run, so they exist by the time any handler fires.
 * FormShow, run on every show and resize, restores the fixed size and rearranges the lists, the
 * picture and the greeting.
 */
#include "Unit1.h"

#include <array>

#include "About.h"
#include "Labels.h"
#include "SuiteProtocol.h"
#include "SuiteServices.h"
#include "Unit2.h"
#include "Unit3.h"

namespace zentivo {

// Set by Application->CreateForm in MainBlock.
TForm1* Form1 = nullptr;

namespace {

// What each item of the "Games" list shows and starts (relative to the
// suite folder); the program started is the one whose presence is checked.
struct GameChoice {
    const char* item;
    const char* picture;
    const char* program;
    bool hiddenMaze;
};
// The order must match the items added to RadioGroup1, since its ItemIndex indexes this array;
// both maze entries start one program and differ only in hiddenMaze.
constexpr std::array<GameChoice, 3> kGames = {{
    {"Tumbul in the maze (open maze)", "Images/Tumbul_open.bmp", common::MazeGameProgram, false},
    {"Tumbul in the maze (hidden maze)", "Images/Tumbul_hidden.bmp", common::MazeGameProgram, true},
    {"Three in line", "Images/Three_in_line.bmp", common::ThreeInLineGameProgram, false},
}};

// The size FormShow forces back on every show and resize.
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 360;
constexpr int kNameGap = 8;         // between the name and the "!"
constexpr int kPictureMargin = 10;  // right of the game's picture

const char* const kGameMissing = "Game does not exist. Please check path or reinstall the software.";
const char* const kTopicMissing = "Math application does not exist. Please check path or reinstall the software.";

// The launcher lives in the suite folder itself.
cl::String SuiteFolder() { return common::OwnFolder(); }

// Reports a missing program and clears the choice that needed it.
void RefuseChoiceWithout(const char* program, const char* message, cl::TRadioGroup* list) {
    if (common::FileAvailable(SuiteFolder() + program)) return;
    cl::Application->MessageBox(message, "Information", cl::MB_OK | cl::MB_ICONINFORMATION);
    // Index -1 clears the selection, so the EnableStart that follows disables Start again.
    list->SetItemIndex(-1);
}

}  // namespace

TForm1::TForm1() {
    SetCaption("Zentivo");
    SetBorderStyle(cl::bsSizeable);
    Position = cl::poScreenCenter;
    Font().SetName("MS Sans Serif");
    Font().SetHeight(16);
    Font().SetStyle(cl::fsBold);
    SetBounds(0, 0, kWindowWidth, kWindowHeight);

    Label1 = common::MakeLabel(this, "Welcome", 8, 8);
    Label2 = common::MakeLabel(this, "Guest", 96, 8);
    Label2->Font().SetColor(cl::clMaroon);
    // Its left is computed by PlaceExclamation once the name's width is known.
    Label5 = common::MakeLabel(this, "!", 0, 8);

    Label6 = MakeLink("You may change your name here", 32, &TForm1::Label6Click);
    Label4 = MakeLink("Edit your preferences", 56, &TForm1::Label4Click);
    Label3 = MakeLink("About \"Zentivo\"", 80, &TForm1::Label3Click);

    Label7 =
        common::MakeLabel(this,
                          "Please select one item from the \"Games\" list and one item from the \"Math\" list and then "
                          "press \"Start\"",
                          8, 104);
    Label7->SetAutoSize(false);
    Label7->SetWordWrap(true);
    Label7->SetBounds(8, 104, 360, 40);
    // Style 0 drops the bold inherited from the form's font, so the instructions read as plain
    // text.
    Label7->Font().SetStyle(0);

    Image1 = new cl::TImage(this);
    Image1->SetBounds(0, 2, 180, 180);
    Image1->SetStretch(true);
    // Must come after Image1 exists, because PictureLeft reads Image1's width.
    PlaceExclamation();

    Button1 = new cl::TButton(this);
    Button1->SetCaption("Start");
    Button1->SetBounds(8, 152, 115, 25);
    // Stays disabled until EnableStart sees both lists chosen.
    Button1->SetEnabled(false);
    Button1->OnClick = [this](cl::TObject* s) { Button1Click(s); };

    Button2 = new cl::TButton(this);
    Button2->SetCaption("Exit the program");
    Button2->SetBounds(136, 152, 193, 25);
    Button2->OnClick = [this](cl::TObject* s) { Button2Click(s); };

    RadioGroup1 = new cl::TRadioGroup(this);
    RadioGroup1->SetCaption("Games");
    for (const GameChoice& game : kGames) RadioGroup1->Items().Add(game.item);
    RadioGroup1->SetBounds(8, 184, 328, 89);
    RadioGroup1->OnClick = [this](cl::TObject* s) { RadioGroup1Click(s); };

    RadioGroup2 = new cl::TRadioGroup(this);
    RadioGroup2->SetCaption("Math");
    // Added in MathTopics order, so RadioGroup2's ItemIndex indexes MathTopics directly.
    for (const common::MathTopic& topic : common::MathTopics) RadioGroup2->Items().Add(topic.Item);
    RadioGroup2->SetBounds(336, 184, 280, 134);
    RadioGroup2->OnClick = [this](cl::TObject* s) { RadioGroup2Click(s); };

    OnCreate = [this](cl::TObject* s) { FormCreate(s); };
    OnShow = [this](cl::TObject* s) { FormShow(s); };
    OnResize = [this](cl::TObject* s) { FormResize(s); };
}

cl::TLabel* TForm1::MakeLink(const cl::String& caption, int top, void (TForm1::*handler)(cl::TObject*)) {
    cl::TLabel* link = common::MakeLabel(this, caption, 8, top);
    link->Font().SetColor(cl::clBlue);
    link->Font().SetStyle(cl::fsBold | cl::fsUnderline);
    link->SetCursor(cl::crHandPoint);
    // The member-function pointer is captured by value, so each link calls its own handler on this
    // form.
    link->OnClick = [this, handler](cl::TObject* s) { (this->*handler)(s); };
    return link;
}

// Example: a client width of 624 and a 180-wide picture give 624 - 180 - 10 = 434.
int TForm1::PictureLeft() const { return ClientWidth() - Image1->Width() - kPictureMargin; }

// A name too long for the greeting's line is cut with an ellipsis where the
// "!" would reach the game's picture; the caption keeps the whole name.
void TForm1::PlaceExclamation() {
    // Autosize goes back on first, so Width is the whole caption's width before the comparison,
    // even after an earlier cut.
    Label2->SetAutoSize(true);
    // Example: picture at 434, "!" 6 wide, name at left 96: 434 - 8 - 6 - 8 - 96 = 316, so a name
    // wider than 316 is cut.
    const int room = PictureLeft() - kNameGap - Label5->Width() - kNameGap - Label2->Left();
    const bool cut = Label2->Width() > room;
    Label2->SetEndEllipsis(cut);
    if (cut) {
        Label2->SetAutoSize(false);
        Label2->SetWidth(room);
    }
    // After a cut the name is exactly room wide, so the "!" ends kNameGap left of the picture.
    Label5->SetLeft(Label2->Left() + Label2->Width() + kNameGap);
}

void TForm1::FormCreate(cl::TObject*) {
    const cl::String name = common::ReadPlayerName(SuiteFolder());
    // An empty stored name shows as "Guest"; a name typed as empty in the dialog later shows as
    // empty.
    Label2->SetCaption(name.empty() ? "Guest" : name);
    PlaceExclamation();
}

// Also run on every resize, so the window snaps back to its one size.
void TForm1::FormShow(cl::TObject*) {
    SetBounds(Left(), Top(), kWindowWidth, kWindowHeight);
    RadioGroup2->SetHeight(ClientHeight() - RadioGroup2->Top() - 8);
    // The games list gets a share of the topic list's height in proportion to item count plus one;
    // e.g. 3 games, 4 topics and a topic list 200 high give 4 * 200 / 5 = 160.
    RadioGroup1->SetHeight((RadioGroup1->Items().Count() + 1) * RadioGroup2->Height() /
                           (RadioGroup2->Items().Count() + 1));
    RadioGroup1->SetWidth(ClientWidth() / 2 + 12);
    RadioGroup2->SetLeft(RadioGroup1->Width() + 16);
    RadioGroup2->SetWidth(ClientWidth() / 2 - 36);
    Image1->SetLeft(PictureLeft());
    PlaceExclamation();
    // Each show or resize copies the greeting into the name dialog, so the dialog opens with the
    // current name, "Guest" at first.
    Form2->Edit1->SetText(Label2->Caption());
}

void TForm1::FormResize(cl::TObject* sender) { FormShow(sender); }

void TForm1::Label6Click(cl::TObject*) {
    // Example: the window at (100, 50) opens the dialog at (196, 110); the preferences open 24
    // lower, at (196, 134).
    Form2->SetLeft(Left() + 96);
    Form2->SetTop(Top() + 60);
    Form2->ShowModal();
}

void TForm1::Label4Click(cl::TObject*) {
    Form3->SetLeft(Left() + 96);
    Form3->SetTop(Top() + 84);
    Form3->ShowModal();
}

void TForm1::Label3Click(cl::TObject*) { AboutBox->ShowModal(); }

void TForm1::RadioGroup1Click(cl::TObject*) {
    const int chosen = RadioGroup1->ItemIndex();
    if (chosen >= 0) {
        const GameChoice& game = kGames[static_cast<size_t>(chosen)];
        const cl::String picture = SuiteFolder() + game.picture;
        // The picture is loaded before the presence check, so it stays shown even when the choice
        // is then cleared.
        common::LoadPictureIfAvailable(Image1->Picture(), picture);
        RefuseChoiceWithout(game.program, kGameMissing, RadioGroup1);
    }
    EnableStart();
}

void TForm1::RadioGroup2Click(cl::TObject*) {
    const int chosen = RadioGroup2->ItemIndex();
    if (chosen >= 0)
        RefuseChoiceWithout(common::MathTopics[static_cast<size_t>(chosen)].Program, kTopicMissing, RadioGroup2);
    EnableStart();
}

void TForm1::EnableStart() { Button1->SetEnabled(RadioGroup1->ItemIndex() >= 0 && RadioGroup2->ItemIndex() >= 0); }

void TForm1::Button1Click(cl::TObject*) {
    // Stores the edit's text, not the greeting, so a name typed but left without Enter is still
    // stored; the edit's maximum length keeps it within what the file holds.
    common::WritePlayerName(SuiteFolder(), Form2->Edit1->Text());
    // Both indexes are at least 0 here, because Start is enabled only while both lists have a
    // selection.
    const GameChoice& game = kGames[static_cast<size_t>(RadioGroup1->ItemIndex())];
    const common::MathTopic& topic = common::MathTopics[static_cast<size_t>(RadioGroup2->ItemIndex())];
    const cl::String arguments =
        common::GameCommandLine(common::TopicLiteral(topic), Form3->SoundOn(), game.hiddenMaze);
    // RunAndWait blocks until the game ends; the launcher stays minimized meanwhile and comes back
    // after.
    cl::Application->Minimize();
    common::RunAndWait(SuiteFolder() + game.program, arguments, common::SW_SHOWNORMAL);
    cl::Application->Restore();
}

void TForm1::Button2Click(cl::TObject*) {
    const int answer =
        cl::Application->MessageBox(common::ExitQuestion, common::ExitCaption, cl::MB_YESNO | cl::MB_ICONQUESTION);
    // Only an explicit No keeps the program; any other answer closes the window.
    if (answer != cl::IDNO) Close();
}

}  // namespace zentivo
