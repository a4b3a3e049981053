/*
 * Runs the three-in-line game's main form. It builds its controls in code, and on its first show
 * it prepares the level shapes and order, the player name, the first level and the background,
 * then draws the board. The rule functions get the shared TrevastState together with the form as
 * GameHost and call back through it to redraw, update the panel, ask and confirm. Drawing goes
 * through the BoardDrawing functions into Pictures.BoardBitmap, and ShowBoard copies that onto
 * PaintBox1. Each time the background changes, the order is: place Image5, load the picture,
 * rebuild the level bitmaps, then redraw, because the board bitmap is cut from Image5's pixels.
 * Once GameOver is set, the drawing calls do nothing.
 */
#include "MainUnit.h"

#include <algorithm>
#include <utility>

#include "AssetNames.h"
#include "BuiltInPictures.h"
#include "GameForm.h"
#include "LevelProgress.h"
#include "Moves.h"
#include "Questions.h"
#include "Rules.h"
#include "SuiteProtocol.h"
#include "SuiteServices.h"
#include "TrainerRun.h"

namespace trevast {

// Set by CreateForm in MainBlock.
TForm5* Form5 = nullptr;
// The form keeps a reference to this object rather than a copy, so the form and the rules share
// one state.
TrevastState Game;

namespace {

namespace pictures = assets::trevast;

const cl::String ConfirmCaption = "Confirm";
const cl::String WarningCaption = "Warning";
const cl::String StatisticsCaption = "Level statistics";
// Only the first level uses this name; later backgrounds come from pictures::Backgrounds through
// ShowNewBackground.
const cl::String FirstBackground = "Level0.jpg";

// The strip this leaves on the right is where the side panel sits, 54 to 134 pixels from the right
// edge.
constexpr int BackgroundMargin = 150;  // the background leaves this much of the right edge
// A 600-pixel-wide board gives a 200-pixel-high banner.
constexpr int BannerAspect = 3;        // width : height

// Pictures are looked up under the program's own folder, not the suite folder.
cl::String ImagePath(const cl::String& name) { return common::OwnFolder() + "Images\\" + name; }

// A picture from the Images folder when it is there; one that cannot be
// decoded counts as missing and the picture keeps what it held.
template <class Picture>
bool LoadIfAvailable(Picture& picture, const cl::String& name) {
    return common::LoadPictureIfAvailable(picture, ImagePath(name));
}

// Transparent, so the background picture shows behind the panel's text.
cl::TLabel* NewLabel(TForm5* form, const cl::String& caption, int top, int width, int height) {
    cl::TLabel* label = common::MakePanelLabel(form, caption, top, width, height);
    label->SetTransparent(true);
    return label;
}

// Side images come from built-in pictures, not from the Images folder, so they show even when
// files are missing.
cl::TImage* NewSideImage(TForm5* form, int top, const char* builtIn) {
    cl::TImage* image = common::MakePanelImage(form, top, 57);
    common::LoadBuiltInPicture(image->Picture().Bitmap(), builtIn);
    image->Picture().Assign(image->Picture().Bitmap());
    return image;
}

// The pictures of a piece set in the order of PiecePicture.
std::array<const char*, PiecePictureCount> PieceFiles(const pictures::PieceSet& set) {
    // LoadLevelPictures stores file i into PieceBitmaps[i], and kKindPicture indexes that array by
    // PiecePicture. This order must therefore match the enum.
    return {set.regularBomb, set.nuclearBomb, set.colourBombOverlay, set.unknownSign, set.timePiece};
}

}  // namespace

// Image5 is created before the board and the panel; Image1, the banner, is created hidden and
// stays hidden until ShowBanner.
TForm5::TForm5(TrevastState& game) : game_(game) {
    SetCaption("Three in line");
    SetBorderStyle(cl::bsNone);
    SetBorderIcons(cl::biSystemMenu | cl::biMinimize);
    Font().SetStyle(cl::fsBold);

    Image5 = new cl::TImage(this);
    Image5->SetStretch(true);
    PaintBox1 = new cl::TPaintBox(this);
    CreateSidePanel();
    Image1 = new cl::TImage(this);
    Image1->SetStretch(true);
    Image1->SetTransparent(true);
    Image1->Hide();
    CreateGameOverControls();
    WireEvents();
}

// Only the tops are fixed here; PlaceSidePanel sets the lefts later from the form's width.
void TForm5::CreateSidePanel() {
    Rules = common::MakeRulesButton(this, 4);
    FinishButton = common::MakeFinishButton(this, 4);

    Label4 = NewLabel(this, "Level 1", 40, 129, 33);
    common::UseBigFont(Label4);
    Label5 = NewLabel(this, "Levels complete: 0", 72, 129, 16);
    Label5->Font().SetName("Arial");
    Label5->Font().SetHeight(12);
    Label5->Font().SetStyle(cl::fsBold);

    Image2 = NewSideImage(this, 106, builtin::TilesLeftPicture);
    Image4 = NewSideImage(this, 178, builtin::AnswersPicture);
    Image3 = NewSideImage(this, 258, builtin::BombStockPicture);
    StaticText1 = common::MakeCounter(this, 120);
    StaticText3 = common::MakeCounter(this, 192);
    StaticText2 = common::MakeCounter(this, 272);

    Label1 = NewLabel(this, "Buy more bomb", 320, 129, 16);
    Label1->Font().SetColor(cl::clBlue);
    Label1->Font().SetStyle(cl::fsBold | cl::fsUnderline);
    Label1->SetCursor(cl::crHandPoint);
    // The funds label starts at zero; ShowCounts replaces the text during play.
    Label2 = NewLabel(this, FundsText(0), 336, 97, 33);
    Label2->SetWordWrap(true);

    TimeText = NewLabel(this, "Time on this level", 376, 129, 16);
    TimeBox = NewLabel(this, "0 m 00 s", 408, 129, 16);
    ScoreText = NewLabel(this, "Score", 464, 129, 29);
    ScoreBox = NewLabel(this, "0", 496, 129, 29);
    common::UseBigFont(ScoreText);
    common::UseBigFont(ScoreBox);
    // The level, time and score labels stay hidden until FormShow calls ShowPlayControls(true).
    for (cl::TControl* control : {static_cast<cl::TControl*>(Label4), static_cast<cl::TControl*>(Label5),
                                  static_cast<cl::TControl*>(TimeText), static_cast<cl::TControl*>(TimeBox),
                                  static_cast<cl::TControl*>(ScoreText), static_cast<cl::TControl*>(ScoreBox)})
        control->Hide();
}

void TForm5::CreateGameOverControls() {
    common::MakeGameOverControls(this, Label6, Memo1, CloseButton);
    // The face of the maze game's "GAME OVER", centred in the small window.
    Label6->SetAlignment(cl::taCenter);
}

void TForm5::WireEvents() {
    common::WireGameEvents(*this);
    // The funds link and the bomb image are wired here, on top of whatever WireGameEvents
    // attaches.
    Label1->OnClick = [this](cl::TObject* s) { Label1Click(s); };
    Image3->OnClick = [this](cl::TObject* s) { Image3Click(s); };
}

// ---- start-up -------------------------------------------------------------------

void TForm5::FormCreate(cl::TObject*) {
    // FirstShow is set here so that FormShow's setup runs on the first show only.
    common::StartGameOrHalt();
    game_.FirstShow = true;
    game_.AskedThisMove = false;
    game_.GameOver = false;
}

void TForm5::FormShow(cl::TObject*) {
    // Later shows return here, so restoring or reshowing the window never restarts the game.
    if (!game_.FirstShow) return;
    BuildLevelShapes(game_.LevelShapes);
    FillLevelOrder(game_);
    game_.FirstShow = false;
    game_.CellSelected = false;
    SetWindowState(cl::wsMaximized);
    game_.PlayerName = common::ReadPlayerName(common::SuiteFolder());

    game_.Score = 0;
    ShowScore(game_.Score);
    ShowPlayControls(true);
    game_.TimerPaused = false;
    Label6->Hide();
    // Both use the form's size, so they follow SetWindowState.
    PlaceSidePanel();
    PlaceBackground();

    // This order matters. StartFirstLevel comes first, then the background loads into Image5.
    // MakeLevelBitmaps then cuts the board's part out of Image5 at PaintBox1's bounds. RedrawBoard
    // comes last, since it returns while BoardBitmap is still empty.
    StartFirstLevel(game_, *this);
    LoadBackground(FirstBackground);
    Image5->Repaint();
    MakeLevelBitmaps();
    RedrawBoard(false);
}

void TForm5::PlaceSidePanel() {
    const std::pair<cl::TControl*, int> places[] = {
        {Image2, 134},   {Image3, 134},      {Image4, 134},     {Label1, 134},     {Rules, 134},
        {TimeText, 134}, {TimeBox, 134},     {Label4, 134},     {Label5, 134},     {ScoreText, 134},
        {ScoreBox, 134}, {FinishButton, 54}, {StaticText1, 70}, {StaticText2, 70}, {StaticText3, 70}};
    // For a 1280-pixel-wide form, the 134-pixel controls sit at left 1146 and the counters at
    // 1210.
    for (const auto& [control, fromRight] : places) control->SetLeft(Width() - fromRight);
    // Centres the funds under the link: Label1 at 1146 and 129 wide with Label2 97 wide gives (129
    // - 97) / 2 + 1146 = 1162.
    Label2->SetLeft((Label1->Width() - Label2->Width()) / 2 + Label1->Left());
}

void TForm5::PlaceBackground() {
    // The background starts at (0, 0), so its pixel coordinates equal the form's, which
    // MakeLevelBitmaps relies on.
    Image5->SetBounds(0, 0, Width() - BackgroundMargin, Height());
    Image5->SendToBack();
}

// Label1, Label2 and Rules are not in this list and keep their visibility.
void TForm5::ShowPlayControls(bool shown) {
    cl::TControl* const controls[] = {FinishButton, Image2, Image3,    Image4,   StaticText1, StaticText2, StaticText3,
                                      Label4,       Label5, ScoreText, ScoreBox, TimeText,    TimeBox};
    for (cl::TControl* control : controls) control->SetVisible(shown);
}

// ---- the level's pictures ----------------------------------------------------------

void TForm5::LayOutLevel() {
    // CellSize must be stored before LoadLevelPictures, which picks the piece set by it, and
    // before PrepareScaledTile, which scales the tile to it.
    const BoardGeometry g = LayOutBoard(Width(), ClientHeight(), game_.BoardSize);
    game_.CellSize = g.cellSize;
    PaintBox1->SetBounds(g.left, g.top, g.side, g.side);
    LoadLevelPictures();
    PrepareScaledTile(Pictures, game_.CellSize);
}

void TForm5::LoadLevelPictures() {
    LoadIfAvailable(Pictures.TileBitmap, pictures::Tile.name);
    // Cells smaller than SmallSetBelowCellSize use the small piece set.
    const pictures::PieceSet& set =
        game_.CellSize < pictures::SmallSetBelowCellSize ? pictures::SmallSet : pictures::LargeSet;
    const auto pieceFiles = PieceFiles(set);
    // A file that is missing or cannot be decoded leaves the earlier level's picture in that slot.
    for (int i = 0; i < PiecePictureCount; ++i) LoadIfAvailable(Pictures.PieceBitmaps[i], pieceFiles[i]);
    for (int i = 0; i < ColourCount; ++i) LoadIfAvailable(Pictures.ColourBitmaps[i], set.colours[i]);
    // Transparent pieces let the tile or level picture show around their shapes.
    for (cl::TBitmap& picture : Pictures.PieceBitmaps) picture.Transparent = true;
    for (cl::TBitmap& picture : Pictures.ColourBitmaps) picture.Transparent = true;
}

void TForm5::LoadBackground(const cl::String& fileName) {
    const cl::String path = ImagePath(fileName);
    // A missing file returns before anything changes, so the previous background stays. A file
    // that fails to decode has already emptied Image5, and MakeLevelBitmaps then uses the form's
    // colour alone.
    if (!common::FileAvailable(path)) return;
    Image5->Picture().Assign(cl::TBitmap());
    cl::TPicture decoded;
    try {
        decoded.LoadFromFile(path);
    } catch (const cl::EInvalidGraphic&) {
        return;
    }
    // Stretched once to the image's size: Image5 shows it as it is, and the
    // background under the board is cut from the same pixels.
    cl::TBitmap stretched;
    // Stretched to Image5's own size, so PaintBox1's Left and Top index straight into these
    // pixels.
    stretched.SetSize(Image5->Width(), Image5->Height());
    stretched.Canvas().StretchDraw(cl::Rect(0, 0, Image5->Width(), Image5->Height()), decoded.Bitmap());
    Image5->Picture().Assign(stretched);
}

void TForm5::MakeLevelBitmaps() {
    const int width = PaintBox1->Width(), height = PaintBox1->Height();
    // Filling with the form's colour first gives any part of the board that lies past the
    // background that colour.
    Pictures.PictureBitmap.Clear();
    Pictures.PictureBitmap.SetSize(width, height);
    cl::TCanvas& canvas = Pictures.PictureBitmap.Canvas();
    canvas.Brush.Color = Color();
    canvas.Brush.Style = cl::bsSolid;
    canvas.FillRect(cl::Rect(0, 0, width, height));
    cl::TBitmap& background = Image5->Picture().Bitmap();
    if (!background.Empty()) {
        // The part of the background that lies under the board; the board
        // may reach past the background's right edge.
        const int left = PaintBox1->Left(), top = PaintBox1->Top();
        // For example, a board at left 100 that is 600 wide, over a 650-pixel background, copies
        // columns 100..650, a 550-pixel strip; the remaining 50 columns keep the form's colour.
        const int right = std::min(left + width, background.Width());
        const int bottom = std::min(top + height, background.Height());
        if (right > left && bottom > top) {
            canvas.CopyRect(cl::Rect(0, 0, right - left, bottom - top), background.Canvas(),
                            cl::Rect(left, top, right, bottom));
        }
    }
    // A fresh, board-sized bitmap; RedrawBoard fills it.
    Pictures.BoardBitmap.Clear();
    Pictures.BoardBitmap.SetSize(width, height);
}

void TForm5::ShowBanner(const char* fileName) {
    LoadIfAvailable(Image1->Picture(), fileName);
    // With a 600-pixel board, the banner is 200 high and starts (300 - 200) / 2 = 50 pixels below
    // the board's top, centred in the upper half.
    const int width = PaintBox1->Width(), height = width / BannerAspect;
    Image1->SetBounds(PaintBox1->Left(), (PaintBox1->Height() / 2 - height) / 2 + PaintBox1->Top(), width, height);
    Image1->Show();
    Image1->BringToFront();
}

// ---- GameHost ---------------------------------------------------------------------

void TForm5::RedrawBoard(bool skipFalling) {
    // After game over the board is hidden and moved away, so drawing stops here.
    if (game_.GameOver) return;
    trevast::RedrawBoard(game_, Pictures, skipFalling);
    ShowBoard();
}

void TForm5::RedrawCells(int x1, int y1, int x2, int y2) {
    if (game_.GameOver) return;
    trevast::RedrawCells(game_, Pictures, x1, y1, x2, y2);
    ShowBoard();
}

void TForm5::DrawPieceAt(int32_t code, int px, int py) {
    if (!game_.GameOver) trevast::DrawPieceAt(game_, Pictures, code, px, py);
}

// Paints at once by calling the paint handler directly, copying BoardBitmap onto the paint box.
void TForm5::ShowBoard() { PaintBox1Paint(PaintBox1); }

void TForm5::AskQuestion(int x, int y) { trevast::AskQuestion(game_, *this, x, y); }

void TForm5::ShowScore(int32_t score) { ScoreBox->SetCaption(cl::IntToStr(score)); }

void TForm5::ShowCounts(const PanelCounts& counts) {
    Label2->SetCaption(FundsText(counts.Funds));
    StaticText1->SetCaption(cl::IntToStr(counts.TilesLeft));
    StaticText2->SetCaption(cl::IntToStr(counts.BombsInStock));
    StaticText3->SetCaption(cl::IntToStr(counts.CorrectAnswers));
}

void TForm5::ShowTime(const cl::String& text) { TimeBox->SetCaption(text); }

bool TForm5::Confirm(const cl::String& text) {
    return cl::Application->MessageBox(text, ConfirmCaption, cl::MB_YESNO | cl::MB_ICONQUESTION) == cl::IDYES;
}

void TForm5::Warn(const cl::String& text) {
    cl::Application->MessageBox(text, WarningCaption, cl::MB_OK | cl::MB_ICONWARNING);
}

void TForm5::MinimizeApplication() { cl::Application->Minimize(); }

void TForm5::RestoreApplication() {
    cl::Application->Restore();
    Repaint();
}

bool TForm5::RunTrainer(const cl::String& program, const cl::String& arguments) {
    return common::RunTrainer(program, arguments);
}

void TForm5::ShowLevelLabels(int32_t levelNumber, int32_t levelsComplete) {
    Label4->SetCaption("Level " + cl::IntToStr(levelNumber));
    Label5->SetCaption("Levels complete: " + cl::IntToStr(levelsComplete));
}

void TForm5::ShowLevelEnd(const cl::String& statistics) {
    ShowBanner(pictures::LevelBanner.name);
    cl::Application->MessageBox(statistics, StatisticsCaption, cl::MB_OK);
    Image1->Hide();
    // The cleared picture is rebuilt by MakeLevelBitmaps when ShowNewBackground runs. Until then,
    // RedrawBoard lays no picture and CopyPicture does nothing.
    Pictures.PictureBitmap.Clear();
}

// Same order as the first show: place, load, repaint, rebuild the bitmaps, redraw.
void TForm5::ShowNewBackground(int k) {
    PlaceBackground();
    LoadBackground(pictures::Backgrounds[k]);
    Image5->Repaint();
    MakeLevelBitmaps();
    RedrawBoard(false);
}

// ---- events ---------------------------------------------------------------------------

void TForm5::PaintBox1Paint(cl::TObject*) {
    // Nothing is painted before the first MakeLevelBitmaps or after game over.
    if (game_.GameOver || Pictures.BoardBitmap.Empty()) return;
    PaintBox1->Canvas()->Draw(0, 0, Pictures.BoardBitmap);
}

// The press passes no position; only the release passes the pixel where the mouse went up.
void TForm5::PaintBox1MouseDown(cl::TObject*, cl::TMouseButton, cl::TShiftState, int, int) { PressOnBoard(game_); }

void TForm5::PaintBox1MouseUp(cl::TObject*, cl::TMouseButton, cl::TShiftState, int x, int y) {
    ReleaseOnBoard(game_, *this, x, y);
}

void TForm5::Timer1Timer(cl::TObject*) { ClockTick(game_, *this); }

void TForm5::Label1Click(cl::TObject*) { BuyBomb(game_, *this); }

void TForm5::Image3Click(cl::TObject*) { UseBomb(game_, *this); }

void TForm5::RulesClick(cl::TObject*) {
    if (game_.GameOver) return;
    // TimerPaused is set while the rules box is open and cleared once it closes.
    game_.TimerPaused = true;
    DefBox->ShowModal();
    game_.TimerPaused = false;
}

void TForm5::FinishButtonClick(cl::TObject*) {
    if (game_.GameOver) return;
    // The game ends only when the player confirms.
    if (!common::ConfirmExit()) return;
    EndGame(game_, *this);
}

void TForm5::CloseButtonClick(cl::TObject*) {
    // Releases the loaded pictures before closing the game-over window.
    Pictures.TileBitmap.Clear();
    for (cl::TBitmap& picture : Pictures.PieceBitmaps) picture.Clear();
    for (cl::TBitmap& picture : Pictures.ColourBitmaps) picture.Clear();
    Close();
}

// ---- the program ----------------------------------------------------------------

void MainBlock() {
    cl::Application->Initialize();
    cl::Application->Title = "Three in line";
    // Form5 is created first, so it becomes the application's main form; the rules box follows.
    cl::Application->CreateForm(Form5, Game);
    cl::Application->CreateForm(DefBox);
    cl::Application->Run();
}

}  // namespace trevast
