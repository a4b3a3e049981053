/*
 * Turns colour values into RGB, keeps font settings that notify on change, and draws lines,
 * rectangles, ellipses, text and bitmaps into a 32-bit image. Each shape is built as a Region with
 * one span per row. Interior shrinks that region by the pen width, the brush fills what is left
 * and the pen paints the band between them, so each pixel is combined once. Every canvas call
 * checks Usable first, which converts a target that is not 32-bit to RGB32 in place. TBitmap owns
 * the image that its canvas draws on; TPicture loads into a temporary bitmap and then assigns it.
 */
#include "Graphics.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "CodePage.h"
#include "Faces.h"
#include "Native.h"
#include "PictureDecoding.h"
#include "QtBridge.h"

namespace cl {

// ---- colours ------------------------------------------------------------------

namespace {

// Pairs a system colour constant with the RGB it is shown as; ColorToRGB searches the table in
// order.
struct SystemColor {
    TColor color;
    uint32_t rgb;
};
constexpr SystemColor kSystemColors[] = {
    {clScrollBar, 0xC8C8C8},    {clBackground, 0x004E98}, {clWindow, 0xFFFFFF},   {clWindowText, 0x000000},
    {clBtnFace, 0xF0F0F0},      {clBtnShadow, 0xA0A0A0},  {clGrayText, 0x6D6D6D}, {clBtnText, 0x000000},
    {clBtnHighlight, 0xFFFFFF}, {clInfoText, 0x000000},   {clInfoBk, 0xFFFFE1},
};

// A top byte of 0xFF marks a system colour index; any other colour keeps its blue, green and red
// in the low 24 bits.
bool IsSystemColor(TColor color) { return (static_cast<uint32_t>(color) >> 24) == 0xFF; }

}  // namespace

// System colours come from the table. Other colours have their byte order reversed from 0x00BBGGRR
// to 0x00RRGGBB.
uint32_t ColorToRGB(TColor color) {
    if (IsSystemColor(color)) {
        for (const SystemColor& s : kSystemColors)
            if (s.color == color) return s.rgb;
        return 0x000000;  // an index the desktop does not know shows black
    }
    uint32_t bgr = static_cast<uint32_t>(color) & 0xFFFFFF;
    // For example, bgr 0x123456 gives (0x56 << 16) | 0x3400 | 0x12 = 0x563412. Any bits above the
    // low 24 were already masked off.
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | (bgr >> 16);
}

// ---- fonts --------------------------------------------------------------------

namespace {
// Fixed 96 dpi. 4p/3 never ends in a half; 3px/4 rounds halves up.
int PointsToPixels(int points) { return (8 * points + 3) / 6; }
// The default height of 11 px gives (33 + 2) / 4 = 8 points, and 8 points gives (64 + 3) / 6 = 11
// px, so the default round-trips.
int PixelsToPoints(int pixels) { return (3 * pixels + 2) / 4; }
}  // namespace

// Only the pixel height is stored, so the size in points is worked out again from it on each call.
int TFont::Size() const { return PixelsToPoints(pixelHeight_); }

// An empty name is ignored. OnChange fires only when the name really differs.
void TFont::SetName(const String& name) {
    if (name.empty() || name == name_) return;
    name_ = name;
    Changed();
}

// A negative point size is taken as its magnitude before it is converted to pixels.
void TFont::SetSize(int points) { SetHeight(PointsToPixels(std::abs(points))); }

void TFont::SetHeight(int pixels) {
    pixels = std::abs(pixels);
    if (pixels == pixelHeight_) return;
    pixelHeight_ = pixels;
    Changed();
}

void TFont::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    if (style == style_) return;
    style_ = style;
    Changed();
}

// Copies every field and then notifies, even when nothing differs. OnChange itself is not copied.
void TFont::Assign(const TFont& other) {
    name_ = other.name_;
    pixelHeight_ = other.pixelHeight_;
    color_ = other.color_;
    style_ = other.style_;
    Changed();
}

void TFont::Changed() {
    if (OnChange) OnChange();
}

