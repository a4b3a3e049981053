// Colours, pens, brushes, fonts, the canvas and bitmaps of the layer.
// A canvas draws on an off-screen image by the Windows rules: rectangles and
// ellipses exclude their right and bottom edge, a line excludes its last
// point, nothing is antialiased (so a not-xor shape drawn twice restores the
// pixels exactly).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Colors.h"
#include "Runtime.h"

namespace cl {

namespace detail {
struct Access;
class Pixels;  // the toolkit's image
}  // namespace detail

// The RGB value that a colour shows as (system colours resolved).
uint32_t ColorToRGB(TColor color);  // 0x00RRGGBB

enum TPenMode { pmCopy, pmNotXor, pmXor, pmNot };
enum TPenStyle { psSolid, psDash, psDot, psClear };
enum TBrushStyle {
    bsSolid = 0,
    bsClear = 1,
    bsHorizontal = 2,
    bsVertical = 3,
    bsFDiagonal = 4,
    bsBDiagonal = 5,
    bsCross = 6,
    bsDiagCross = 7
};

// Pen and brush are plain settings that the canvas reads at each drawing.
struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenMode Mode = pmCopy;
    TPenStyle Style = psSolid;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// A font by its Windows description. Sizes in points convert at a fixed
// 96 dpi; Height is the character height in pixels. "Arial", "Times New
// Roman" and "Courier New" map to metric-compatible faces, "MS Sans Serif"
// to a sans-serif face; "Webdings" "r" shows as the multiplication sign.
class TFont {
public:
    const String& Name() const { return name_; }
    int Size() const;                            // points
    int Height() const { return pixelHeight_; }  // pixels, positive
    TColor Color() const { return color_; }
    TFontStyles Style() const { return style_; }
    bool Has(TFontStyle s) const { return (style_ & s) != 0; }

    void SetName(const String& name);
    void SetSize(int points);
    void SetHeight(int pixels);  // a negative value is taken as its magnitude
    void SetColor(TColor color);
    void SetStyle(TFontStyles style);
    void Assign(const TFont& other);  // copies every setting, then notifies

    // Called after every change (controls repaint and resize on it).
    std::function<void()> OnChange;

private:
    void Changed();
    String name_ = "MS Sans Serif";
    int pixelHeight_ = 11;  // 8 points
    TColor color_ = clWindowText;
    TFontStyles style_ = 0;
};

class TBitmap;

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};
inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }

// Draws on an image it does not own (a paint box's surface, a bitmap).
class TCanvas {
public:
    explicit TCanvas(detail::Pixels* target = nullptr);
    ~TCanvas();
    void SetTarget(detail::Pixels* target);  // used by the owners when they resize

    TPen Pen;
    TBrush Brush;
    TFont Font;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    int PenX() const { return penX_; }
    int PenY() const { return penY_; }
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void FillRect(const TRect& rect);   // with the brush, no outline
    void FrameRect(const TRect& rect);  // one-pixel frame in the brush colour
    // Brush as background unless bsClear; the pen moves to the text's end.
    void TextOut(int x, int y, const String& text);
    int TextWidth(const String& text);
    int TextHeight(const String& text);
    void Draw(int x, int y, const TBitmap& bitmap);  // honours the bitmap's Transparent
    void StretchDraw(const TRect& rect, const TBitmap& bitmap);
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);
    TColor Pixel(int x, int y) const;  // clNone outside the image
    void SetPixel(int x, int y, TColor color);

private:
    detail::Pixels* target_;
    int penX_ = 0, penY_ = 0;
};

// A picture in memory, loaded from BMP files (and JPEG through libjpeg).
class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);

    int Width() const;
    int Height() const;
    void SetSize(int width, int height);  // new pixels are white
    bool Empty() const;
    // Raises EInvalidGraphic (or EInOutError for a missing file).
    void LoadFromFile(const String& path);
    void SaveToFile(const String& path) const;  // BMP
    // A picture built into the program (resource name as the build embeds it).
    void LoadFromResource(const String& name);
    void Assign(const TBitmap& other);
    void Clear();  // becomes empty

    // Transparent drawing leaves out the pixels of the top-left pixel's colour.
    bool Transparent = false;

    TCanvas& Canvas();

private:
    friend struct detail::Access;
    std::unique_ptr<detail::Pixels> image_;
    std::unique_ptr<TCanvas> canvas_;
};

// Decodes a JPEG file through libjpeg into the bitmap. Any libjpeg error,
// and an image over the size guard, raises EInvalidGraphic.
void LoadJpegFile(const String& path, TBitmap& into);

// The guard on the size a picture file declares (BMP and JPEG alike),
// checked before its pixels are decoded: far above any picture of the suite,
// a 4K screen's worth in all.
constexpr int MaxPictureSide = 8192;
constexpr int64_t MaxPictureArea = 3840 * 2160;

// What a TImage holds: a bitmap loaded from BMP or JPEG by the file's ending.
class TPicture {
public:
    void LoadFromFile(const String& path);  // raises as TBitmap does
    TBitmap& Bitmap() { return bitmap_; }
    const TBitmap& Bitmap() const { return bitmap_; }
    bool Empty() const { return bitmap_.Empty(); }
    void Assign(const TBitmap& bitmap);
    std::function<void()> OnChange;

private:
    TBitmap bitmap_;
};

}  // namespace cl
