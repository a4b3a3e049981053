// The board's drawing read back from the bitmaps: small pictures of plain
// colours on a small board, and the program with the staged pictures and
// with broken ones.
#include <gtest/gtest.h>

#include <ostream>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "BoardDrawing.h"
#include "LevelProgress.h"
#include "TrevastFixture.h"

using namespace trevast;

namespace {

constexpr cl::TColor kKey = 0xFF00FF;  // the pieces' transparent colour
constexpr cl::TColor kRed = 0x0000FF;  // TColor is 0x00BBGGRR
constexpr cl::TColor kTile = 0x808080;

// Blue byte 0x30, green y, red x: each pixel of the 180-pixel picture has its own colour, so a
// board pixel tells which picture pixel shows through.
cl::TColor PictureColour(int x, int y) { return static_cast<cl::TColor>(0x300000 | (y << 8) | x); }

// Sizes the bitmap and fills all of it with one colour.
void Fill(cl::TBitmap& bitmap, int width, int height, cl::TColor colour) {
    bitmap.SetSize(width, height);
    bitmap.Canvas().Brush.Color = colour;
    bitmap.Canvas().FillRect(cl::Rect(0, 0, width, height));
}

class Drawing : public ::testing::Test {
protected:
    // A 9-cell board of 20-pixel cells fits the 180-pixel board bitmap; the colour-1 piece is 10
    // by 10 red with key corners at (0, 0) and (9, 9), and the 16-pixel tile stays 16 at cell size
    // 20, since (20 - 4) * 100 div 16 = 100 percent.
    void SetUp() override {
        BuildLevelShapes(s.LevelShapes);
        UseLevel(0);
        Fill(p.TileBitmap, 16, 16, kTile);
        Fill(p.ColourBitmaps[0], 10, 10, kRed);
        p.ColourBitmaps[0].Canvas().SetPixel(0, 0, kKey);
        p.ColourBitmaps[0].Canvas().SetPixel(9, 9, kKey);
        p.ColourBitmaps[0].Transparent = true;
        p.PictureBitmap.SetSize(180, 180);
        for (int x = 0; x < 180; ++x)
            for (int y = 0; y < 180; ++y) p.PictureBitmap.Canvas().SetPixel(x, y, PictureColour(x, y));
        p.BoardBitmap.SetSize(180, 180);
        PrepareScaledTile(p, s.CellSize);
    }
    // Every shape cell gets 101, background with a colour-1 piece, and every other cell 0.
    void UseLevel(int level) {
        s.CurrentLevel = level;
        s.BoardSize = BoardSizeOfLevel(level);
        s.CellSize = 20;
        for (int x = 1; x <= s.BoardSize; ++x)
            for (int y = 1; y <= s.BoardSize; ++y) s.Board[x][y] = InShape(s, x, y) ? 101 : 0;
    }
    cl::TColor At(int x, int y) { return p.BoardBitmap.Canvas().Pixel(x, y); }

    TrevastState s;
    BoardPictures p;
};

TEST_F(Drawing, TheSelectionFrameIsBlackAndThreePixelsWide) {
    RedrawBoard(s, p, false);
    s.SelectedCell = {2, 2};
    s.CellSelected = true;
    RedrawBoard(s, p, false);
    // Cell (2, 2) spans pixels 20..39; its tile 22..37.
    EXPECT_EQ(At(18, 30), PictureColour(18, 30));
    // The frame runs from one pixel outside the cell edge to one inside it, three wide, and the
    // tile starts at 22.
    for (int x : {19, 20, 21, 38, 39, 40}) EXPECT_EQ(At(x, 30), cl::clBlack) << x;
    for (int y : {19, 20, 21, 38, 39, 40}) EXPECT_EQ(At(30, y), cl::clBlack) << y;
    EXPECT_EQ(At(22, 30), kTile);
    EXPECT_EQ(At(41, 30), PictureColour(41, 30));
    // Deselected, the frame goes with the next full redraw.
    s.CellSelected = false;
    RedrawBoard(s, p, false);
    EXPECT_EQ(At(20, 30), PictureColour(20, 30));
}

TEST_F(Drawing, AClearedCellShowsThePictureUnderIt) {
    s.Board[3][3] = 1;  // its background is gone
    RedrawBoard(s, p, false);
    // Cell (3, 3) spans 40..59 and its piece 45..54; the picture shows wherever neither covers.
    EXPECT_EQ(At(42, 42), PictureColour(42, 42));
    EXPECT_EQ(At(57, 43), PictureColour(57, 43));
    EXPECT_EQ(At(50, 50), kRed);                   // the piece over it, at (20 - 10) div 2
    EXPECT_EQ(At(45, 45), PictureColour(45, 45));  // the piece's key colour left out
    // Pixel 62 is in the tile of cell (4, 3), which spans 60..79 with its tile from 62.
    EXPECT_EQ(At(62, 50), kTile);
}

TEST_F(Drawing, ACellOutsideTheShapeNeverShowsAPiece) {
    UseLevel(1);
    // On level 1's plus, (1, 1) and (2, 1) lie outside the shape, so the whole 40 by 20 strip
    // shows the picture even with pieces stored there.
    s.Board[1][1] = 1;  // a hidden piece
    s.Board[2][1] = 101;
    RedrawBoard(s, p, false);
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 20; ++y) ASSERT_EQ(At(x, y), PictureColour(x, y)) << x << "," << y;
    // The partial redraw of the same two cells keeps them hidden.
    RedrawCells(s, p, 1, 1, 2, 1);
    EXPECT_EQ(At(15, 10), PictureColour(15, 10));
}