// ---- the Qt side of colours and fonts -------------------------------------------

namespace qt {

namespace {
// Face names are compared without regard to case, as Windows does.
bool SameFaceName(const String& a, const char* b) { return QString::compare(ToQt(a), b, Qt::CaseInsensitive) == 0; }
}  // namespace

// The alpha is forced to opaque, because ColorToRGB leaves the top byte at zero.
QColor ToQColor(TColor color) { return QColor::fromRgb(ColorToRGB(color) | 0xFF000000u); }

QFont ToQFont(const TFont& font) {
    QFont result(InstalledFace(font.Name()));
    // A zero height is raised to one pixel, so the QFont always gets a positive pixel size.
    result.setPixelSize(std::max(1, font.Height()));
    result.setBold(font.Has(fsBold));
    result.setItalic(font.Has(fsItalic));
    result.setUnderline(font.Has(fsUnderline));
    result.setStrikeOut(font.Has(fsStrikeOut));
    return result;
}

// TextWidth and TextOut both pass text through here, so the width that is measured matches the
// glyphs that are drawn.
QString MapFontText(const TFont& font, const String& text) {
    QString result = ToQt(text);
    // The symbol face is not installed; its "r" is the multiplication sign.
    if (SameFaceName(font.Name(), "Webdings")) result.replace(QChar('r'), QChar(0x00D7));
    return result;
}

}  // namespace qt

// ---- pixels and shapes ------------------------------------------------------------

namespace {

constexpr QRgb kOpaque = 0xFF000000u;

QRgb ToPixel(TColor color) { return ColorToRGB(color) | kOpaque; }

// This reverses the byte swap and drops the alpha. The result is a plain colour, never a system
// colour.
TColor FromPixel(QRgb pixel) { return static_cast<TColor>((qBlue(pixel) << 16) | (qGreen(pixel) << 8) | qRed(pixel)); }

// The pixel is opaque again after each operation, because ~ and ^ would clear the alpha byte.
// Doing pmNotXor twice gives ~(s ^ ~(s ^ d)) = d, so the pixel is restored.
QRgb Combine(TPenMode mode, QRgb source, QRgb dest) {
    switch (mode) {
        case pmNotXor: return ~(source ^ dest) | kOpaque;
        case pmXor: return (source ^ dest) | kOpaque;
        case pmNot: return ~dest | kOpaque;
        case pmCopy: break;
    }
    return source;
}

// The 8x8 hatch patterns, aligned to the image origin. Only the lines are
// painted; the gaps keep what was there (no background colour is laid).
bool HatchCovers(TBrushStyle style, int x, int y) {
    // The & 7 tests also work for negative sums under two's complement. For example, with bsCross
    // at (8, 3) the vertical test is true, so that pixel is painted.
    bool horizontal = (y & 7) == 0, vertical = (x & 7) == 0;
    bool forward = ((x - y) & 7) == 0, backward = ((x + y) & 7) == 0;
    switch (style) {
        case bsHorizontal: return horizontal;
        case bsVertical: return vertical;
        case bsFDiagonal: return forward;
        case bsBDiagonal: return backward;
        case bsCross: return horizontal || vertical;
        case bsDiagCross: return forward || backward;
        case bsSolid:
        case bsClear: break;
    }
    // bsSolid covers every pixel and bsClear covers none.
    return style == bsSolid;
}

// Raw access to a 32-bit target; other formats are converted once.
QRgb* Row(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }

// This fails only for a null pointer or a null image. The conversion replaces the target itself,
// so the later Row calls can treat each scan line as QRgb values.
bool Usable(QImage* image) {
    if (!image || image->isNull()) return false;
    if (image->depth() != 32) *image = image->convertToFormat(QImage::Format_RGB32);
    return true;
}

// Paints x0..x1 (inclusive) of row y, clipped to the image.
void PaintSpan(QImage& image, int y, int x0, int x1, QRgb color, TPenMode mode, TBrushStyle pattern) {
    // Clipping happens here, so callers may pass spans that lie partly or wholly outside the
    // image.
    if (y < 0 || y >= image.height()) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, image.width() - 1);
    if (x0 > x1) return;
    QRgb* row = Row(image, y);
    for (int x = x0; x <= x1; ++x)
        if (HatchCovers(pattern, x, y)) row[x] = Combine(mode, color, row[x]);
}

