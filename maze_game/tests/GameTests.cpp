// The game as a program: start-up, the view's layout, moving the hero by
// clicks, buttons and keys, the map, and the waits between steps.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "MazeWalk.h"
#include "Rules.h"

using namespace gamefixture;
using namespace wimbrel;

namespace {

// Tests that call StartGame also get its checks that no message or error box appeared while
// starting.
class StartUp : public GameTest {};

// Three arguments are one fewer than kOpenGame. StartWimbrel is used rather than StartGame, whose
// no-box check would fail. Form5 must stay hidden and DefBox stay null as ResetWimbrel left it.
TEST_F(StartUp, FewerThanFourArgumentsEndTheProgramBeforeAnyWindowShows) {
    testkit::AnswerNextBox(cl::IDOK);
    gamefixture::StartWimbrel(suite.Path("Wimbrel/Wimbrel.exe"), {"Dovrane\\Dovrane.exe", "LCM", "SOUND"});
    const auto boxes = testkit::JournalOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Program termination");
    EXPECT_EQ(boxes[0].text, "This program is a part of the ZENTIVO software. It can not run by itself.");
    EXPECT_TRUE(testkit::ProgramEnded());
    EXPECT_FALSE(Form5->Visible());
    EXPECT_EQ(DefBox, nullptr);
}

// With no files in "Wimbrel/Images" and no "Gamer.nam", every picture stays empty and the player's
// name is the empty string.
TEST_F(StartUp, MissingPicturesAndPlayerNameAreSilent) {
    StartGame();  // checks that no box was shown
    EXPECT_TRUE(Form5->Visible());
    EXPECT_EQ(Game.PlayerName, "");
    for (const cl::TBitmap& picture : Form5->Pictures) EXPECT_TRUE(picture.Empty());
    EXPECT_TRUE(Form5->Image1->Picture().Empty());
    EXPECT_EQ(Form5->Caption(), "Tumbul on the maze");
    EXPECT_EQ(cl::Application->Title, "Tumbul on the maze");
}

// An 80 x 80 picture of one colour in the suite's "Wimbrel/Images".
void WritePicture(const testkit::TempSuite& suite, const String& name, cl::TColor colour) {
    // The folder is made before saving so that the picture's path exists.
    suite.MakeFolder("Wimbrel/Images");
    cl::TBitmap picture;
    picture.SetSize(80, 80);
    picture.Canvas().Brush.Color = colour;
    picture.Canvas().FillRect(cl::Rect(0, 0, 80, 80));
    picture.SaveToFile(suite.Path("Wimbrel/Images/" + name));
}

// Gives each picture index its own grey, 0x0F0F0F times i + 1. Index 0 gets 0x0F0F0F and index 4
// gets 0x4B4B4B, so a pixel shows which file was loaded into which place.
cl::TColor ColourOf(size_t i) { return static_cast<cl::TColor>(0x0F0F0F * (i + 1)); }

TEST_F(StartUp, ReadsEachPictureIntoItsPlaceAndThePlayersName) {
    for (size_t i = 0; i < assets::wimbrel::CellPictures.size(); ++i)
        WritePicture(suite, assets::wimbrel::CellPictures[i], ColourOf(i));
    WritePicture(suite, assets::wimbrel::HappyFace, cl::clYellow);
    suite.WriteFile("Gamer.nam", "Ann Lee");
    StartGame();
    // Each place's centre pixel must carry the colour written for the same index, so the places
    // follow the order of CellPictures.
    for (size_t i = 0; i < Form5->Pictures.size(); ++i)
        EXPECT_EQ(Form5->Pictures[i].Canvas().Pixel(40, 40), ColourOf(i)) << assets::wimbrel::CellPictures[i];
    // Image1 takes the separate face picture, while the other three side images reuse cell picture
    // files, identified by their colour index.
    const std::pair<cl::TImage*, cl::TColor> sidePictures[] = {
        {Form5->Image1, cl::clYellow},
        {Form5->Image2, ColourOf(6)},
        {Form5->Image3, ColourOf(13)},
        {Form5->Image4, ColourOf(4)}};  // the face, money, bear and door
    for (const auto& [image, colour] : sidePictures)
        EXPECT_EQ(image->Picture().Bitmap().Canvas().Pixel(40, 40), colour);
    EXPECT_EQ(Game.PlayerName, "Ann Lee");
}

// A picture that is there but cannot be decoded counts as a missing one: no
// box, its place stays empty and every picture after it is loaded.
TEST_F(StartUp, ADamagedPictureCountsAsMissingAndTheOthersStillLoad) {
    for (size_t i = 0; i < assets::wimbrel::CellPictures.size(); ++i)
        WritePicture(suite, assets::wimbrel::CellPictures[i], ColourOf(i));
    WritePicture(suite, assets::wimbrel::HappyFace, cl::clYellow);
    // Brick gets a file that begins like a bitmap but has no valid body, and Bear gets 4000 bytes
    // of 0xFF. Both must load as empty without a box.
    suite.WriteFile(String("Wimbrel/Images/") + assets::wimbrel::Brick, "BM this is no bitmap");
    suite.WriteFile(String("Wimbrel/Images/") + assets::wimbrel::Bear, String(4000, '\xFF'));
    StartGame();  // checks that no box was shown
    for (size_t i = 0; i < Form5->Pictures.size(); ++i) {
        const String name = assets::wimbrel::CellPictures[i];
        if (name == assets::wimbrel::Brick || name == assets::wimbrel::Bear)
            EXPECT_TRUE(Form5->Pictures[i].Empty()) << name;
        else
            EXPECT_EQ(Form5->Pictures[i].Canvas().Pixel(40, 40), ColourOf(i)) << name;
    }
    EXPECT_EQ(Form5->Image1->Picture().Bitmap().Canvas().Pixel(40, 40), cl::clYellow);
    // Image3 uses the same file as the bear, so it stays empty too.
    EXPECT_TRUE(Form5->Image3->Picture().Empty());  // the bear
    EXPECT_EQ(Form5->Image4->Picture().Bitmap().Canvas().Pixel(40, 40), ColourOf(4));
}

// The hidden game starts maximised to the screen's width, on a level of size 11 with full health.
TEST_F(StartUp, TheFirstShowingSetsUpTheGameAndAShowingAgainRebuildsNothing) {
    StartGame(kHiddenGame);
    EXPECT_EQ(Form5->WindowState(), cl::wsMaximized);
    EXPECT_EQ(Form5->Width(), cl::Screen->Width());
    EXPECT_EQ(Game.MazeSize, 11);
    EXPECT_EQ(Game.Health, 100);
    EXPECT_EQ(Form5->Label1->Caption(), MapHint);
    EXPECT_EQ(Form5->TimeText->Caption(), "Time on 1 level");
    EXPECT_EQ(Form5->TimeBox->Caption(), "0 m 00 s");
    EXPECT_EQ(Form5->ScoreBox->Caption(), "0");
    EXPECT_TRUE(Form5->FinishButton->Visible());
    EXPECT_FALSE(Form5->UpButton->Glyph().Empty());  // built into the program
    EXPECT_FALSE(Form5->Rules->Glyph().Empty());
    // Grid values at or above HiddenMark are unseen. In hidden mode the inner cell (6, 6) is still
    // unseen while (3, 3) near the start is already seen.
    EXPECT_GE(Game.MazeGrid[6][6], HiddenMark);  // hidden mode
    EXPECT_LT(Game.MazeGrid[3][3], HiddenMark);  // the start corner is seen

    // The side panel hangs from the right edge.
    const int w = Form5->Width();
    // Each panel control's left edge is a fixed distance from the form's width. For example, Rules
    // sits 134 pixels in from the right edge.
    EXPECT_EQ(Form5->Rules->Left(), w - 134);
    EXPECT_EQ(Form5->ULButton->Left(), w - 118);
    EXPECT_EQ(Form5->Image1->Left(), w - 91);
    EXPECT_EQ(Form5->PaintBox4->Left(), w - 86);
    EXPECT_EQ(Form5->StaticText2->Left(), w - 70);
    EXPECT_EQ(Form5->FinishButton->Left(), w - 54);

    // The key sink: visible, focused, below the client area.
    EXPECT_TRUE(Form5->Edit1->Visible());
    EXPECT_TRUE(Form5->Edit1->Focused());
    // Edit1 lies at or below the client height, so it is out of sight but holds the keyboard focus
    // for arrow keys.
    EXPECT_GE(Form5->Edit1->Top(), Form5->ClientHeight());

    // The grid and the count of random draws are copied first. Hiding and showing again must leave
    // both unchanged, so no new maze is drawn.
    const MazeGridCells grid = Game.MazeGrid;
    const uint64_t draws = cl::RandomCallCount();
    Form5->Hide();
    Form5->Show();
    EXPECT_EQ(Game.MazeGrid, grid);
    EXPECT_EQ(cl::RandomCallCount(), draws);
}

TEST_F(StartUp, TheRulesButtonShowsTheRulesWhileTheGameGoesOn) {
    StartGame();
    LayMaze(Game, {"#####", "#@..#"});
    // The handler runs while the rules box is shown modally, and clicking OK inside it ends the
    // modal loop.
    testkit::OnNextModal([](cl::TForm& box) {
        EXPECT_EQ(box.Caption(), "The Rules");
        EXPECT_EQ(box.ClientWidth(), 541);
        EXPECT_EQ(box.ClientHeight(), 598);
        EXPECT_EQ(box.Position, cl::poScreenCenter);
        ASSERT_EQ(DefBox->Memo1->Lines().Count(), 30);
        EXPECT_EQ(DefBox->Memo1->Lines()[0],
                  "     The main goal of the game is to cross a maze from the start up to the finish and ");
        EXPECT_EQ(DefBox->Memo1->Lines()[29],
                  "the mathematical example the time stops and the maze disappears from the screen.");
        EXPECT_EQ(DefBox->Memo1->Font().Name(), "Times New Roman");
        EXPECT_EQ(DefBox->Memo1->Font().Height(), 15);
        // The clock counts while the rules are read.
        testkit::Tick(&Form5->Timer1);
        EXPECT_EQ(DefBox->OKBtn->Caption(), "Close this window");
        testkit::Click(DefBox->OKBtn);
    });
    testkit::Click(Form5->Rules);
    EXPECT_EQ(testkit::JournalOf("ShowModal").size(), 1u);
    // The one tick inside the modal box advanced the level's clock from 0 to 1.
    EXPECT_EQ(Game.LevelSeconds, 1);
    EXPECT_FALSE(DefBox->Visible());
}

// The rules are for reading: no key moves the focus into the memo, no key
// typed changes the text, and Enter closes the box.
TEST_F(StartUp, NoKeyReachesTheRulesTextAndEnterClosesTheBox) {
    StartGame();
    testkit::OnNextModal([](cl::TForm& box) {
        ASSERT_TRUE(testkit::ActivateWindow(&box));
        const String rules = DefBox->Memo1->Lines().Text();
        const struct {
            const char* name;
            uint16_t key;
            cl::TShiftState shift;
        } moves[] = {{"Left", cl::VK_LEFT, 0}, {"Up", cl::VK_UP, 0},   {"Right", cl::VK_RIGHT, 0},
                     {"Down", cl::VK_DOWN, 0}, {"Tab", cl::VK_TAB, 0}, {"Shift+Tab", cl::VK_TAB, cl::ssShift}};
        // Two rounds try every key again after the focus has already been moved once.
        for (int round = 0; round < 2; ++round)
            for (const auto& move : moves) {
                testkit::PressKeyOnFocus(move.key, move.shift);
                EXPECT_FALSE(testkit::HasKeyboardFocus(DefBox->Memo1)) << move.name;
                EXPECT_TRUE(testkit::HasKeyboardFocus(DefBox->OKBtn)) << move.name;
                // Letters, a digit, Backspace and Delete are typed after each move, and the rules
                // text must stay the same.
                for (const char key : String("XY7")) testkit::PressKeyOnFocus(static_cast<uint8_t>(key));
                testkit::PressKeyOnFocus(cl::VK_BACK);
                testkit::PressKeyOnFocus(cl::VK_DELETE);
                EXPECT_EQ(DefBox->Memo1->Lines().Text(), rules) << "after " << move.name;
            }
        // No key so far has closed the box; only Enter sets the result to mrOk.
        EXPECT_EQ(box.ModalResult(), cl::mrNone);
        testkit::PressKeyOnFocus(cl::VK_RETURN);
        EXPECT_EQ(box.ModalResult(), cl::mrOk);
    });
    testkit::Click(Form5->Rules);
    EXPECT_EQ(testkit::UnusedResponders(), 0u);
    EXPECT_FALSE(DefBox->Visible());
    EXPECT_EQ(DefBox->Memo1->Lines().Count(), 30);
}

// ---- the view's place -------------------------------------------------------------

TEST(ViewLayout, WholeCellsAtMostTheMazeAndNineteenCentredLeftOfThePanel) {
    // The expectations follow from 80-pixel cells. In the first case the width 880 is 11 cells,
    // and left 133 centres it in 1146, which is 1280 minus the 134 the panel takes. Top 71 centres
    // 880 in 1022. For 1920 with size 23, 1786 / 80 = 22 columns fit, but 19 are laid.
    struct Case {
        int formWidth, clientHeight, mazeSize;
        ViewBounds expected;
    };
    const Case cases[] = {
        {1280, 1024, 11, {133, 71, 880, 880}},    // level 1: the maze's 11 cells
        {1280, 1024, 17, {13, 31, 1120, 960}},    // as many as fit: 14 x 12
        {1920, 1080, 17, {213, 19, 1360, 1040}},  // 17 x 13
        {1920, 1080, 23, {133, 19, 1520, 1040}},  // 22 columns would fit: 19
        {2560, 1600, 59, {453, 39, 1520, 1520}},  // 19 x 19
        {800, 800, 11, {13, 39, 640, 720}},
    };
    for (const Case& c : cases) {
        const ViewBounds b = LayOutView(c.formWidth, c.clientHeight, c.mazeSize);
        // Each field is checked on its own, with the width and size streamed so a failure names
        // its case.
        EXPECT_EQ(b.left, c.expected.left) << c.formWidth << " " << c.mazeSize;
        EXPECT_EQ(b.top, c.expected.top) << c.formWidth << " " << c.mazeSize;
        EXPECT_EQ(b.width, c.expected.width) << c.formWidth << " " << c.mazeSize;
        EXPECT_EQ(b.height, c.expected.height) << c.formWidth << " " << c.mazeSize;
    }
}

// ---- moving the hero ----------------------------------------------------------------

class Moving : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        // The hero stands at (4, 4) in an open five-by-four area, with the Enter cell at (2, 2).
        LayMaze(Game, {"#######", "#E....#", "#.....#", "#..@..#", "#.....#", "#######"});
    }
};

