// Pictures built into the programs (linked in through the suite_pictures
// library) and loaded by name, e.g. cl::TBitmap::LoadFromResource(
// builtin::HintFace). Each is a 24-bit BMP whose background is one plain
// colour (its top-left pixel), so it can be drawn transparently.
// Plain C++ (no Qt): program code may include it. The build reads the names
// from the "inline constexpr const char*" lines below; keep one per line.
#pragma once

#include <array>

namespace builtin {

// Trainers: the hint box's smiling face, on the hint box's colour.
inline constexpr const char* HintFace = "HintFace";
// Trainers: the definitions button (a red question mark on a yellow disc)
// and its greyed form for the disabled button.
inline constexpr const char* DefinitionsGlyph = "DefinitionsGlyph";
inline constexpr const char* DefinitionsGlyphDisabled = "DefinitionsGlyphDisabled";
// Maze game: the direction pad.
inline constexpr const char* ArrowUp = "ArrowUp";
inline constexpr const char* ArrowDown = "ArrowDown";
inline constexpr const char* ArrowLeft = "ArrowLeft";
inline constexpr const char* ArrowRight = "ArrowRight";
inline constexpr const char* ArrowUpLeft = "ArrowUpLeft";
inline constexpr const char* ArrowUpRight = "ArrowUpRight";
inline constexpr const char* ArrowDownLeft = "ArrowDownLeft";
inline constexpr const char* ArrowDownRight = "ArrowDownRight";
// Both games: the rules button (an open book).
inline constexpr const char* RulesGlyph = "RulesGlyph";
// Three-in-line side panel: cells with background left (a tile), questions
// answered correctly (a ticked question mark), bombs in stock (a bomb).
inline constexpr const char* TilesLeftPicture = "TilesLeftPicture";
inline constexpr const char* AnswersPicture = "AnswersPicture";
inline constexpr const char* BombStockPicture = "BombStockPicture";

struct Picture {
    const char* name;
    int width;
    int height;
};

inline constexpr std::array<Picture, 15> All = {{
    {HintFace, 109, 108},
    {DefinitionsGlyph, 24, 24},
    {DefinitionsGlyphDisabled, 24, 24},
    {ArrowUp, 16, 16},
    {ArrowDown, 16, 16},
    {ArrowLeft, 16, 16},
    {ArrowRight, 16, 16},
    {ArrowUpLeft, 16, 16},
    {ArrowUpRight, 16, 16},
    {ArrowDownLeft, 16, 16},
    {ArrowDownRight, 16, 16},
    {RulesGlyph, 24, 24},
    {TilesLeftPicture, 57, 57},
    {AnswersPicture, 57, 57},
    {BombStockPicture, 57, 57},
}};

// Where the resources live: ":/images/" + name.
inline constexpr const char* ResourcePrefix = ":/images/";

}  // namespace builtin
