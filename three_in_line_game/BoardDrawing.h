// Drawing the board into its off-screen bitmap: the tile on the cells that
// have background, the level's picture on the cells that have lost it, the
// pieces over them and the selection frame.
#pragma once

#include <array>
#include <cstdint>

#include "BoardModel.h"
#include "Graphics.h"

namespace trevast {

// The five piece pictures besides the colour circles.
enum PiecePicture { RegularBombPicture, NuclearBombPicture, ColourBombOverlay, SignPicture, TimePicture };
constexpr int PiecePictureCount = 5;
constexpr int ColourCount = 9;

struct BoardPictures {
    cl::TBitmap TileBitmap;  // as loaded
    cl::TBitmap ScaledTile;  // the tile at the cell's scale, made once per level
    std::array<cl::TBitmap, PiecePictureCount> PieceBitmaps;
    std::array<cl::TBitmap, ColourCount> ColourBitmaps;  // colours 1..9
    cl::TBitmap BoardBitmap;                             // the board as shown, the paint box's size
    cl::TBitmap PictureBitmap;                           // the level's background under the board
};

// The tile's scale in percent for a cell size: (cellSize - 4) * 100 div the
// tile's height; 0 when there is no tile.
int TileScalePercent(int cellSize, const cl::TBitmap& tile);
// ScaledTile from TileBitmap for the cell size (empty when the tile is
// missing or scales to nothing).
void PrepareScaledTile(BoardPictures& pictures, int cellSize);

// The picture a piece code shows alone (the colour bomb's overlay for kind
// 4), or none.
const cl::TBitmap* PictureOfCode(const BoardPictures& pictures, int32_t code);

// Every cell of the board; a selected cell gets the black frame, otherwise
// the whole background is laid first. skipFalling leaves out the pieces of
// the cells that fall in this pass.
void RedrawBoard(const TrevastState& s, BoardPictures& pictures, bool skipFalling);
// The rectangle of cells between two cells, after the background is laid
// again around both.
void RedrawCells(const TrevastState& s, BoardPictures& pictures, int x1, int y1, int x2, int y2);
// One piece at a pixel place, centred in a cell's square.
void DrawPieceAt(const TrevastState& s, BoardPictures& pictures, int32_t code, int px, int py);

}  // namespace trevast
