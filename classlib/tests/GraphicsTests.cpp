/*
 * Tests for the graphics layer: colour numbers and their resolution to RGB, fonts and their
 * mapping to Qt fonts, the canvas's shapes, lines, text and bitmap drawing, bitmap copies and
 * files, and JPEG and picture loading. Most canvas tests draw through a Surface, a TCanvas bound
 * to an image of its own, and judge the result by comparing that image with the untouched starting
 * image through ChangedBox and ChangedCount. Patterned starts are used where a drawing must
 * restore or leave pixels exactly, and blank white starts where single colours are read back. JPEG
 * input is built in memory with libjpeg, and file tests write their bytes into a temporary folder
 * that GraphicsFileTest owns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>

#include <jpeglib.h>

#include "Graphics.h"
#include "Native.h"
#include "QtBridge.h"

using namespace cl;

namespace {

// Fonts need an application object. The test kit's main makes one; without
// it these tests make their own.
class QtApplicationEnvironment : public ::testing::Environment {
public:
    // Runs once before any test; it leaves an existing application in place, so a main that
    // already made one keeps it.
    void SetUp() override {
        if (QCoreApplication::instance()) return;
        // Chooses the offscreen platform only when none is set, so the tests also run without a
        // display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps a reference to argc and the argv pointers, so both live as members
        // beside app_ for as long as the application does.
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    // Destroys the application only if SetUp made it; otherwise app_ is empty and this does
    // nothing.
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    // A writable array, because argv takes char pointers rather than pointers to const.
    char name_[16] = "classlib_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};
// Registration at static initialisation puts the environment in place before RUN_ALL_TESTS;
// googletest takes ownership of the pointer.
const auto* const kQtApplication = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

// Opaque white as QImage::pixel reports it for RGB32 images, alpha byte included.
constexpr QRgb kWhite = 0xFFFFFFFF;

// A white RGB32 image, so any pixel a drawing touches reads as changed unless it is drawn white.
QImage Blank(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

// A background where no two neighbours are alike, so that any pixel
// operation that does not restore exactly shows.
QImage Patterned(int width, int height) {
    // RGB32 again, so pixels read back with full alpha and compare directly with Rgb() values.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x * y + 91) % 256));
    return image;
}

// The smallest box (inclusive) holding every pixel that differs.
struct Box {
    // The sentinels make an image without changes yield a box whose left exceeds its right, which
    // equals no box any test expects.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    // Defaulted comparison lets EXPECT_EQ compare all four edges, and operator<< below prints them
    // on failure.
    bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "x " << b.left << ".." << b.right << ", y " << b.top << ".." << b.bottom;
}
// Walks every pixel of before and widens the box around each one that differs; after must be at
// least as large as before.
Box ChangedBox(const QImage& before, const QImage& after) {
    Box box;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    return box;
}
// Counts differing pixels over the size of before; used where the exact number painted matters,
// such as 36 for a 6 by 6 fill.
int ChangedCount(const QImage& before, const QImage& after) {
    int count = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) count += before.pixel(x, y) != after.pixel(x, y);
    return count;
}

// ColorToRGB yields 0x00RRGGBB, while QImage::pixel gives opaque ARGB, so the alpha byte is set to
// compare the two.
QRgb Rgb(TColor color) { return ColorToRGB(color) | 0xFF000000u; }

// A canvas on its own image.
struct Surface {
    // Members are built in declaration order, so image exists before canvas takes its address.
    explicit Surface(QImage start) : image(start), original(start), canvas(&image) {}
    detail::Pixels image;
    // Keeps the starting picture for Unchanged and the Changed helpers to compare against after
    // drawing.
    const QImage original;
    TCanvas canvas;
    QRgb At(int x, int y) const { return image.pixel(x, y); }
    bool Unchanged(int x, int y) const { return image.pixel(x, y) == original.pixel(x, y); }
};

// ---- colours -----------------------------------------------------------------

TEST(GraphicsColorTest, ConstantsAreTheWindowsNumbers) {
    EXPECT_EQ(clSilver, 12632256);
    EXPECT_EQ(clRed, 255);
    EXPECT_EQ(clBlue, 16711680);
    EXPECT_EQ(clWhite, 16777215);
}

// The fourth case shows the byte swap: 0x123456 is stored with red in the low byte, so as RGB it
// reads 0x563412; system colours resolve to fixed RGB values.
TEST(GraphicsColorTest, ColorToRgbSwapsToRgbAndResolvesSystemColours) {
    struct Case {
        TColor color;
        uint32_t rgb;
    } cases[] = {
        {clRed, 0xFF0000},      {clBlue, 0x0000FF},      {clOlive, 0x808000},      {0x123456, 0x563412},
        {clBtnFace, 0xF0F0F0},  {clWindow, 0xFFFFFF},    {clWindowText, 0x000000}, {clBtnText, 0x000000},
        {clInfoText, 0x000000}, {clInfoBk, 0xFFFFE1},    {clBtnShadow, 0xA0A0A0},  {clBtnHighlight, 0xFFFFFF},
        {clGrayText, 0x6D6D6D}, {clScrollBar, 0xC8C8C8}, {clBackground, 0x004E98},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorToRGB(c.color), c.rgb) << std::hex << c.color;
    // ToQColor goes through the same resolution, so a system colour reaches Qt as its fixed RGB
    // value.
    EXPECT_EQ(qt::ToQColor(clBtnFace), QColor(240, 240, 240));
    EXPECT_EQ(qt::ToQColor(clRed), QColor(255, 0, 0));
}

// ---- fonts --------------------------------------------------------------------

TEST(GraphicsFontTest, DefaultIsEightPointSansSerif) {
    // Height is the pixel height at 96 dpi: 8 points times 96/72 is 10.67, rounded to 11.
    TFont font;
    EXPECT_EQ(font.Name(), "MS Sans Serif");
    EXPECT_EQ(font.Size(), 8);
    EXPECT_EQ(font.Height(), 11);
}

// Every case fits pixels = points * 96 / 72 rounded to nearest, e.g. 11 pt gives 14.67, so 15, and
// 36 pt gives 48 exactly; Size must read back the points set.
TEST(GraphicsFontTest, PointSizesConvertToPixelsAt96Dpi) {
    struct Case {
        int points, pixels;
    } cases[] = {{7, 9}, {8, 11}, {9, 12}, {10, 13}, {11, 15}, {12, 16}, {14, 19}, {16, 21}, {20, 27}, {36, 48}};
    for (const Case& c : cases) {
        TFont font;
        font.SetSize(c.points);
        EXPECT_EQ(font.Height(), c.pixels) << c.points << " pt";
        EXPECT_EQ(font.Size(), c.points) << c.points << " pt";
    }
}

// The reverse rounding: 13 px is 9.75 pt, so 10; 14 px is 10.5, so 11; 25 px is 18.75, so 19. A
// negative height gives the same result as its magnitude.
TEST(GraphicsFontTest, PixelHeightsGiveRoundedPoints) {
    struct Case {
        int set, pixels, points;
    } cases[] = {{13, 13, 10}, {14, 14, 11}, {15, 15, 11}, {16, 16, 12}, {-16, 16, 12}, {2, 2, 2}, {25, 25, 19}};
    for (const Case& c : cases) {
        TFont font;
        font.SetHeight(c.set);
        EXPECT_EQ(font.Height(), c.pixels) << c.set;
        EXPECT_EQ(font.Size(), c.points) << c.set;
    }
}

TEST(GraphicsFontTest, OnChangeRunsForRealChangesOnly) {
    TFont font;
    int changes = 0;
    font.OnChange = [&] { ++changes; };
    // Setting a value the font already has must not notify, which keeps redraws from firing on
    // no-op assignments.
    font.SetSize(8);  // already 8 points
    font.SetName("MS Sans Serif");
    EXPECT_EQ(changes, 0);
    font.SetSize(12);
    font.SetName("Arial");
    font.SetColor(clRed);
    font.SetStyle(fsBold | fsItalic);
    // Four setters that each change something give exactly four notifications, one per call, even
    // though style sets two flags at once.
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(font.Has(fsItalic));
    EXPECT_FALSE(font.Has(fsUnderline));
}

TEST(GraphicsFontTest, AssignCopiesTheSettingsAndNotifiesButKeepsTheHandler) {
    TFont source;
    source.SetName("Courier New");
    source.SetHeight(20);
    source.SetColor(clNavy);
    source.SetStyle(fsUnderline);
    TFont target;
    int changes = 0;
    target.OnChange = [&] { ++changes; };
    // Assign copies four settings but must notify only once, and must not copy or clear the
    // target's own OnChange.
    target.Assign(source);
    EXPECT_EQ(target.Name(), "Courier New");
    EXPECT_EQ(target.Height(), 20);
    EXPECT_EQ(target.Color(), clNavy);
    EXPECT_EQ(target.Style(), static_cast<TFontStyles>(fsUnderline));
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(target.OnChange);
}

// The name match is case-insensitive ("arial"), and a name with no mapping passes through
// unchanged; each case also checks that 10 points become 13 pixels.
TEST(GraphicsFontBridgeTest, WindowsFacesMapToInstalledFaces) {
    struct Case {
        const char* windows;
        const char* installed;
    } cases[] = {{"Arial", "Liberation Sans"},       {"Times New Roman", "Liberation Serif"},
                 {"Courier New", "Liberation Mono"}, {"MS Sans Serif", "Liberation Sans"},
                 {"arial", "Liberation Sans"},       {"Some Other Face", "Some Other Face"}};
    for (const Case& c : cases) {
        TFont font;
        font.SetName(c.windows);
        font.SetSize(10);
        QFont q = qt::ToQFont(font);
        EXPECT_EQ(q.family(), c.installed) << c.windows;
        EXPECT_EQ(q.pixelSize(), 13) << c.windows;
    }
    TFont arial;
    arial.SetName("Arial");
    // QFontInfo reports what Qt actually resolved, so this checks the mapped face is installed and
    // not replaced by a fallback.
    EXPECT_EQ(QFontInfo(qt::ToQFont(arial)).family(), "Liberation Sans");
}

TEST(GraphicsFontBridgeTest, StylesCarryOver) {
    TFont font;
    font.SetStyle(fsBold | fsStrikeOut);
    QFont q = qt::ToQFont(font);
    EXPECT_TRUE(q.bold());
    EXPECT_TRUE(q.strikeOut());
    EXPECT_FALSE(q.italic());
    EXPECT_FALSE(q.underline());
}

// MapFontText rewrites text per font: a symbol face maps its letters to Unicode symbols, and other
// faces map bytes through the code page.
TEST(GraphicsFontBridgeTest, WebdingsRShowsAsTheMultiplicationSign) {
    TFont webdings;
    webdings.SetName("Webdings");
    EXPECT_EQ(qt::MapFontText(webdings, "r"), QString(QChar(0x00D7)));
    TFont arial;
    arial.SetName("Arial");
    EXPECT_EQ(qt::MapFontText(arial, "r"), "r");
    // A byte above 127 must come out as the character the code page assigns, not the same numeric
    // value.
    EXPECT_EQ(qt::MapFontText(arial, "\x80"), QString(QChar(0x20AC)));  // through the code page
}

// ---- canvas: shapes and lines ------------------------------------------------------

struct DrawCase {
    const char* name;
    std::function<void(TCanvas&)> draw;
};

// NotXor is its own inverse, since ~(s ^ ~(s ^ d)) equals d, so a second identical drawing
// restores the image only if every pixel was painted exactly once per drawing; overlapping strokes
// would cancel themselves.
TEST(GraphicsCanvasTest, NotXorDrawingTwiceRestoresTheSurfaceExactly) {
    const DrawCase cases[] = {
        {"ellipse", [](TCanvas& c) { c.Ellipse(3, 4, 41, 33); }},
        {"hatched ellipse",
         [](TCanvas& c) {
             c.Brush.Style = bsDiagCross;
             c.Ellipse(5, 5, 30, 44);
         }},
        {"wide-pen ellipse",
         [](TCanvas& c) {
             c.Pen.Width = 3;
             c.Ellipse(2, 2, 47, 40);
         }},
        {"rectangle", [](TCanvas& c) { c.Rectangle(1, 2, 30, 20); }},
        {"line",
         [](TCanvas& c) {
             c.MoveTo(2, 3);
             c.LineTo(45, 31);
             c.LineTo(10, 40);
         }},
        {"wide line",
         [](TCanvas& c) {
             c.Pen.Width = 4;
             c.MoveTo(5, 40);
             c.LineTo(40, 7);
         }},
        {"dotted line",
         [](TCanvas& c) {
             c.Pen.Style = psDot;
             c.MoveTo(0, 10);
             c.LineTo(48, 12);
         }},
    };
    for (const DrawCase& c : cases) {
        // A fresh patterned surface per case, so no case starts from another's leftovers.
        Surface s(Patterned(50, 50));
        s.canvas.Pen.Mode = pmNotXor;
        s.canvas.Pen.Color = clRed;
        s.canvas.Brush.Color = clNavy;
        c.draw(s.canvas);
        // More than 10 changed pixels shows the first drawing did something before the restore is
        // judged.
        EXPECT_GT(ChangedCount(s.original, s.image), 10) << c.name;
        c.draw(s.canvas);
        EXPECT_EQ(ChangedCount(s.original, s.image), 0) << c.name;
    }
}

TEST(GraphicsCanvasTest, EllipseTouchesEveryEdgeOfItsBoxAndNothingOutside) {
    Surface s(Blank(60, 70));
    s.canvas.Pen.Color = clBlack;
    s.canvas.Brush.Color = clRed;
    s.canvas.Ellipse(10, 10, 40, 55);
    // The box (10,10,40,55) covers pixels 10..39 and 10..54: right and bottom coordinates are
    // exclusive, as the changed box shows.
    EXPECT_EQ(ChangedBox(s.original, s.image), (Box{10, 10, 39, 54}));
    EXPECT_EQ(s.At(25, 32), Rgb(clRed));    // inside: brush
    EXPECT_EQ(s.At(10, 32), Rgb(clBlack));  // left edge: pen
    EXPECT_EQ(s.At(39, 32), Rgb(clBlack));  // right edge
    EXPECT_EQ(s.At(24, 54), Rgb(clBlack));  // bottom edge
    EXPECT_TRUE(s.Unchanged(10, 10));       // a corner of the box is outside the ellipse
    EXPECT_TRUE(s.Unchanged(39, 54));
}

// Rect(5,6,20,16) paints columns 5..19 and rows 6..15, with the outline in the pen colour on the
// last included column and row.
TEST(GraphicsCanvasTest, RectangleExcludesRightAndBottomEdge) {
    Surface s(Blank(30, 30));
    s.canvas.Pen.Color = clBlack;
    s.canvas.Brush.Color = clLime;
    s.canvas.Rectangle(5, 6, 20, 16);
    EXPECT_EQ(ChangedBox(s.original, s.image), (Box{5, 6, 19, 15}));
    EXPECT_EQ(s.At(19, 10), Rgb(clBlack));
    EXPECT_EQ(s.At(12, 15), Rgb(clBlack));
    EXPECT_EQ(s.At(6, 7), Rgb(clLime));
    EXPECT_EQ(s.At(18, 14), Rgb(clLime));
}

// A 3-pixel pen grows inward: the changed box is the same as with a 1-pixel pen, and the fill
// starts at (8,9), one pixel inside the thick outline.
TEST(GraphicsCanvasTest, WidePenOutlineStaysInsideTheBox) {
    Surface s(Blank(30, 30));
    s.canvas.Pen.Width = 3;
    s.canvas.Brush.Color = clLime;
    s.canvas.Rectangle(5, 6, 20, 16);
    EXPECT_EQ(ChangedBox(s.original, s.image), (Box{5, 6, 19, 15}));
    EXPECT_EQ(s.At(7, 8), Rgb(clBlack));
    EXPECT_EQ(s.At(8, 9), Rgb(clLime));
    EXPECT_EQ(s.At(17, 13), Rgb(clBlack));
}

// With a clear brush the centre keeps its pattern while the outline is still drawn in the default
// black pen.
TEST(GraphicsCanvasTest, ClearBrushLeavesTheInside) {
    Surface s(Patterned(30, 30));
    s.canvas.Brush.Style = bsClear;
    s.canvas.Ellipse(2, 2, 28, 28);
    EXPECT_TRUE(s.Unchanged(15, 15));
    EXPECT_EQ(s.At(2, 15), Rgb(clBlack));
}

// The last point is left out, so a line paints max(|dx|,|dy|) pixels: (5,5) to (15,5) paints x
// 5..14, ten pixels. The pen then stands at the end point.
TEST(GraphicsCanvasTest, LineToExcludesItsLastPointAndMovesThePen) {
    struct Case {
        int x0, y0, x1, y1;
    } cases[] = {{5, 5, 15, 5}, {15, 5, 5, 5}, {7, 2, 7, 20}, {0, 0, 10, 10}, {3, 20, 25, 9}, {20, 1, 12, 24}};
    for (const Case& c : cases) {
        Surface s(Blank(30, 30));
        s.canvas.MoveTo(c.x0, c.y0);
        s.canvas.LineTo(c.x1, c.y1);
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
        EXPECT_EQ(s.At(c.x0, c.y0), Rgb(clBlack));
        EXPECT_TRUE(s.Unchanged(c.x1, c.y1));
        EXPECT_EQ(ChangedCount(s.original, s.image), std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0)));
        EXPECT_EQ(s.canvas.PenX(), c.x1);
        EXPECT_EQ(s.canvas.PenY(), c.y1);
    }
}

// The second LineTo starts at (20,2), which the first left out, so the corner is painted once and
// differs under NotXor, while the unpainted end (20,20) stays.
TEST(GraphicsCanvasTest, JoinedLinesPaintTheCornerOnce) {
    Surface s(Patterned(30, 30));
    s.canvas.Pen.Mode = pmNotXor;
    s.canvas.MoveTo(2, 2);
    s.canvas.LineTo(20, 2);
    s.canvas.LineTo(20, 20);
    EXPECT_FALSE(s.Unchanged(20, 2));  // painted twice it would be restored
    EXPECT_TRUE(s.Unchanged(20, 20));
}

// A 3-pixel horizontal line at y 10 spreads one row above and one below, rows 9..11.
TEST(GraphicsCanvasTest, WidePenDrawsWiderLines) {
    Surface s(Blank(40, 20));
    s.canvas.Pen.Width = 3;
    s.canvas.MoveTo(5, 10);
    s.canvas.LineTo(25, 10);
    Box box = ChangedBox(s.original, s.image);
    EXPECT_EQ(box.top, 9);
    EXPECT_EQ(box.bottom, 11);
    EXPECT_EQ(s.At(15, 9), Rgb(clBlack));
    EXPECT_EQ(s.At(15, 11), Rgb(clBlack));
}

// A clear pen paints nothing, yet LineTo still moves the pen to the end point.
TEST(GraphicsCanvasTest, ClearPenDrawsNoLineButMoves) {
    Surface s(Blank(20, 20));
    s.canvas.Pen.Style = psClear;
    s.canvas.MoveTo(1, 1);
    s.canvas.LineTo(15, 9);
    EXPECT_EQ(ChangedCount(s.original, s.image), 0);
    EXPECT_EQ(s.canvas.PenX(), 15);
}

// FillRect(2,3,8,9) fills 6 columns by 6 rows, 36 pixels; the brush colour is copied regardless of
// the pen mode.
TEST(GraphicsCanvasTest, FillRectCopiesTheBrushAndExcludesRightAndBottom) {
    Surface s(Blank(20, 20));
    s.canvas.Brush.Color = clPurple;
    s.canvas.Pen.Mode = pmNotXor;  // does not apply to filling
    s.canvas.FillRect(Rect(2, 3, 8, 9));
    EXPECT_EQ(ChangedBox(s.original, s.image), (Box{2, 3, 7, 8}));
    EXPECT_EQ(ChangedCount(s.original, s.image), 36);
    EXPECT_EQ(s.At(7, 8), Rgb(clPurple));
}

// Rect(2,2,10,8) is 8 by 6 pixels: two rows of 8 plus two side columns of 6 - 2 = 4, so 24 pixels,
// with the inside untouched.
TEST(GraphicsCanvasTest, FrameRectDrawsOnlyTheBorderInTheBrushColour) {
    Surface s(Blank(20, 20));
    s.canvas.Brush.Color = clTeal;
    s.canvas.FrameRect(Rect(2, 2, 10, 8));
    EXPECT_EQ(ChangedBox(s.original, s.image), (Box{2, 2, 9, 7}));
    EXPECT_EQ(ChangedCount(s.original, s.image), 2 * 8 + 2 * 4);
    EXPECT_EQ(s.At(9, 7), Rgb(clTeal));
    EXPECT_TRUE(s.Unchanged(5, 4));
}

// Every coloured pixel must be blue, and each one's upper-right neighbour too, so the hatch is
// made of '/' lines with the background kept in the gaps.
TEST(GraphicsCanvasTest, HatchedBrushColoursItsLinesAndLeavesTheGaps) {
    Surface s(Patterned(40, 40));
    s.canvas.Brush.Color = clBlue;
    s.canvas.Brush.Style = bsBDiagonal;
    s.canvas.FillRect(Rect(0, 0, 32, 32));
    int coloured = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (s.Unchanged(x, y)) continue;
            ++coloured;
            ASSERT_EQ(s.At(x, y), Rgb(clBlue)) << x << "," << y;
            if (x + 1 < 32 && y > 0) {
                EXPECT_EQ(s.At(x + 1, y - 1), Rgb(clBlue)) << "a '/' line at " << x << "," << y;
            }
        }
    // Between 64 and 256 of the 1024 pixels: a sparse hatch, neither empty nor a solid fill.
    EXPECT_GT(coloured, 32 * 32 / 16);
    EXPECT_LT(coloured, 32 * 32 / 4);
    // The hatch reaches column 31 and no further, since the rect's right edge 32 is exclusive.
    EXPECT_EQ(ChangedBox(s.original, s.image).right, 31);
}

// Pixel returns the resolved RGB, so a system colour written reads back as its fixed value rather
// than as the system colour constant.
TEST(GraphicsCanvasTest, PixelReadsAndWritesWindowsColours) {
    Surface s(Blank(10, 10));
    s.canvas.SetPixel(3, 4, clRed);
    EXPECT_EQ(s.canvas.Pixel(3, 4), clRed);
    EXPECT_EQ(s.At(3, 4), qRgb(255, 0, 0));
    s.canvas.SetPixel(5, 5, clBtnFace);
    EXPECT_EQ(s.canvas.Pixel(5, 5), 0xF0F0F0);
    // Reading outside the image gives clNone, and writing outside is ignored, so only the two
    // inside writes count.
    EXPECT_EQ(s.canvas.Pixel(-1, 0), clNone);
    EXPECT_EQ(s.canvas.Pixel(10, 0), clNone);
    s.canvas.SetPixel(10, 10, clRed);  // outside: nothing
    EXPECT_EQ(ChangedCount(s.original, s.image), 2);
}

// Without a target image drawing calls do nothing, but pen position still updates and Pixel
// reports clNone.
TEST(GraphicsCanvasTest, CanvasWithoutTargetDrawsNothingAndStillMovesThePen) {
    TCanvas canvas;
    canvas.Ellipse(0, 0, 10, 10);
    canvas.FillRect(Rect(0, 0, 5, 5));
    canvas.LineTo(4, 6);
    EXPECT_EQ(canvas.PenX(), 4);
    EXPECT_EQ(canvas.Pixel(0, 0), clNone);
}

// ---- canvas: text ----------------------------------------------------------------

TEST(GraphicsCanvasTest, TextOutFillsItsCellWithTheBrushAndMovesThePen) {
    // Width and height are measured before drawing so the exact cell TextOut fills can be
    // predicted.
    Surface s(Blank(200, 40));
    s.canvas.Brush.Color = clYellow;
    s.canvas.Font.SetName("Arial");
    s.canvas.Font.SetSize(12);
    int width = s.canvas.TextWidth("Hello"), height = s.canvas.TextHeight("Hello");
    s.canvas.TextOut(10, 5, "Hello");
    // The changed box is exactly the measured cell from (10,5), because an opaque brush fills all
    // of it.
    EXPECT_EQ(ChangedBox(s.original, s.image), (Box{10, 5, 10 + width - 1, 5 + height - 1}));
    EXPECT_EQ(s.At(10, 5), Rgb(clYellow));
    // TextOut advances the pen by the text width and keeps its y.
    EXPECT_EQ(s.canvas.PenX(), 10 + width);
    EXPECT_EQ(s.canvas.PenY(), 5);
}

// With a clear brush only glyph pixels change, all within the cell; the top-left corner, above and
// left of any glyph, stays white.
TEST(GraphicsCanvasTest, TextOutWithClearBrushDrawsOnlyTheGlyphsInTheFontColour) {
    Surface s(Blank(200, 40));
    s.canvas.Brush.Style = bsClear;
    s.canvas.Font.SetColor(clBlue);
    s.canvas.Font.SetSize(12);
    int width = s.canvas.TextWidth("Hello"), height = s.canvas.TextHeight("Hello");
    s.canvas.TextOut(10, 5, "Hello");
    Box box = ChangedBox(s.original, s.image);
    EXPECT_GE(box.left, 10);
    EXPECT_GE(box.top, 5);
    EXPECT_LT(box.right, 10 + width);
    EXPECT_LT(box.bottom, 5 + height);
    int blue = 0;
    for (int y = 5; y < 5 + height; ++y)
        for (int x = 10; x < 10 + width; ++x) blue += s.At(x, y) == Rgb(clBlue);
    EXPECT_GT(blue, 10);
    EXPECT_TRUE(s.Unchanged(10, 5));
}

// Measuring needs no target image; an empty string is 0 wide, and a line's height stays within 6
// pixels above the font's pixel height.
TEST(GraphicsCanvasTest, TextMetricsGrowWithTextAndFont) {
    TCanvas canvas;
    canvas.Font.SetSize(10);
    EXPECT_EQ(canvas.TextWidth(""), 0);
    EXPECT_GT(canvas.TextWidth("WWW"), canvas.TextWidth("iii"));
    int small = canvas.TextHeight("X");
    EXPECT_GE(small, canvas.Font.Height());
    EXPECT_LE(small, canvas.Font.Height() + 6);
    canvas.Font.SetSize(20);
    EXPECT_GT(canvas.TextHeight("X"), small);
}

// ---- canvas: bitmaps ------------------------------------------------------------

// A 6x6 fuchsia bitmap with a blue 2x2 centre.
TBitmap Sprite() {
    // Fuchsia covers 0..5 in both directions and blue the centre 2..3, so the top-left pixel is
    // fuchsia.
    TBitmap b;
    b.SetSize(6, 6);
    b.Canvas().Brush.Color = clFuchsia;
    b.Canvas().FillRect(Rect(0, 0, 6, 6));
    b.Canvas().Brush.Color = clBlue;
    b.Canvas().FillRect(Rect(2, 2, 4, 4));
    return b;
}

// A transparent bitmap skips every pixel of its top-left colour, so only the 2 by 2 blue centre
// lands, at 12..13.
TEST(GraphicsCanvasTest, TransparentDrawLeavesOutTheTopLeftColour) {
    TBitmap sprite = Sprite();
    sprite.Transparent = true;
    Surface s(Patterned(20, 20));
    s.canvas.Draw(10, 10, sprite);
    EXPECT_EQ(ChangedBox(s.original, s.image), (Box{12, 12, 13, 13}));
    EXPECT_EQ(s.At(12, 12), Rgb(clBlue));

    // Drawn opaque over the same surface, the whole 6 by 6 sprite lands at 10..15.
    sprite.Transparent = false;
    s.canvas.Draw(10, 10, sprite);
    EXPECT_EQ(s.At(10, 10), Rgb(clFuchsia));
    EXPECT_EQ(ChangedBox(s.original, s.image), (Box{10, 10, 15, 15}));
}

// At (-3,5) the sprite would cover x -3..2 and y 5..10; clipped to the 8 by 8 image that leaves x
// 0..2 and y 5..7.
TEST(GraphicsCanvasTest, DrawIsClippedAtTheEdges) {
    Surface s(Blank(8, 8));
    s.canvas.Draw(-3, 5, Sprite());
    EXPECT_EQ(ChangedBox(s.original, s.image), (Box{0, 5, 2, 7}));
    EXPECT_EQ(s.At(0, 7), Rgb(clBlue));  // the sprite's (3, 2)
}

// The sprite's 6 by 6 pixels are stretched to 12 by 12 from (1,1), so the blue centre 2..3 becomes
// 1+4..1+7, i.e. 5..8, and fuchsia is still left out.
TEST(GraphicsCanvasTest, StretchDrawScalesAndHonoursTransparency) {
    TBitmap sprite = Sprite();
    sprite.Transparent = true;
    Surface s(Patterned(20, 20));
    s.canvas.StretchDraw(Rect(1, 1, 13, 13), sprite);  // twice the size
    EXPECT_EQ(ChangedBox(s.original, s.image), (Box{5, 5, 8, 8}));
    EXPECT_EQ(s.At(5, 8), Rgb(clBlue));
}

// Same-size copy: destination (9,3) takes source (9+5, 3+5) = (14,8), and the destination's right
// and bottom edges 10 stay untouched.
TEST(GraphicsCanvasTest, CopyRectCopiesAndStretches) {
    detail::Pixels sourceImage = Patterned(30, 30);
    TCanvas source(&sourceImage);
    Surface s(Blank(40, 40));
    s.canvas.CopyRect(Rect(0, 0, 10, 10), source, Rect(5, 5, 15, 15));
    EXPECT_EQ(s.At(0, 0), sourceImage.pixel(5, 5));
    EXPECT_EQ(s.At(9, 3), sourceImage.pixel(14, 8));
    EXPECT_TRUE(s.Unchanged(10, 10));
    // A 10 by 10 source into 20 by 20 doubles each pixel: destination (27,39) is offset (7,19),
    // halved to source (3,9).
    s.canvas.CopyRect(Rect(20, 20, 40, 40), source, Rect(0, 0, 10, 10));
    EXPECT_EQ(s.At(20, 20), sourceImage.pixel(0, 0));
    EXPECT_EQ(s.At(27, 39), sourceImage.pixel(3, 9));
}

// ---- bitmaps ---------------------------------------------------------------------

class GraphicsFileTest : public ::testing::Test {
protected:
    // Paths point into a temporary folder that is removed with the fixture, so files never outlive
    // a test.
    String PathOf(const char* name) const { return dir_.filePath(name).toStdString(); }
    String Write(const char* name, const std::string& bytes) const {
        String path = PathOf(name);
        // Binary mode writes the bytes as given; the stream closes at the end of the statement,
        // before the path is returned to a loader.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

private:
    QTemporaryDir dir_;
};

// Resizing keeps existing pixels and fills new ones white; a zero width makes the bitmap empty
// whatever the height.
TEST(GraphicsBitmapTest, SetSizeKeepsTheContentAndMakesNewPixelsWhite) {
    TBitmap b;
    EXPECT_TRUE(b.Empty());
    b.SetSize(4, 3);
    EXPECT_EQ(qt::ImageOf(b).pixel(3, 2), kWhite);
    b.Canvas().SetPixel(1, 1, clRed);
    b.SetSize(8, 8);
    EXPECT_EQ(b.Width(), 8);
    EXPECT_EQ(b.Canvas().Pixel(1, 1), clRed);
    EXPECT_EQ(qt::ImageOf(b).pixel(7, 7), kWhite);
    b.SetSize(0, 5);
    EXPECT_TRUE(b.Empty());
}

// Copy construction and assignment each give a bitmap whose pixels change apart from the source,
// and the Transparent flag comes along.
TEST(GraphicsBitmapTest, CopiesAreIndependent) {
    TBitmap original;
    original.SetSize(4, 4);
    original.Transparent = true;
    TBitmap copy(original);
    copy.Canvas().SetPixel(0, 0, clRed);
    EXPECT_EQ(original.Canvas().Pixel(0, 0), clWhite);
    EXPECT_TRUE(copy.Transparent);
    TBitmap assigned;
    assigned = copy;
    copy.Canvas().SetPixel(0, 0, clBlue);
    EXPECT_EQ(assigned.Canvas().Pixel(0, 0), clRed);
}

TEST_F(GraphicsFileTest, BmpSavedAndLoadedKeepsEveryPixel) {
    TBitmap b = Sprite();
    // An uneven colour in one corner makes a swapped channel order or a flipped row order show as
    // a difference.
    b.Canvas().SetPixel(5, 0, 0x123456);
    b.SaveToFile(PathOf("sprite.bmp"));
    TBitmap loaded;
    loaded.LoadFromFile(PathOf("sprite.bmp"));
    ASSERT_EQ(loaded.Width(), 6);
    ASSERT_EQ(loaded.Height(), 6);
    EXPECT_EQ(qt::ImageOf(loaded).format(), QImage::Format_RGB32);
    EXPECT_EQ(ChangedCount(qt::ImageOf(b), qt::ImageOf(loaded)), 0);
}

TEST_F(GraphicsFileTest, MissingBmpRaisesInOutErrorNamingTheFile) {
    TBitmap b;
    String path = PathOf("Logo.bmp");
    try {
        b.LoadFromFile(path);
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        // The message must contain the full path that was asked for.
        EXPECT_NE(e.Message().find(path), String::npos) << e.Message();
    }
}

// A file that starts like a bitmap but is not one must raise with this message and leave the
// bitmap as it was.
TEST_F(GraphicsFileTest, BrokenBmpRaisesInvalidGraphicAndKeepsTheOldImage) {
    TBitmap b = Sprite();
    try {
        b.LoadFromFile(Write("bad.bmp", "BM this is no bitmap"));
        FAIL() << "no error";
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.Message(), "Bitmap image is not valid");
    }
    EXPECT_EQ(b.Width(), 6);
}

// A resource name that does not exist raises EInvalidGraphic rather than leaving an empty bitmap.
TEST(GraphicsBitmapTest, MissingResourceRaisesInvalidGraphic) {
    TBitmap b;
    EXPECT_THROW(b.LoadFromResource("NoSuchPicture"), EInvalidGraphic);
}

// ---- JPEG ---------------------------------------------------------------------------

// Left half red, right half blue, through libjpeg's compressor.
std::string EncodeJpeg(int width, int height, bool gray = false) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // Uses libjpeg's standard error manager, whose default response to an error ends the process;
    // the inputs built here are well formed.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer and sets buffer and size when compression finishes; the
    // caller frees it, as the end does.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = gray ? 1 : 3;
    info.in_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
    // Defaults must be set after the colour space, since jpeg_set_defaults reads in_color_space.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // One row is built once and written for every scanline, so each column keeps its colour from
    // top to bottom.
    std::vector<unsigned char> row(width * info.input_components);
    for (int x = 0; x < width; ++x) {
        bool left = x < width / 2;
        if (gray) {
            row[x] = left ? 40 : 200;
        } else {
            row[3 * x] = left ? 255 : 0;
            row[3 * x + 1] = 0;
            row[3 * x + 2] = left ? 0 : 255;
        }
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The bytes are taken into a std::string before the buffer is freed.
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

// Sets the frame size in the start-of-frame header.
std::string WithFrameSize(std::string jpeg, unsigned width, unsigned height) {
    // In a JPEG start-of-frame segment, after the two marker bytes come two length bytes and one
    // precision byte, then height and width as big-endian 16-bit numbers at offsets 5..8.
    size_t sof = jpeg.find("\xFF\xC0");
    EXPECT_NE(sof, std::string::npos);
    jpeg[sof + 5] = static_cast<char>(height >> 8);
    jpeg[sof + 6] = static_cast<char>(height & 0xFF);
    jpeg[sof + 7] = static_cast<char>(width >> 8);
    jpeg[sof + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

// JPEG is lossy, so colours are compared per channel with a tolerance of under 40 rather than
// exactly.
bool Near(QRgb actual, QRgb expected) {
    return std::abs(qRed(actual) - qRed(expected)) < 40 && std::abs(qGreen(actual) - qGreen(expected)) < 40 &&
           std::abs(qBlue(actual) - qBlue(expected)) < 40;
}

// Loads into a 6 by 6 sprite so that a failed load can be checked to leave the target unchanged;
// returns the error message, or records a failure and returns empty when nothing was raised.
String JpegErrorOf(const String& path) {
    TBitmap into = Sprite();
    try {
        LoadJpegFile(path, into);
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(into.Width(), 6) << "the target changed";
        return e.Message();
    }
    ADD_FAILURE() << "no error for " << path;
    return "";
}

// 32 columns split at 16: column 4 lies in the red half and column 27 in the blue half, away from
// the edge where compression blurs colours.
TEST_F(GraphicsFileTest, JpegDecodesToItsSizeAndColours) {
    TBitmap b;
    LoadJpegFile(Write("two.jpg", EncodeJpeg(32, 24)), b);
    ASSERT_EQ(b.Width(), 32);
    ASSERT_EQ(b.Height(), 24);
    EXPECT_EQ(qt::ImageOf(b).format(), QImage::Format_RGB32);
    EXPECT_TRUE(Near(qt::ImageOf(b).pixel(4, 12), qRgb(255, 0, 0)));
    EXPECT_TRUE(Near(qt::ImageOf(b).pixel(27, 12), qRgb(0, 0, 255)));
}

// A one-channel JPEG must still give RGB pixels with equal channels.
TEST_F(GraphicsFileTest, GrayJpegDecodesToRgb) {
    TBitmap b;
    LoadJpegFile(Write("gray.jpg", EncodeJpeg(16, 16, true)), b);
    EXPECT_TRUE(Near(qt::ImageOf(b).pixel(2, 8), qRgb(40, 40, 40)));
    EXPECT_TRUE(Near(qt::ImageOf(b).pixel(13, 8), qRgb(200, 200, 200)));
}

// Truncated data, a bare header, bytes that are no JPEG, an empty file and a damaged scan must
// each raise EInvalidGraphic with a message, leaving the target as it was.
TEST_F(GraphicsFileTest, BrokenJpegRaisesInvalidGraphicAndTheProgramGoesOn) {
    std::string good = EncodeJpeg(64, 64);
    const std::pair<const char*, std::string> cases[] = {
        {"half.jpg", good.substr(0, good.size() / 2)},
        {"header.jpg", good.substr(0, 30)},
        {"garbage.jpg", std::string(500, '\x5A')},
        {"empty.jpg", ""},
        {"badscan.jpg", good.substr(0, good.size() / 2) + std::string(good.size() / 2, '\xFF')},
    };
    // JpegErrorOf records a failure when nothing is raised and returns the message, which must not
    // be empty.
    for (const auto& [name, bytes] : cases) EXPECT_NE(JpegErrorOf(Write(name, bytes)), "") << name;
}

// Only the header's size is changed, so a refusal that names the limit shows the size was checked
// before any picture data was read.
TEST_F(GraphicsFileTest, JpegOverTheSizeLimitIsRefusedBeforeDecoding) {
    std::string small = EncodeJpeg(16, 16);
    // 9000 exceeds 8192 in width, 60000 in height, and the last case exceeds it in both.
    for (auto [width, height] : {std::pair{9000u, 16u}, {16u, 60000u}, {60000u, 60000u}}) {
        String message = JpegErrorOf(Write("huge.jpg", WithFrameSize(small, width, height)));
        EXPECT_NE(message.find("more than 8192"), String::npos) << message;
    }
    // At the limit the size passes; the missing picture data fails later.
    String message = JpegErrorOf(Write("limit.jpg", WithFrameSize(small, 8192, 16)));
    // At exactly 8192 the size check passes; the load still fails, but with another message,
    // because the data is for 16 by 16.
    EXPECT_EQ(message.find("more than"), String::npos) << message;
}

// A missing file is an input/output error, apart from the EInvalidGraphic raised for unreadable
// content.
TEST_F(GraphicsFileTest, MissingJpegRaisesInOutError) {
    TBitmap b;
    EXPECT_THROW(LoadJpegFile(PathOf("nothing.jpg"), b), EInOutError);
}

// ---- pictures ----------------------------------------------------------------------

TEST_F(GraphicsFileTest, PictureChoosesJpegByTheEndingInAnyCase) {
    std::string jpeg = EncodeJpeg(20, 10);
    // Each ending, whatever its case, must be read as JPEG and notify OnChange exactly once.
    for (const char* name : {"a.jpg", "b.JPG", "c.Jpeg", "d.jpeg"}) {
        TPicture picture;
        int changes = 0;
        picture.OnChange = [&] { ++changes; };
        picture.LoadFromFile(Write(name, jpeg));
        EXPECT_EQ(picture.Bitmap().Width(), 20) << name;
        EXPECT_EQ(changes, 1) << name;
    }
    TPicture picture;
    // A .bmp ending picks the bitmap reader even for JPEG bytes, so the load fails as an invalid
    // bitmap.
    EXPECT_THROW(picture.LoadFromFile(Write("e.bmp", jpeg)), EInvalidGraphic);  // read as a bitmap
}

// Neither a broken JPEG nor a missing bitmap may replace the loaded 6 by 6 picture or call
// OnChange.
TEST_F(GraphicsFileTest, FailedPictureLoadKeepsTheOldPictureWithoutNotifying) {
    TPicture picture;
    Sprite().SaveToFile(PathOf("sprite.bmp"));
    picture.LoadFromFile(PathOf("sprite.bmp"));
    int changes = 0;
    picture.OnChange = [&] { ++changes; };
    EXPECT_THROW(picture.LoadFromFile(Write("bad.jpg", "no jpeg")), EInvalidGraphic);
    EXPECT_THROW(picture.LoadFromFile(PathOf("missing.bmp")), EInOutError);
    EXPECT_EQ(picture.Bitmap().Width(), 6);
    EXPECT_EQ(changes, 0);
}

}  // namespace