// A convex shape as one span per row (x1 < x0: an empty row).
struct Span {
    // The default span is empty. It also works as the starting value for the min and max that
    // widen spans in PaintWideLine.
    int x0 = INT_MAX, x1 = INT_MIN;
    bool Empty() const { return x1 < x0; }
};
struct Region {
    int top = 0;
    std::vector<Span> rows;
    // Rows outside the region read as empty. Because of that, Interior treats the area just beyond
    // the shape as outside it.
    const Span& At(int y) const {
        static const Span kEmpty;
        int i = y - top;
        return i >= 0 && i < static_cast<int>(rows.size()) ? rows[i] : kEmpty;
    }
};

Region RectRegion(int left, int top, int right, int bottom) {
    // Right and bottom are exclusive. RectRegion(0, 0, 3, 2) gives two rows, each spanning x 0..2.
    // If bottom is not above top there are no rows; if right is not past left every span is empty.
    Region r{top, std::vector<Span>(std::max(0, bottom - top), Span{left, right - 1})};
    return r;
}

// The ellipse inscribed in the box: it touches every edge of the box's
// pixels (x left..right-1, y top..bottom-1) and is symmetric in both axes.
Region EllipseRegion(int left, int top, int right, int bottom) {
    // Rows start empty, so a box with no width returns only empty rows.
    Region r{top, std::vector<Span>(std::max(0, bottom - top))};
    if (right <= left) return r;
    // Take the box 0..5, so right = 5. Then cx = 2 and rx = 2. On the middle row half = 2 and x0 =
    // ceil(-0.5) = 0, which gives the span 0..4.
    double cx = (left + right - 1) / 2.0, cy = (top + bottom - 1) / 2.0;
    double rx = (right - left - 1) / 2.0, ry = (bottom - top - 1) / 2.0;
    for (int y = top; y < bottom; ++y) {
        // A box one row high has ry = 0. Its row takes dy = 0 and so spans the full width.
        double dy = ry > 0 ? (y - cy) / ry : 0.0;
        double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        int x0 = static_cast<int>(std::ceil(cx - half - 0.5));
        x0 = std::max(x0, left);
        // The right end mirrors x0 about the centre. 2 * cx is always a whole number, so the row
        // stays symmetric.
        r.rows[y - top] = Span{x0, static_cast<int>(std::lround(2 * cx - x0))};
    }
    return r;
}

// What is left of the shape after removing the band of the given width
// along its border (the pen's outline stays inside the box).
Region Interior(const Region& shape, int width) {
    // Each inner row is the intersection, over the rows within width, of their spans shrunk by
    // width - |dy|. For a box 0..9 and width 1, a middle row gives 1..8 at dy = 0 and 0..9 at dy =
    // ±1, so the result is 1..8.
    Region inner{shape.top, std::vector<Span>(shape.rows.size())};
    for (size_t i = 0; i < shape.rows.size(); ++i) {
        int y = shape.top + static_cast<int>(i);
        // The search starts from the widest possible span so that each max and min can only narrow
        // it.
        Span s{INT_MIN, INT_MAX};
        for (int dy = -width; dy <= width; ++dy) {
            const Span& other = shape.At(y + dy);
            if (other.Empty()) {
                // If any row in reach is empty, this row belongs entirely to the outline. That
                // makes the top and bottom width rows solid pen.
                s = Span{};
                break;
            }
            int shrink = width - std::abs(dy);
            s.x0 = std::max(s.x0, other.x0 + shrink);
            s.x1 = std::min(s.x1, other.x1 - shrink);
        }
        inner.rows[i] = s;
    }
    return inner;
}