// Each case opens the neighbour of the hero at (4, 4) in a solid maze; a
// diagonal also opens the cell above or below the hero, which the search
// tries before the side.
TEST_F(Moving, DirectionButtonsAndArrowKeysActAsAClickOnTheNeighbour) {
    struct Case {
        const char* name;
        // A pointer to the form's button member; when it is null, the key is pressed instead.
        cl::TSpeedButton* TForm5::*button;  // or, when there is none,
        uint16_t key;
        int dx, dy;
    };
    const Case cases[] = {
        {"up", &TForm5::UpButton, 0, 0, -1},        {"down", &TForm5::DownButton, 0, 0, 1},
        {"left", &TForm5::LeftButton, 0, -1, 0},    {"right", &TForm5::RightButton, 0, 1, 0},
        {"up right", &TForm5::URButton, 0, 1, -1},  {"down right", &TForm5::DRButton, 0, 1, 1},
        {"down left", &TForm5::DLButton, 0, -1, 1}, {"up left", &TForm5::ULButton, 0, -1, -1},
        {"key up", nullptr, cl::VK_UP, 0, -1},      {"key down", nullptr, cl::VK_DOWN, 0, 1},
        {"key left", nullptr, cl::VK_LEFT, -1, 0},  {"key right", nullptr, cl::VK_RIGHT, 1, 0},
    };
    for (const Case& c : cases) {
        // Laying no rows makes all 11 x 11 cells Brick. The hero is then placed by hand, because
        // there is no '@'.
        LayMaze(Game, {});
        Game.HeroX = Game.HeroY = 4;
        Game.MazeGrid[4][4] = Road;
        Game.MazeGrid[4 + c.dx][4 + c.dy] = Road;
        // For up right (1, -1) this opens (4, 3) besides (5, 3), so the hero walks there in two
        // steps. For a straight move it opens only the hero's own cell or the target again.
        Game.MazeGrid[4][4 + c.dy] = Road;
        testkit::ClearJournal();
        if (c.button)
            testkit::Click(Form5->*c.button);
        else
            PressKey(c.key);
        EXPECT_EQ(Game.HeroX, 4 + c.dx) << c.name;
        EXPECT_EQ(Game.HeroY, 4 + c.dy) << c.name;
        // A diagonal takes two steps, so two waits of 33 ms are expected; a straight move takes
        // one.
        const int steps = c.dx != 0 && c.dy != 0 ? 2 : 1;
        EXPECT_EQ(Sleeps(), std::vector<int>(steps, 33)) << c.name;
        EXPECT_FALSE(Game.TimerPaused) << c.name;
        EXPECT_TRUE(Form5->Edit1->Focused()) << c.name;
    }
}

