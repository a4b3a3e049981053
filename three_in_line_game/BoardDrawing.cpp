/*
 * Draws the board into BoardPictures.BoardBitmap. Each in-shape cell gets its background first:
 * the scaled tile while the cell still has background, otherwise the matching square cut from
 * PictureBitmap. Its piece pictures then go on top, shifted so they sit centred in the cell.
 * RedrawBoard lays the frame or the whole picture and then every cell; RedrawCells wipes around
 * two cells and redraws the rectangle between them; DrawPieceAt puts one piece at any pixel place.
 * Null or empty pictures are skipped everywhere, so a missing file leaves only what was under it.
 */
#include "BoardDrawing.h"

#include <algorithm>

namespace trevast {

namespace {

// With a 40-pixel cell, the cell at x = 3 gets its 36-pixel tile square at left 2 * 40 + 2 = 82.
constexpr int CellGap = 2;     // pixels between a cell's edge and its tile
// The frame square is cs + 2 pixels wide, so for a 40-pixel cell it reaches from 1 pixel before
// the cell to 1 pixel past it.
constexpr int FrameWidth = 1;  // the black square reaches this far outside the cell
// For a 40-pixel cell the wiped square is 44 pixels wide, enough to cover a frame drawn 1 pixel
// outside the cell.
constexpr int WipeMargin = 2;  // a partial redraw lays the background this far around

// The piece picture of each kind that shows alone (kind 0 shows its colour).
constexpr std::array<int, 6> kKindPicture = {
    -1, TimePicture, RegularBombPicture, NuclearBombPicture, ColourBombOverlay, SignPicture};

// Colour c uses ColourBitmaps[c - 1], so colours 1..9 map to indexes 0..8; colour 0 gives no
// picture.
const cl::TBitmap* ColourPicture(const BoardPictures& p, int32_t value) {
    const int colour = ColourOf(value);
    return colour == 0 ? nullptr : &p.ColourBitmaps[colour - 1];
}

// A null or empty picture draws nothing, so the cell keeps whatever background was laid under it.
void DrawAt(cl::TCanvas& canvas, int px, int py, const cl::TBitmap* picture) {
    if (picture && !picture->Empty()) canvas.Draw(px, py, *picture);
}

// Pieces of a redraw sit at the offset of the colour-1 picture. Where that
// one is missing, the first colour picture there is sets it (a set's pieces
// are all one size), so that the other pieces are not pushed half a cell
// out of their cells.
int PieceOffset(const TrevastState& s, const BoardPictures& p) {
    // For example, a 40-pixel cell with a 32-pixel-wide picture gives (40 - 32) / 2 = 4, and that
    // offset is used for every piece of the pass.
    for (const cl::TBitmap& picture : p.ColourBitmaps)
        if (!picture.Empty()) return (s.CellSize - picture.Width()) / 2;
    return 0;  // no colour to draw
}

// PictureBitmap has the board's size, so the same rectangle serves as both the source and the
// target. Nothing is copied when there is no picture or the side is zero or less.
void CopyPicture(BoardPictures& p, int left, int top, int side) {
    if (p.PictureBitmap.Empty() || side <= 0) return;
    const cl::TRect square = cl::Rect(left, top, left + side, top + side);
    p.BoardBitmap.Canvas().CopyRect(square, p.PictureBitmap.Canvas(), square);
}

// Cells are 1-based, so cell (1, 1) starts at pixel (CellGap, CellGap). Out-of-shape cells are
// left untouched.
void DrawCellBackground(const TrevastState& s, BoardPictures& p, int x, int y) {
    if (!InShape(s, x, y)) return;
    const int cs = s.CellSize;
    const int left = (x - 1) * cs + CellGap, top = (y - 1) * cs + CellGap;
    // A board value at or above Background means the cell still has its tile; otherwise the level
    // picture shows through.
    if (s.Board[x][y] >= Background)
        DrawAt(p.BoardBitmap.Canvas(), left, top, &p.ScaledTile);
    else
        CopyPicture(p, left, top, cs - 2 * CellGap);
}

// Plain circles and colour bombs get their colour picture first. Every kind except the plain
// circle that is inside the table then gets its own picture on top, so a colour bomb shows its
// overlay over its colour. Kinds past the table draw no piece picture.
void DrawCellPiece(const TrevastState& s, BoardPictures& p, int x, int y, int offset) {
    const int32_t value = s.Board[x][y];
    const int kind = KindOf(value);
    const int px = (x - 1) * s.CellSize + offset, py = (y - 1) * s.CellSize + offset;
    cl::TCanvas& canvas = p.BoardBitmap.Canvas();
    if (kind == PlainCircle || kind == ColourBomb) DrawAt(canvas, px, py, ColourPicture(p, value));
    if (kind != PlainCircle && kind < static_cast<int>(kKindPicture.size()))
        DrawAt(canvas, px, py, &p.PieceBitmaps[kKindPicture[kind]]);
}

}  // namespace

// Integer arithmetic: a 40-pixel cell and a 64-pixel-high tile give (40 - 4) * 100 / 64 = 56.
int TileScalePercent(int cellSize, const cl::TBitmap& tile) {
    if (tile.Empty() || tile.Height() <= 0) return 0;
    return (cellSize - 2 * CellGap) * 100 / tile.Height();
}

// Both sides are scaled by the same percent and rounded down: a 64 x 64 tile at 56 percent becomes
// 35 x 35. ScaledTile is cleared first, so a missing tile leaves it empty and DrawAt skips it.
void PrepareScaledTile(BoardPictures& p, int cellSize) {
    const int percent = TileScalePercent(cellSize, p.TileBitmap);
    const int width = p.TileBitmap.Width() * percent / 100, height = p.TileBitmap.Height() * percent / 100;
    p.ScaledTile.Clear();
    if (width <= 0 || height <= 0) return;
    p.ScaledTile.SetSize(width, height);
    p.ScaledTile.Canvas().StretchDraw(cl::Rect(0, 0, width, height), p.TileBitmap);
}

// A plain circle maps to its colour picture and every other kind goes through kKindPicture. Kinds
// past the table give null, which DrawPieceAt treats as nothing to draw.
const cl::TBitmap* PictureOfCode(const BoardPictures& p, int32_t code) {
    const int kind = KindOf(code);
    if (kind == PlainCircle) return ColourPicture(p, code);
    if (kind >= static_cast<int>(kKindPicture.size())) return nullptr;
    return &p.PieceBitmaps[kKindPicture[kind]];
}

// Does nothing until the board bitmap has been sized. With a selection, only the frame square is
// laid, not the whole picture. The cells redrawn over it then leave a black ring around the
// selected cell's tile: with a 40-pixel cell at x = 3, the frame spans 79..121 and the tile
// 82..118.
void RedrawBoard(const TrevastState& s, BoardPictures& p, bool skipFalling) {
    if (p.BoardBitmap.Empty()) return;
    const int cs = s.CellSize;
    cl::TCanvas& canvas = p.BoardBitmap.Canvas();
    if (s.CellSelected) {
        const int left = (s.SelectedCell.x - 1) * cs - FrameWidth, top = (s.SelectedCell.y - 1) * cs - FrameWidth;
        canvas.Brush.Color = cl::clBlack;
        canvas.Brush.Style = cl::bsSolid;
        canvas.FillRect(cl::Rect(left, top, left + cs + 2 * FrameWidth, top + cs + 2 * FrameWidth));
    } else if (!p.PictureBitmap.Empty()) {
        canvas.Draw(0, 0, p.PictureBitmap);
    }
    const int offset = PieceOffset(s, p);
    for (int x = 1; x <= s.BoardSize; ++x)
        for (int y = 1; y <= s.BoardSize; ++y) {
            DrawCellBackground(s, p, x, y);
            // With skipFalling, a cell whose FallDepth is nonzero gets its background but no
            // piece.
            if (InShape(s, x, y) && (!skipFalling || s.FallDepth[x][y] == 0)) DrawCellPiece(s, p, x, y, offset);
        }
}

// Both cells' surroundings are wiped from the picture first, which also clears an old selection
// frame. Then every cell of the rectangle spanned by the two cells is redrawn. For cells (2, 3)
// and (3, 3) with a 40-pixel cell, the wipes start at (38, 78) and (78, 78), each 44 pixels wide.
void RedrawCells(const TrevastState& s, BoardPictures& p, int x1, int y1, int x2, int y2) {
    if (p.BoardBitmap.Empty()) return;
    const int cs = s.CellSize;
    for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}})
        CopyPicture(p, (x - 1) * cs - WipeMargin, (y - 1) * cs - WipeMargin, cs + 2 * WipeMargin);
    const int offset = PieceOffset(s, p);
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
            DrawCellBackground(s, p, x, y);
            if (InShape(s, x, y)) DrawCellPiece(s, p, x, y, offset);
        }
}

// Centres the picture using its width on both axes: a 32-pixel picture in a 40-pixel cell lands at
// px + 4, py + 4. A colour bomb draws only its overlay here, since PictureOfCode returns that one
// picture.
void DrawPieceAt(const TrevastState& s, BoardPictures& p, int32_t code, int px, int py) {
    const cl::TBitmap* picture = PictureOfCode(p, code);
    if (!picture || picture->Empty() || p.BoardBitmap.Empty()) return;
    const int w = picture->Width();
    p.BoardBitmap.Canvas().Draw(px + (s.CellSize - w) / 2, py + (s.CellSize - w) / 2, *picture);
}

}  // namespace trevast