void PaintRegion(QImage& image, const Region& region, QRgb color, TPenMode mode, TBrushStyle pattern) {
    for (size_t i = 0; i < region.rows.size(); ++i) {
        const Span& s = region.rows[i];
        if (!s.Empty()) PaintSpan(image, region.top + static_cast<int>(i), s.x0, s.x1, color, mode, pattern);
    }
}

// The shape's pixels outside the interior, each painted once.
void PaintOutline(QImage& image, const Region& shape, const Region& inner, QRgb color, TPenMode mode) {
    // The interior has the same top and number of rows as the shape, so the rows pair up index for
    // index. The pixels left and right of the inner span are painted, or the whole row when the
    // inner span is empty.
    for (size_t i = 0; i < shape.rows.size(); ++i) {
        const Span& s = shape.rows[i];
        const Span& in = inner.rows[i];
        int y = shape.top + static_cast<int>(i);
        if (in.Empty()) {
            PaintSpan(image, y, s.x0, s.x1, color, mode, bsSolid);
            continue;
        }
        PaintSpan(image, y, s.x0, in.x0 - 1, color, mode, bsSolid);
        PaintSpan(image, y, in.x1 + 1, s.x1, color, mode, bsSolid);
    }
}

void PaintShape(QImage& image, const Region& shape, const TPen& pen, const TBrush& brush) {
    // The outline is always painted solid, so psDash and psDot do not apply to shapes. The fill
    // uses the pen mode, so a not-xor shape drawn twice erases itself.
    bool outlined = pen.Style != psClear && pen.Width > 0;
    Region inner = outlined ? Interior(shape, pen.Width) : shape;
    if (brush.Style != bsClear) PaintRegion(image, inner, ToPixel(brush.Color), pen.Mode, brush.Style);
    if (outlined) PaintOutline(image, shape, inner, ToPixel(pen.Color), pen.Mode);
}

// ---- lines ----------------------------------------------------------------------

struct Point {
    int x, y;
};

// Visits the points from `from` towards `to`, without `to` itself, in order.
template <typename Visit>
void ForEachLinePoint(Point from, Point to, Visit visit) {
    // Integer stepping for a line in any direction. From (0,0) to (3,1) it visits (0,0), (1,0) and
    // (2,1), then stops at the end point. If from equals to, nothing is visited.
    int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    Point p = from;
    while (p.x != to.x || p.y != to.y) {
        visit(p);
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.x += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.y += sy;
        }
    }
}

// On and off lengths of the dashed styles of a one-pixel pen.
bool StyleShows(TPenStyle style, size_t index) {
    // A dash is 18 pixels on and 6 off, and a dot is 3 on and 3 off. Any other style draws solid.
    switch (style) {
        case psDash: return index % 24 < 18;
        case psDot: return index % 6 < 3;
        default: return true;
    }
}

void PaintThinLine(QImage& image, Point from, Point to, const TPen& pen) {
    QRgb color = ToPixel(pen.Color);
    // The pattern restarts at every call, so each LineTo segment begins with the "on" part.
    size_t index = 0;
    ForEachLinePoint(from, to, [&](Point p) {
        if (StyleShows(pen.Style, index++)) PaintSpan(image, p.y, p.x, p.x, color, pen.Mode, bsSolid);
    });
}

// A wide line is a square pen moved along the whole line, ends included; the
// result is convex, so one span per row holds it and each pixel is painted once.
void PaintWideLine(QImage& image, Point from, Point to, const TPen& pen) {
    // A width of 3 gives offsets -1..1. A width of 4 gives -1..2, so the extra pixel of an even
    // width falls to the right and below.
    int low = -(pen.Width - 1) / 2, high = low + pen.Width - 1;
    int top = std::min(from.y, to.y) + low, bottom = std::max(from.y, to.y) + high;
    // The band covers every row that a stamp reaches. Its spans start empty and are widened by min
    // and max.
    Region band{top, std::vector<Span>(bottom - top + 1)};
    auto stamp = [&](Point p) {
        for (int y = p.y + low; y <= p.y + high; ++y) {
            Span& s = band.rows[y - top];
            s.x0 = std::min(s.x0, p.x + low);
            s.x1 = std::max(s.x1, p.x + high);
        }
    };
    ForEachLinePoint(from, to, stamp);
    // ForEachLinePoint leaves out the end point, so it is stamped separately. Wide lines therefore
    // include their last point, while thin lines do not.
    stamp(to);
    PaintRegion(image, band, ToPixel(pen.Color), pen.Mode, bsSolid);
}