TEST_F(Moving, AClickWalksStepByStepWithThirtyThreeMillisecondsBetweenSteps) {
    LayMaze(Game, {"#######", "#@....#", "#######"});
    std::vector<std::pair<int, int>> shown;
    // The paint handler is wrapped so each repaint records where the hero stood at that moment.
    Form5->PaintBox1->OnPaint = [&](cl::TObject* s) {
        Form5->PaintBox1Paint(s);
        shown.emplace_back(Game.HeroX, Game.HeroY);
    };
    // From (2, 2) to (6, 2) is four steps, through (3, 2), (4, 2), (5, 2) and (6, 2).
    ClickCell(6, 2);
    EXPECT_EQ(Game.HeroX, 6);
    EXPECT_EQ(Game.HeroY, 2);
    EXPECT_EQ(Sleeps(), std::vector<int>(4, 33));
    // Each step is shown after its wait, before the next.
    using Cells = std::vector<std::pair<int, int>>;
    const Cells steps = {{3, 2}, {4, 2}, {5, 2}, {6, 2}};
    // More paints may follow the last step, so only the first four records are compared.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(Cells(shown.begin(), shown.begin() + 4), steps);
}

TEST_F(Moving, TheKeySinkKeepsTheFocusWhenTheViewOrThePanelIsClicked) {
    ASSERT_TRUE(testkit::ActivateWindow(Form5));
    Form5->Edit1->SetFocus();
    // The click walks the hero to (5, 4), and the real left arrow below brings him back to x = 4.
    ClickCell(5, 4);
    EXPECT_TRUE(testkit::HasKeyboardFocus(Form5->Edit1));
    testkit::Click(Form5->StaticText1);
    testkit::Click(Form5->Image2);
    EXPECT_TRUE(testkit::HasKeyboardFocus(Form5->Edit1));
    testkit::PressKeyOnFocus(cl::VK_LEFT);  // as the keyboard delivers it
    EXPECT_EQ(Game.HeroX, 4);
}

