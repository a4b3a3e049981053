// Drawing the maze view, the map of the explored maze and the health bar.
#pragma once

#include <array>
#include <cstdint>

#include "Graphics.h"
#include "MazeModel.h"

namespace wimbrel {

// The sixteen 80 x 80 cell pictures, in the order of their file names
// (assets::wimbrel::CellPictures): road, brick, enter, exit, door, the five
// items, the four animals, the hero and the outside.
constexpr int CellPictureCount = 16;
using CellPictures = std::array<cl::TBitmap, CellPictureCount>;

// The picture a drawing code shows, or none (an unknown code draws nothing).
const cl::TBitmap* PictureOfCode(const CellPictures& pictures, uint8_t code);

// The map's colour of each cell kind, the hero's last.
extern const std::array<cl::TColor, 8> MapColours;

// The view cells column by column: an unseen cell black, any other the
// picture of its code at the cell's top left.
void DrawMazeView(cl::TCanvas& canvas, const MazeState& s, const CellPictures& pictures);

// The whole maze stretched over width x height: the hero yellow, a seen
// cell in its kind's colour, an unseen one black.
void DrawMazeMap(cl::TCanvas& canvas, const MazeState& s, int width, int height);

// One 6 x 12 segment per 10 health: lime, yellow below 60, red below 30.
void DrawHealthBar(cl::TCanvas& canvas, int32_t health);

}  // namespace wimbrel