// ---- images -------------------------------------------------------------------------

QImage AsRgb32(const QImage& image) {
    // If the image is already RGB32 it is returned as it is; otherwise a converted copy is
    // returned.
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

// Copies source onto dest at (x, y); pixels of the key colour are left out.
// The source is taken by value so that drawing an image onto itself reads
// the old pixels.
void Blit(QImage& dest, int x, int y, QImage source, std::optional<QRgb> key) {
    source = AsRgb32(source);
    // x0 skips source columns that would fall left of the destination, and x1 stops at its right
    // edge. Rows are clipped the same way in the loop.
    int x0 = std::max(0, -x), x1 = std::min(source.width(), dest.width() - x);
    for (int sy = std::max(0, -y); sy < source.height() && y + sy < dest.height(); ++sy) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        QRgb* to = Row(dest, y + sy);
        for (int sx = x0; sx < x1; ++sx)
            if (!key || (from[sx] | kOpaque) != *key) to[x + sx] = from[sx] | kOpaque;
    }
}

// The part of the source scaled to the size (nearest pixel, as the desktop
// stretches); a negative width or height mirrors it.
QImage Stretched(const QImage& source, const TRect& part, int width, int height) {
    // The part is normalised to positive size. It is mirrored along an axis when exactly one of
    // the part size and the target size is negative, so a part of width -10 drawn at width 20
    // comes out flipped.
    QRect from(std::min(part.Left, part.Right), std::min(part.Top, part.Bottom), std::abs(part.Width()),
               std::abs(part.Height()));
    bool mirrorX = (part.Width() < 0) != (width < 0), mirrorY = (part.Height() < 0) != (height < 0);
    QImage piece = source.copy(from).mirrored(mirrorX, mirrorY);
    // When the sizes already match, the scaling step is skipped.
    if (piece.width() == std::abs(width) && piece.height() == std::abs(height)) return piece;
    return piece.scaled(std::abs(width), std::abs(height), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

std::optional<QRgb> TransparentKey(const TBitmap& bitmap) {
    if (!bitmap.Transparent || bitmap.Empty()) return std::nullopt;
    // The key is given an opaque alpha so that it compares equal to source pixels, which Blit also
    // ORs with kOpaque.
    return qt::ImageOf(bitmap).pixel(0, 0) | kOpaque;
}

}  // namespace

// ---- canvas ---------------------------------------------------------------------------

TCanvas::TCanvas(detail::Pixels* target) : target_(target) {}
TCanvas::~TCanvas() = default;

// The pen position and the settings are kept when the target changes.
void TCanvas::SetTarget(detail::Pixels* target) { target_ = target; }

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
    // The pen moves to the new point even when nothing is drawn: for example, when there is no
    // usable target, the style is psClear or the width is not positive.
    Point from{penX_, penY_}, to{x, y};
    MoveTo(x, y);
    if (!Usable(target_) || Pen.Style == psClear || Pen.Width <= 0) return;
    // Wide lines take no dash or dot pattern; PaintWideLine always paints solid.
    if (Pen.Width > 1)
        PaintWideLine(*target_, from, to, Pen);
    else
        PaintThinLine(*target_, from, to, Pen);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    // After the swap, corners given in either order describe the same box. Its right and bottom
    // edges are still excluded.
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (Usable(target_)) PaintShape(*target_, RectRegion(left, top, right, bottom), Pen, Brush);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (Usable(target_)) PaintShape(*target_, EllipseRegion(left, top, right, bottom), Pen, Brush);
}