TEST_F(Moving, PressingOnOneCellAndReleasingOnAnotherOnlyEndsThePause) {
    Game.TimerPaused = true;
    // The press is at the centre of cell (4, 4), pixel 3 * 80 + 40 with the view at (1, 1). The
    // release is over (5, 4), so no cell is clicked and the hero stays.
    testkit::MouseDown(Form5->PaintBox1, cl::mbLeft, 3 * 80 + 40, 3 * 80 + 40);
    testkit::MouseUp(Form5->PaintBox1, cl::mbLeft, 4 * 80 + 40, 3 * 80 + 40);
    EXPECT_EQ(Game.HeroX, 4);
    EXPECT_EQ(Game.HeroY, 4);
    EXPECT_FALSE(Game.TimerPaused);
}

TEST_F(Moving, CtrlSwitchesToTheMapWithThePauseAndBack) {
    PressKey(cl::VK_CONTROL);
    EXPECT_FALSE(Game.MazeVisible);
    EXPECT_TRUE(Game.TimerPaused);
    EXPECT_EQ(Form5->Label1->Caption(), "Press 'Ctrl' to continue the game.");
    // The map: the maze stretched over the view, the hero yellow, a brick maroon.
    cl::TCanvas& map = *Form5->PaintBox1->Canvas();
    // Integer division gives map cells 58 wide and 65 high. The hero's cell (4, 4) starts at 3 *
    // 58, 3 * 65 and is probed 2 pixels inside, while (2, 2) falls in the brick at (1, 1).
    const int cellWidth = 640 / 11, cellHeight = 720 / 11;
    EXPECT_EQ(map.Pixel(3 * cellWidth + 2, 3 * cellHeight + 2), cl::clYellow);
    EXPECT_EQ(map.Pixel(2, 2), cl::clMaroon);

    PressKey(cl::VK_RIGHT);  // the arrows do nothing on the map
    ClickCell(5, 4);         // a click only ends the pause
    EXPECT_EQ(Game.HeroX, 4);

    PressKey(cl::VK_CONTROL);
    EXPECT_TRUE(Game.MazeVisible);
    EXPECT_FALSE(Game.TimerPaused);  // also after the click on the map
    EXPECT_EQ(Form5->Label1->Caption(), "Press 'Ctrl' to view the map of explored maze.");
    PressKey(cl::VK_RIGHT);
    EXPECT_EQ(Game.HeroX, 5);
}

TEST_F(Moving, TheViewShowsTheCellPicturesAndUnseenCellsBlack) {
    WritePicture(suite, assets::wimbrel::Me, cl::clAqua);
    WritePicture(suite, assets::wimbrel::Road, cl::clSilver);
    // StartGame loaded no pictures, so they are reloaded after the two files are written.
    Form5->LoadPictures();
    // Adding HiddenMark hides the road cell (6, 2). Its centre at 5 * 80 + 40, 1 * 80 + 40 must
    // then paint black.
    Game.MazeGrid[6][2] += HiddenMark;
    Form5->PaintBox1->Repaint();
    cl::TCanvas& view = *Form5->PaintBox1->Canvas();
    EXPECT_EQ(view.Pixel(3 * 80 + 40, 3 * 80 + 40), cl::clAqua);    // the hero at (4, 4)
    EXPECT_EQ(view.Pixel(4 * 80 + 40, 3 * 80 + 40), cl::clSilver);  // the road beside him
    EXPECT_EQ(view.Pixel(5 * 80 + 40, 1 * 80 + 40), cl::clBlack);   // unseen
}

}  // namespace
