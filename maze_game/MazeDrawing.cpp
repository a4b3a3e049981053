/*
 * Turns the game state into pixels. A drawing code picks one of the sixteen cell pictures. The
 * maze view paints the grid that ViewCodes returns, cell by cell. The map stretches the whole maze
 * over a given size in MapColours. The health bar draws one segment per ten health. Each function
 * sets the brush itself before filling.
 */
#include "MazeDrawing.h"

#include "MazeWalk.h"

namespace wimbrel {

namespace {

// Where each drawing code's picture sits in CellPictures.
constexpr int FirstItemPicture = 5;
constexpr int FirstAnimalPicture = 10;
constexpr int HeroPicture = 14;
constexpr int OutsidePicture = 15;

// Codes 0..4 are their own index. Item code 53 gives 5 + 53 - 50 - 1 = 7, and animal code 64 gives
// 10 + 4 - 1 = 13. Codes 5 and 6, the bare Item and Animal cell values, fall through to -1.
int PictureIndex(uint8_t code) {
    if (code <= Door) return code;
    if (code > ItemCodeBase && code <= ItemCodeBase + FirstAid) return FirstItemPicture + code - ItemCodeBase - 1;
    if (code > AnimalCodeBase && code <= AnimalCodeBase + Bear) return FirstAnimalPicture + code - AnimalCodeBase - 1;
    if (code == HeroCode) return HeroPicture;
    if (code == OutsideCode) return OutsidePicture;
    return -1;
}

}  // namespace

// Indexed by cell value 0..6, and entry 7 is HeroCode, so the hero's cell is yellow.
const std::array<cl::TColor, 8> MapColours = {cl::clBtnFace, cl::clMaroon, cl::clGreen, cl::clLime,
                                              cl::clAqua,    cl::clBlue,   cl::clRed,   cl::clYellow};

const cl::TBitmap* PictureOfCode(const CellPictures& pictures, uint8_t code) {
    const int index = PictureIndex(code);
    return index < 0 ? nullptr : &pictures[index];
}

void DrawMazeView(cl::TCanvas& canvas, const MazeState& s, const CellPictures& pictures) {
    const ViewCodeGrid codes = ViewCodes(s);
    const int columns = ViewColumns(s), rows = ViewRows(s);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            const int left = c * CellPixels, top = r * CellPixels;
            canvas.Brush.Color = cl::clBlack;
            // A hidden cell is filled black. A code with no picture paints nothing, so the cell
            // keeps whatever it showed before.
            if (codes[c][r] >= HiddenMark) {
                canvas.FillRect(cl::Rect(left, top, left + CellPixels, top + CellPixels));
            } else if (const cl::TBitmap* picture = PictureOfCode(pictures, codes[c][r])) {
                canvas.Draw(left, top, *picture);
            }
        }
}

void DrawMazeMap(cl::TCanvas& canvas, const MazeState& s, int width, int height) {
    const int n = s.MazeSize;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const uint8_t value = s.MazeGrid[i][j];
            if (i == s.HeroX && j == s.HeroY)
                canvas.Brush.Color = MapColours[HeroCode];
            else if (value < HiddenMark && value < MapColours.size())
                canvas.Brush.Color = MapColours[value];
            else
                canvas.Brush.Color = cl::clBlack;
            // Edges use integer division. With n 11 and width 440, cell i covers 40(i-1) to 40i.
            // Each right edge equals the next cell's left edge, so the cells tile without gaps.
            canvas.FillRect(cl::Rect((i - 1) * width / n, (j - 1) * height / n, i * width / n, j * height / n));
        }
}

void DrawHealthBar(cl::TCanvas& canvas, int32_t health) {
    canvas.Brush.Color = health < 30 ? cl::clRed : health < 60 ? cl::clYellow : cl::clLime;
    // Health 55 gives 5 yellow segments, 6 wide and 7 pixels apart. Health below 10 draws none.
    for (int k = 1; k <= health / 10; ++k) canvas.FillRect(cl::Rect(7 * (k - 1), 2, 7 * (k - 1) + 6, 14));
}

}  // namespace wimbrel