// Without the colour-1 picture the other pieces still sit in their cells'
// middle, not half a cell down and to the right.
TEST_F(Drawing, WithoutTheFirstColourThePiecesStayInTheMiddle) {
    // Colour 2 gets the picture and colour 1 none, so the centring cannot rely on the first
    // colour's size.
    p.ColourBitmaps[1] = p.ColourBitmaps[0];
    p.ColourBitmaps[0].Clear();
    s.Board[3][3] = 102;  // cell pixels 40..59, the piece at (20 - 10) div 2
    RedrawBoard(s, p, false);
    EXPECT_EQ(At(46, 46), kRed);
    EXPECT_EQ(At(53, 53), kRed);
    // 56 is past the piece's 45..54 and still inside the tile.
    EXPECT_EQ(At(56, 56), kTile);
}

TEST_F(Drawing, FallingCellsAreLeftOutWhenAsked) {
    // With the flag, a cell with a fall depth is left out and shows only its tile; without it, its
    // piece is drawn.
    s.FallDepth[4][4] = 1;
    RedrawBoard(s, p, true);
    EXPECT_EQ(At(70, 70), kTile);
    RedrawBoard(s, p, false);
    EXPECT_EQ(At(70, 70), kRed);
}

TEST_F(Drawing, APartialRedrawWipesAroundBothCells) {
    p.BoardBitmap.Canvas().Brush.Color = cl::clBlack;
    // A black board shows just what the partial redraw touched.
    p.BoardBitmap.Canvas().FillRect(cl::Rect(0, 0, 180, 180));
    RedrawCells(s, p, 2, 2, 3, 2);
    EXPECT_EQ(At(18, 30), PictureColour(18, 30));  // 2 pixels around the cell
    EXPECT_EQ(At(17, 30), cl::clBlack);
    EXPECT_EQ(At(50, 30), kRed);
    EXPECT_EQ(At(30, 50), cl::clBlack);  // cell (2, 3) is not drawn
}

TEST_F(Drawing, PiecesAtAPixelPlaceAreCentredOnTheCellSquare) {
    // Code 1 at (100, 7) sits (20 - 10) div 2 = 5 pixels into the cell square; 4 more steers clear
    // of the key corners.
    DrawPieceAt(s, p, 1, 100, 7);
    EXPECT_EQ(At(100 + 5 + 4, 7 + 5 + 4), kRed);
    DrawPieceAt(s, p, 0, 0, 0);   // an empty code draws nothing
    DrawPieceAt(s, p, 21, 0, 0);  // a missing picture neither
    // (9, 9) keeps the fresh bitmap's white, so neither call drew.
    EXPECT_EQ(At(9, 9), cl::clWhite);
}

struct TileCase {
    int tileSide;
    int cellSize;
    int scaledSide;
};
void PrintTo(const TileCase& c, std::ostream* os) { *os << "tile " << c.tileSide << " at cell " << c.cellSize; }

class TileScale : public ::testing::TestWithParam<TileCase> {};

// The tile at p / 100 of its size, p = (CellSize - 4) * 100 div its height.
TEST_P(TileScale, IsPreparedOnce) {
    // Worked: a 120-pixel tile at cell 85 gives (81 * 100) div 120 = 67 percent, and 120 * 67 /
    // 100 = 80; at cell 4 the percentage is 0 and so is the side.
    BoardPictures p;
    Fill(p.TileBitmap, GetParam().tileSide, GetParam().tileSide, kTile);
    PrepareScaledTile(p, GetParam().cellSize);
    EXPECT_EQ(p.ScaledTile.Width(), GetParam().scaledSide);
    EXPECT_EQ(p.ScaledTile.Height(), GetParam().scaledSide);
}

INSTANTIATE_TEST_SUITE_P(Tiles, TileScale,
                         ::testing::Values(TileCase{120, 85, 80}, TileCase{120, 113, 108}, TileCase{120, 56, 51},
                                           TileCase{16, 20, 16}, TileCase{120, 4, 0}),
                         [](const auto& info) {
                             return "Cell" + std::to_string(info.param.cellSize) + "Tile" +
                                    std::to_string(info.param.tileSide);
                         });