// Filling and framing copy the brush whatever the pen mode, as on the desktop.
void TCanvas::FillRect(const TRect& rect) {
    // The corners are not swapped here, so a rectangle with Right < Left or Bottom < Top paints
    // nothing.
    if (!Usable(target_) || Brush.Style == bsClear) return;
    PaintRegion(*target_, RectRegion(rect.Left, rect.Top, rect.Right, rect.Bottom), ToPixel(Brush.Color), pmCopy,
                Brush.Style);
}

void TCanvas::FrameRect(const TRect& rect) {
    if (!Usable(target_) || rect.Width() <= 0 || rect.Height() <= 0) return;
    Region box = RectRegion(rect.Left, rect.Top, rect.Right, rect.Bottom);
    // Interior with width 1 leaves exactly a one-pixel ring of the box to paint.
    PaintOutline(*target_, box, Interior(box, 1), ToPixel(Brush.Color), pmCopy);
}

void TCanvas::TextOut(int x, int y, const String& text) {
    // The width is measured before the target check, so the pen still advances when nothing can be
    // drawn.
    int width = TextWidth(text);
    if (Usable(target_)) {
        QFont font = qt::ToQFont(Font);
        QFontMetrics metrics(font);
        QPainter painter(target_);
        // The background is a box as wide as the text and one font line high, with y at its top.
        // The text is then drawn on the baseline at y + ascent.
        if (Brush.Style != bsClear) painter.fillRect(QRect(x, y, width, metrics.height()), qt::ToQColor(Brush.Color));
        painter.setFont(font);
        painter.setPen(qt::ToQColor(Font.Color()));
        painter.drawText(QPoint(x, y + metrics.ascent()), qt::MapFontText(Font, text));
    }
    MoveTo(x + width, y);  // the pen follows the text
}

int TCanvas::TextWidth(const String& text) {
    return QFontMetrics(qt::ToQFont(Font)).horizontalAdvance(qt::MapFontText(Font, text));
}

// The text is ignored; the result is the line height of the font.
int TCanvas::TextHeight(const String& text) { return QFontMetrics(qt::ToQFont(Font)).height(); }

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    if (Usable(target_) && !bitmap.Empty()) Blit(*target_, x, y, qt::ImageOf(bitmap), TransparentKey(bitmap));
}

void TCanvas::StretchDraw(const TRect& rect, const TBitmap& bitmap) {
    if (!Usable(target_) || bitmap.Empty() || rect.Width() == 0 || rect.Height() == 0) return;
    // The whole bitmap is stretched. A negative width or height in rect mirrors the picture.
    TRect whole = Rect(0, 0, bitmap.Width(), bitmap.Height());
    QImage scaled = Stretched(qt::ImageOf(bitmap), whole, rect.Width(), rect.Height());
    // The top-left corner is taken after normalising, because Stretched has already mirrored the
    // image.
    Blit(*target_, std::min(rect.Left, rect.Right), std::min(rect.Top, rect.Bottom), scaled, TransparentKey(bitmap));
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect) {
    // The source only has to hold an image. It is read as it is and never converted.
    if (!Usable(target_) || !source.target_ || source.target_->isNull()) return;
    if (dest.Width() == 0 || dest.Height() == 0 || sourceRect.Width() == 0 || sourceRect.Height() == 0) return;
    QImage piece = Stretched(*source.target_, sourceRect, dest.Width(), dest.Height());
    Blit(*target_, std::min(dest.Left, dest.Right), std::min(dest.Top, dest.Bottom), piece, std::nullopt);
}

