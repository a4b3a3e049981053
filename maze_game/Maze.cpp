/*
 * Builds the maze game's main form in code and turns the player's input into moves. The
 * constructor creates the maze view, side panel and game-over controls before wiring their events,
 * and FormShow sets up the first level once. A click, a direction button or an arrow key becomes a
 * press and release on one cell of PaintBox1. PaintBox1MouseUp then picks the target, searches a
 * path, walks it step by step and hands the arrival to the encounter code. All of them share the
 * global Game, whose TimerPaused and MazeVisible flags decide when the clock ticks and what
 * PaintBox1 draws.
 */
#include "Maze.h"

#include <algorithm>
#include <utility>

#include "AssetNames.h"
#include "BuiltInPictures.h"
#include "Encounters.h"
#include "GameForm.h"
#include "MazePlay.h"
#include "GameOver.h"
#include "Rules.h"
#include "SuiteProtocol.h"
#include "SuiteServices.h"

namespace wimbrel {

// Starts null; the encounter and game-over code reach the form's controls through this pointer.
TForm5* Form5 = nullptr;
// The one game state, shared with the encounter, question and game-over code.
MazeState Game;

const cl::String MapHint = "Press 'Ctrl' to view the map of explored maze.";
const cl::String ContinueHint = "Press 'Ctrl' to continue the game.";

namespace {

// Edit1 is kept below the visible client area, at least this far down.
constexpr int KeySinkTop = 1600;

// The direction pad: the buttons' glyphs, steps and places (left edge as
// the distance from the form's right edge).
struct DirectionButtonEntry {
    // A pointer to member, so one table can create, place, show, hide and wire all eight buttons.
    cl::TSpeedButton* TForm5::*button;
    const char* glyph;
    int dx;
    int dy;
    int fromRight;
    int top;
};
// The columns 118, 86 and 54 and the rows 292, 324 and 356 lie 32 pixels apart for 25-pixel
// buttons; the middle cell is left to Image1, placed at top 319.
constexpr DirectionButtonEntry kDirectionButtons[] = {
    {&TForm5::ULButton, builtin::ArrowUpLeft, -1, -1, 118, 292},
    {&TForm5::UpButton, builtin::ArrowUp, 0, -1, 86, 292},
    {&TForm5::URButton, builtin::ArrowUpRight, 1, -1, 54, 292},
    {&TForm5::LeftButton, builtin::ArrowLeft, -1, 0, 118, 324},
    {&TForm5::RightButton, builtin::ArrowRight, 1, 0, 54, 324},
    {&TForm5::DLButton, builtin::ArrowDownLeft, -1, 1, 118, 356},
    {&TForm5::DownButton, builtin::ArrowDown, 0, 1, 86, 356},
    {&TForm5::DRButton, builtin::ArrowDownRight, 1, 1, 54, 356},
};

// The arrow keys act as the buttons of their direction.
struct ArrowKey {
    uint16_t key;
    int dx;
    int dy;
};
// Only the four straight directions have keys; the diagonals are reached only through the buttons.
constexpr ArrowKey kArrowKeys[] = {{cl::VK_LEFT, -1, 0}, {cl::VK_UP, 0, -1}, {cl::VK_RIGHT, 1, 0}, {cl::VK_DOWN, 0, 1}};

// Reads the fourth command-line parameter on each call.
bool HiddenMode() { return IsHiddenMazeMode(cl::ParamStr(4)); }

// A picture from the game's "Images" folder, when it is there and whole.
template <class Picture>
void LoadIfAvailable(Picture& picture, const cl::String& name) {
    common::LoadPictureIfAvailable(picture, common::OwnFolder() + "Images\\" + name);
}

cl::TLabel* NewLabel(TForm5* form, const cl::String& caption, int top, int width, int height) {
    cl::TLabel* label = common::MakePanelLabel(form, caption, top, width, height);
    // Hidden until ShowPlayControls(true) in FormShow shows the play controls.
    label->Hide();
    return label;
}

}  // namespace

// WireEvents comes last because it assigns handlers to controls that the two creation steps make.
TForm5::TForm5() {
    SetCaption("Tumbul on the maze");
    SetBorderStyle(cl::bsNone);
    SetBorderIcons(cl::biSystemMenu | cl::biMinimize);
    Font().SetStyle(cl::fsBold);

    PaintBox1 = new cl::TPaintBox(this);
    CreateSidePanel();
    CreateGameOverControls();
    WireEvents();
}

void TForm5::CreateSidePanel() {
    Rules = common::MakeRulesButton(this, 8);
    FinishButton = common::MakeFinishButton(this, 8);

    Label1 = NewLabel(this, "Press 'Ctrl'", 46, 129, 49);
    Label1->SetWordWrap(true);
    Label1->SetTransparent(true);

    Image2 = common::MakePanelImage(this, 100, 57);
    Image3 = common::MakePanelImage(this, 162, 57);
    Image4 = common::MakePanelImage(this, 224, 57);
    StaticText1 = common::MakeCounter(this, 112);
    StaticText2 = common::MakeCounter(this, 174);
    StaticText3 = common::MakeCounter(this, 236);

    // Only the top is set here; the left edge needs the maximised width and is set in
    // PlaceSidePanel.
    for (const DirectionButtonEntry& entry : kDirectionButtons) {
        auto* button = new cl::TSpeedButton(this);
        button->SetBounds(0, entry.top, 25, 25);
        common::LoadBuiltInPicture(button->Glyph(), entry.glyph);
        button->GlyphChanged();
        button->Hide();
        this->*entry.button = button;
    }
    Image1 = common::MakePanelImage(this, 319, 35);
    Image1->SetTransparent(true);

    // ExitReached later rewrites this caption with the new level's number.
    TimeText = NewLabel(this, "Time on 1 level", 392, 121, 16);
    TimeBox = NewLabel(this, "0 m 00 s", 410, 121, 16);
    HealthText = new cl::TLabel(this);
    HealthText->SetCaption("Health");
    HealthText->SetTop(436);
    HealthText->Hide();
    PaintBox4 = new cl::TPaintBox(this);
    PaintBox4->SetBounds(0, 436, 77, 17);
    ScoreText = NewLabel(this, "Score", 462, 121, 29);
    ScoreBox = NewLabel(this, "0", 494, 121, 29);
    common::UseBigFont(ScoreText);
    common::UseBigFont(ScoreBox);

    // Edit1 holds the focus and receives the key presses for Edit1KeyDown while staying off
    // screen.
    Edit1 = new cl::TEdit(this);
    Edit1->SetMaxLength(20);
    Edit1->SetTop(KeySinkTop);
    Edit1->Hide();
}

void TForm5::CreateGameOverControls() { common::MakeGameOverControls(this, Label6, Memo1, CloseButton); }

void TForm5::WireEvents() {
    common::WireGameEvents(*this);
    PaintBox4->OnPaint = [this](cl::TObject* s) { PaintBox4Paint(s); };
    for (const DirectionButtonEntry& entry : kDirectionButtons)
        (this->*entry.button)->OnClick = [this, entry](cl::TObject*) { DirectionClick(entry.dx, entry.dy); };
    Edit1->OnKeyDown = [this](cl::TObject* s, uint16_t& key, cl::TShiftState sh) { Edit1KeyDown(s, key, sh); };
}

// ---- start-up ---------------------------------------------------------------

void TForm5::FormCreate(cl::TObject*) {
    common::StartGameOrHalt();
    // Lets FormShow's set-up run on the first show only.
    Game.FirstShow = true;
    LoadPictures();
}

void TForm5::LoadPictures() {
    for (size_t i = 0; i < Pictures.size(); ++i) LoadIfAvailable(Pictures[i], assets::wimbrel::CellPictures[i]);
    const std::pair<cl::TImage*, const char*> sidePictures[] = {{Image1, assets::wimbrel::HappyFace},
                                                                {Image2, assets::wimbrel::Money},
                                                                {Image3, assets::wimbrel::Bear},
                                                                {Image4, assets::wimbrel::Door}};
    for (const auto& [image, name] : sidePictures) LoadIfAvailable(image->Picture(), name);
}

void TForm5::FormShow(cl::TObject*) {
    // Any later show returns here and leaves the game as it is.
    if (!Game.FirstShow) return;
    Game.FirstShow = false;
    // Edit1 is shown first because an edit has to be visible to take the focus.
    Edit1->Show();
    Edit1->SetFocus();
    // Maximising first gives PlaceSidePanel, LayOutMazeView and the Edit1 position the final Width
    // and ClientHeight.
    SetWindowState(cl::wsMaximized);
    Game.PlayerName = common::ReadPlayerName(common::SuiteFolder());

    Game.Score = 0;
    Game.Health = FullHealth;
    FinishButton->Show();
    ShowScore();
    ShowPlayControls(true);
    Label6->Hide();
    Game.TimerPaused = false;
    Label1->SetCaption(MapHint);
    PlaceSidePanel();

    Game.MazeSize = MazeSizeOfLevel(1);
    LayOutMazeView();
    // For example, a client height of 900 leaves Edit1 at 1600, while one of 1800 puts it at 1800,
    // just below the visible area.
    Edit1->SetTop(std::max(KeySinkTop, ClientHeight()));
    Game.HeroX = Game.HeroY = 2;
    GenerateMaze(Game, HiddenMode(), PaintBox1->Width(), PaintBox1->Height());
    PaintBox1->Repaint();
    PaintBox4->Repaint();
}

void TForm5::PlaceSidePanel() {
    // Each control's left edge is Width() minus its number: on a 1280-pixel-wide form Label1 sits
    // at 1146 and FinishButton at 1226.
    const std::pair<cl::TControl*, int> places[] = {
        {Label1, 134},     {Image2, 134},     {Image3, 134},     {Image4, 134},     {Rules, 134}, {TimeText, 134},
        {TimeBox, 134},    {HealthText, 134}, {ScoreText, 134},  {ScoreBox, 134},   {Image1, 91}, {PaintBox4, 86},
        {StaticText1, 70}, {StaticText2, 70}, {StaticText3, 70}, {FinishButton, 54}};
    for (const auto& [control, fromRight] : places) control->SetLeft(Width() - fromRight);
    for (const DirectionButtonEntry& entry : kDirectionButtons)
        (this->*entry.button)->SetLeft(Width() - entry.fromRight);
}

void TForm5::LayOutMazeView() {
    const ViewBounds bounds = LayOutView(Width(), ClientHeight(), Game.MazeSize);
    PaintBox1->SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
}

void TForm5::ShowPlayControls(bool shown) {
    // Label6 and Memo1 are not in the list; the game-over code shows them.
    cl::TControl* const controls[] = {PaintBox1,   PaintBox4, ScoreText, ScoreBox,    Image1,
                                      Image2,      Image3,    Image4,    StaticText1, StaticText2,
                                      StaticText3, TimeText,  TimeBox,   HealthText,  Label1};
    for (cl::TControl* control : controls) control->SetVisible(shown);
    for (const DirectionButtonEntry& entry : kDirectionButtons) (this->*entry.button)->SetVisible(shown);
}

void TForm5::ShowScore() { ScoreBox->SetCaption(cl::IntToStr(Game.Score)); }

void TForm5::ShowCounters() {
    StaticText1->SetCaption(cl::IntToStr(Game.ItemsPicked));
    StaticText2->SetCaption(cl::IntToStr(Game.AnimalsBeaten));
    StaticText3->SetCaption(cl::IntToStr(Game.DoorsOpened));
}

// ---- the view -----------------------------------------------------------------

void TForm5::PaintBox1Paint(cl::TObject*) {
    ClearAnimalMeetings(Game);
    cl::TCanvas& canvas = *PaintBox1->Canvas();
    if (Game.MazeVisible) {
        // The view scrolls by the whole cells that fit in PaintBox1.
        ScrollView(Game, PaintBox1->Width() / CellPixels, PaintBox1->Height() / CellPixels);
        DrawMazeView(canvas, Game, Pictures);
    } else {
        DrawMazeMap(canvas, Game, PaintBox1->Width(), PaintBox1->Height());
    }
}

void TForm5::PaintBox4Paint(cl::TObject*) {
    // With the map shown, the health bar is left unpainted.
    if (Game.MazeVisible) DrawHealthBar(*PaintBox4->Canvas(), Game.Health);
}

// ---- moving the hero ------------------------------------------------------------

void TForm5::PaintBox1MouseDown(cl::TObject*, cl::TMouseButton, cl::TShiftState, int x, int y) {
    // The press is remembered so MouseUp can tell whether the release stays on the same cell.
    Game.PressX = x;
    Game.PressY = y;
}

void TForm5::PaintBox1MouseUp(cl::TObject*, cl::TMouseButton, cl::TShiftState, int x, int y) {
    if (Game.GameEnded) return;
    const int column = x / CellPixels, row = y / CellPixels;
    // A drag that ends in another cell, or any click while the map is shown, moves nothing and
    // only lifts the pause.
    if (column != Game.PressX / CellPixels || row != Game.PressY / CellPixels || !Game.MazeVisible) {
        Game.TimerPaused = false;
        return;
    }
    const ClickTarget target = TargetOfClick(Game, ReachFromHero(Game), column, row);
    if (target.kind != ClickKind::Nothing) {
        // The pause keeps ClockTick from moving animals during the walk and the encounter's
        // dialogs.
        Game.TimerPaused = true;
        SearchPath(Game, target.x, target.y);
        Walk(target.kind);
        if (Game.PathFound) {
            switch (target.kind) {
                case ClickKind::Exit: ExitReached(); break;
                case ClickKind::Door: DoorApproached(target.x, target.y); break;
                case ClickKind::Item: ItemReached(); break;
                case ClickKind::Animal: AnimalApproached(target.x, target.y); break;
                default: break;
            }
        }
        // An ended game keeps its game-over window: nothing is repainted and the timer stays
        // paused.
        if (Game.GameEnded) return;
    }
    ShowScore();
    RevealAroundHero(Game);
    PaintBox1->Repaint();
    Game.TimerPaused = false;
}

void TForm5::Walk(ClickKind kind) {
    const int last = LastStep(Game, kind);
    // The walk starts at index 2 and moves one cell per step, sleeping StepTime(kind) before each
    // step and repainting after it.
    for (int i = 2; i <= last; ++i) {
        cl::Sleep(StepTime(kind));
        Game.HeroX = Game.WalkPath[i].x;
        Game.HeroY = Game.WalkPath[i].y;
        RevealAroundHero(Game);
        PaintBox1->Repaint();
    }
}

void TForm5::DirectionClick(int dx, int dy) {
    if (Game.GameEnded) return;
    // For example, the hero at (10, 5) with the view at (8, 3) and dx 1, dy 0 gives a press on
    // column 3, row 2; press and release use the same point, so MouseUp's same-cell test passes.
    Game.PressX = (Game.HeroX - Game.ViewLeft + dx) * CellPixels;
    Game.PressY = (Game.HeroY - Game.ViewTop + dy) * CellPixels;
    PaintBox1MouseUp(PaintBox1, cl::mbLeft, 0, Game.PressX, Game.PressY);
}

void TForm5::Edit1KeyDown(cl::TObject*, uint16_t& key, cl::TShiftState) {
    if (Game.GameEnded) return;
    if (key == cl::VK_CONTROL) {
        // The map and the pause go together, however the pause was left.
        Game.MazeVisible = !Game.MazeVisible;
        Game.TimerPaused = !Game.MazeVisible;
        Label1->SetCaption(Game.MazeVisible ? MapHint : ContinueHint);
        PaintBox1->Repaint();
    }
    // While the map is shown the arrow keys do nothing; Ctrl still switches back.
    if (!Game.MazeVisible) return;
    for (const ArrowKey& arrow : kArrowKeys)
        if (key == arrow.key) DirectionClick(arrow.dx, arrow.dy);
}

void TForm5::Timer1Timer(cl::TObject*) {
    if (!Game.GameEnded) ClockTick();
}

// ---- buttons --------------------------------------------------------------------

void TForm5::FinishButtonClick(cl::TObject*) {
    if (Game.GameEnded) return;
    if (!common::ConfirmExit()) return;
    // The button is disabled before the game over so it cannot start a second confirmation.
    FinishButton->SetEnabled(false);
    ShowGameOver();
}

void TForm5::RulesClick(cl::TObject*) { DefBox->ShowModal(); }

void TForm5::CloseButtonClick(cl::TObject*) {
    for (cl::TBitmap& picture : Pictures) picture.Clear();
    Close();
}

// ---- the program ----------------------------------------------------------------

void MainBlock() {
    cl::Application->Initialize();
    cl::Application->Title = "Tumbul on the maze";
    // Form5 is created before DefBox, the rules box that RulesClick shows modally.
    cl::Application->CreateForm(Form5);
    cl::Application->CreateForm(DefBox);
    cl::Application->Run();
}

}  // namespace wimbrel