TEST(NoPictures, NothingIsDrawnAndNothingBreaks) {
    // Nothing here loads a picture, so every drawing call works on empty bitmaps.
    TrevastState s;
    BuildLevelShapes(s.LevelShapes);
    s.BoardSize = 9;
    s.CellSize = 30;
    s.Board[1][1] = 100;
    s.Board[2][2] = 45;
    BoardPictures p;
    PrepareScaledTile(p, 30);
    EXPECT_TRUE(p.ScaledTile.Empty());
    RedrawBoard(s, p, false);  // no board bitmap yet
    p.BoardBitmap.SetSize(270, 270);
    RedrawBoard(s, p, false);
    RedrawCells(s, p, 1, 1, 2, 2);
    DrawPieceAt(s, p, 45, 0, 0);
    // A fresh board bitmap is white and stays so when nothing can be drawn.
    EXPECT_EQ(p.BoardBitmap.Canvas().Pixel(40, 40), cl::clWhite);
}

// ---- the program with the staged pictures and with broken ones -------------------

using trevastfixture::TrevastTest;

class ProgramDrawing : public TrevastTest {
protected:
    // A 2000-pixel width leaves the height to decide; cellSize * BoardSize + 2 yields exactly
    // cellSize, which the assertion confirms.
    void SetCellSize(int cellSize) {
        Form5->SetWindowState(cl::wsNormal);
        Form5->SetBounds(0, 0, 2000, cellSize * Game.BoardSize + 2);
        Form5->LayOutLevel();
        ASSERT_EQ(Game.CellSize, cellSize);
    }
    // False when a is empty; otherwise both are converted to RGB32 so a difference in format alone
    // does not count.
    static bool SamePixels(const cl::TBitmap& a, const cl::TBitmap& b) {
        return !a.Empty() && testkit::Picture(a).convertToFormat(QImage::Format_RGB32) ==
                                 testkit::Picture(b).convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(ProgramDrawing, TheSmallSetBelowSixtyPixelsWithTheSmallBombAsOverlay) {
    if (!CopyStagedPictures()) GTEST_SKIP() << "the build staged no pictures";
    StartGame();
    // Below 60 pixels the small set is loaded and the colour bomb overlay is the regular bomb
    // picture; at 60 the large set brings its own overlay.
    SetCellSize(56);
    const BoardPictures& p = Form5->Pictures;
    EXPECT_EQ(p.ColourBitmaps[0].Width(), assets::trevast::SmallSet.pieceSize);
    EXPECT_TRUE(SamePixels(p.PieceBitmaps[ColourBombOverlay], p.PieceBitmaps[RegularBombPicture]));
    EXPECT_TRUE(p.PieceBitmaps[ColourBombOverlay].Transparent);
    SetCellSize(60);
    EXPECT_EQ(p.ColourBitmaps[0].Width(), assets::trevast::LargeSet.pieceSize);
    EXPECT_FALSE(SamePixels(p.PieceBitmaps[ColourBombOverlay], p.PieceBitmaps[RegularBombPicture]));
}

// The background under the board is the stretched level picture itself, so
// a cleared cell continues the picture around the board.
TEST_F(ProgramDrawing, AClearedCellShowsTheStretchedBackgroundUnderIt) {
    if (!CopyStagedPictures()) GTEST_SKIP() << "the build staged no pictures";
    StartGame();
    // % 100 drops the background at (4, 5).
    Game.Board[4][5] %= 100;
    Form5->RedrawBoard(false);
    const QImage board = testkit::Surface(Form5->PaintBox1);
    const QImage background = testkit::Picture(Form5->Image5->Picture().Bitmap());
    ASSERT_FALSE(background.isNull());
    const int cs = Game.CellSize;
    // Three points near the corners of cell (4, 5), which spans 3 * cs to 4 * cs - 1 across and 4
    // * cs to 5 * cs - 1 down.
    for (const auto& [dx, dy] : {std::pair{3, 3}, std::pair{cs - 3, 4}, std::pair{5, cs - 3}}) {
        const int x = 3 * cs + dx, y = 4 * cs + dy;
        // Alpha is forced to full on both sides so only colour counts; the background is read at
        // the paint box's offset in the form.
        EXPECT_EQ(board.pixel(x, y) | 0xFF000000u,
                  background.pixel(Form5->PaintBox1->Left() + x, Form5->PaintBox1->Top() + y) | 0xFF000000u)
            << x << "," << y;
    }
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A JPEG whose frame header claims a side far over the decoder's limit.
std::string WithHugeSides(std::string jpeg) {
    // 0xFF followed by a 0xCx marker other than C4, C8 and CC starts a JPEG frame header; its
    // height sits at i + 5..6 and its width at i + 7..8, both big-endian.
    for (size_t i = 0; i + 8 < jpeg.size(); ++i)
        if (static_cast<uint8_t>(jpeg[i]) == 0xFF && (static_cast<uint8_t>(jpeg[i + 1]) & 0xF0) == 0xC0 &&
            static_cast<uint8_t>(jpeg[i + 1]) != 0xC4 && static_cast<uint8_t>(jpeg[i + 1]) != 0xC8 &&
            static_cast<uint8_t>(jpeg[i + 1]) != 0xCC) {
            jpeg[i + 5] = jpeg[i + 7] = static_cast<char>(0xEA);  // 60000 and more on both sides
            jpeg[i + 6] = jpeg[i + 8] = 0x60;
            return jpeg;
        }
    // Without a frame header the picture stays whole and the case would test nothing.
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

struct BrokenCase {
    const char* name;
    // Changes the copied pictures in the test suite's folder before the game starts.
    std::function<void(const testkit::TempSuite&)> breakIt;
    std::vector<int> missingColours = {};  // colours whose pictures count as missing
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenPictures : public ProgramDrawing, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenPictures, TheGameStartsAndDraws) {
    if (!CopyStagedPictures()) GTEST_SKIP() << "the build staged no pictures";
    // Breaks the pictures after they are copied and before StartGame loads them.
    GetParam().breakIt(suite);
    StartGame();
    EXPECT_EQ(Count("ErrorBox"), 0);
    EXPECT_EQ(Count("MessageBox"), 0);
    LayPattern();
    // A cleared cell and a click exercise drawing and selection with whatever did load.
    Game.Board[2][2] %= 100;
    Form5->RedrawBoard(false);
    ClickCell(3, 3);
    EXPECT_TRUE(Game.CellSelected);
    // Cleared by hand so the redraws below draw no frame.
    Game.CellSelected = false;
    for (const int colour : GetParam().missingColours) {
        SCOPED_TRACE("colour " + std::to_string(colour));
        EXPECT_TRUE(Form5->Pictures.ColourBitmaps[colour - 1].Empty());
        // Drawn as a missing picture is: nothing over the cell's tile.
        Game.Board[3][3] = 100 + colour;
        Form5->RedrawBoard(false);
        const QImage withPiece = testkit::Surface(Form5->PaintBox1);
        Game.Board[3][3] = 100;
        Form5->RedrawBoard(false);
        // A piece without a picture must leave the surface exactly as the empty cell, code 100,
        // leaves it.
        EXPECT_EQ(withPiece, testkit::Surface(Form5->PaintBox1));
    }
}

// Folder of the copied pictures within the test suite's files.
const std::string kImages = "Trevast/Images/";

INSTANTIATE_TEST_SUITE_P(
    Pictures, BrokenPictures,
    ::testing::Values(
        BrokenCase{"AllMissing", [](const auto& s) { std::filesystem::remove_all(s.Path("Trevast/Images")); }},
        BrokenCase{"TileMissing", [](const auto& s) { s.Remove(kImages + "Full.bmp"); }},
        BrokenCase{"TruncatedJpeg",
                   [](const auto& s) {
                       const std::string path = s.Path(kImages + "Level0.jpg");
                       WriteBytes(path, ReadBytes(path).substr(0, 700));
                   }},
        BrokenCase{"CorruptJpeg", [](const auto& s) { s.WriteFile(kImages + "Level0.jpg", "\xFF\xD8\xFF garbage"); }},
        BrokenCase{"HugeJpeg",
                   [](const auto& s) {
                       const std::string path = s.Path(kImages + "Level0.jpg");
                       WriteBytes(path, WithHugeSides(ReadBytes(path)));
                   }},
        // Red cut inside its header, green inside its pixel rows, in both sets.
        BrokenCase{"TruncatedBmp",
                   [](const auto& s) {
                       // Both sets get the same damage to Red and Green, so colours 1 and 2 are
                       // the ones expected missing.
                       for (const char* set : {"1.bmp", "2.bmp"}) {
                           const std::string red = s.Path(kImages + "Red" + set);
                           WriteBytes(red, ReadBytes(red).substr(0, 60));
                           const std::string green = s.Path(kImages + "Green" + set);
                           const std::string bytes = ReadBytes(green);
                           WriteBytes(green, bytes.substr(0, bytes.size() / 2));
                       }
                   },
                   {1, 2}},
        BrokenCase{"CorruptBmp", [](const auto& s) { s.WriteFile(kImages + "Full.bmp", "BM not a picture"); }},
        BrokenCase{"EmptyBmp", [](const auto& s) { s.WriteFile(kImages + "Unknown1.bmp", ""); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