TColor TCanvas::Pixel(int x, int y) const {
    // This does not call Usable, so a read never changes the target's format. Points outside the
    // image give clNone.
    if (!target_ || !target_->valid(x, y)) return clNone;
    return FromPixel(target_->pixel(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    // Writes outside the image are ignored without any error.
    if (Usable(target_) && target_->valid(x, y)) Row(*target_, y)[x] = ToPixel(color);
}

// ---- bitmap -----------------------------------------------------------------------------

namespace {

String Quoted(const String& path) { return "\"" + path + "\""; }

QImage DecodeBmpFile(const String& path) { return pictures::DecodeBmp(pictures::ReadPictureFile(path)); }

bool HasJpegEnding(const String& path) {
    QString name = qt::ToQt(path);
    return name.endsWith(".jpg", Qt::CaseInsensitive) || name.endsWith(".jpeg", Qt::CaseInsensitive);
}

}  // namespace

// canvas_ points at the object that image_ owns. Later assignments write through *image_, so that
// address does not change and the canvas never needs SetTarget.
TBitmap::TBitmap() : image_(std::make_unique<detail::Pixels>()), canvas_(std::make_unique<TCanvas>(image_.get())) {}
TBitmap::~TBitmap() = default;

// The copy gets its own image and canvas. Only the pixels and Transparent are copied, not the
// canvas's pen, brush or font.
TBitmap::TBitmap(const TBitmap& other) : TBitmap() { Assign(other); }

TBitmap& TBitmap::operator=(const TBitmap& other) {
    Assign(other);
    return *this;
}

int TBitmap::Width() const { return image_->width(); }
int TBitmap::Height() const { return image_->height(); }
bool TBitmap::Empty() const { return image_->isNull() || image_->width() == 0 || image_->height() == 0; }

void TBitmap::SetSize(int width, int height) {
    // A width or height that is zero or negative empties the bitmap.
    if (width <= 0 || height <= 0) return Clear();
    if (width == Width() && height == Height()) return;
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(Qt::white);
    // The old pixels keep their place at the top left, and anything beyond them is cropped. Going
    // from 10x10 to 20x5, the top five rows are kept and columns 10..19 are white.
    if (!Empty()) Blit(resized, 0, 0, *image_, std::nullopt);
    *image_ = resized;
}

void TBitmap::LoadFromFile(const String& path) { *image_ = DecodeBmpFile(path); }

void TBitmap::SaveToFile(const String& path) const {
    if (Empty()) throw EInvalidGraphic("An empty bitmap cannot be saved");
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // The BMP is encoded into memory first. The file is only opened once the data is ready.
    image_->save(&buffer, "BMP");
    File file;
    if (!file.OpenRewrite(path)) throw EInOutError("Cannot create file " + Quoted(PathAsText(path)));
    file.Write(String(data.constData(), static_cast<size_t>(data.size())));
    file.Finish();
}

void TBitmap::LoadFromResource(const String& name) {
    // ":/" is Qt's prefix for resources compiled into the program.
    QString resource = ":/images/" + qt::ToQt(name);
    if (!QFile::exists(resource)) throw EInvalidGraphic("Resource " + Quoted(name) + " not found");
    QImage image(resource);
    if (image.isNull()) throw EInvalidGraphic("Bitmap image is not valid");
    *image_ = AsRgb32(image);
}

void TBitmap::Assign(const TBitmap& other) {
    // Assigning a bitmap to itself changes nothing.
    if (&other == this) return;
    *image_ = *other.image_;  // shared until either side draws: then copied
    Transparent = other.Transparent;
}

// A null image makes Empty true and gives Width and Height 0.
void TBitmap::Clear() { *image_ = QImage(); }

TCanvas& TBitmap::Canvas() { return *canvas_; }

void LoadJpegFile(const String& path, TBitmap& into) {
    qt::ImageOf(into) = pictures::DecodeJpeg(pictures::ReadPictureFile(path));
}

// ---- picture ------------------------------------------------------------------------------

void TPicture::LoadFromFile(const String& path) {
    TBitmap loaded;  // the old picture stays until the new one is complete
    if (HasJpegEnding(path))
        LoadJpegFile(path, loaded);
    else
        loaded.LoadFromFile(path);
    // This is reached only when the load succeeded. If loading throws, the old picture stays and
    // OnChange does not fire.
    Assign(loaded);
}

void TPicture::Assign(const TBitmap& bitmap) {
    bitmap_.Assign(bitmap);
    if (OnChange) OnChange();
}

}  // namespace cl
