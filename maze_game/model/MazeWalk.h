// Moving the hero on the maze: the view's place and scrolling, the drawing
// codes of the view, which cells a click can reach, the path search and the
// revealing of hidden cells. Pure model code on MazeState; the form draws
// and waits.
#pragma once

#include <array>
#include <cstdint>

#include "MazeModel.h"

namespace wimbrel {

// The view's working copies hold at most this many cells a side.
constexpr int MaxViewCells = 19;
// Width of the side panel right of the view.
constexpr int SidePanelWidth = 134;

// ---- the view on the form ----------------------------------------------------

struct ViewBounds {
    int left;
    int top;
    int width;
    int height;
};

// The maze view left of the side panel: as many whole cells as fit into the
// form's width less the panel and into the client height less 2, but at most
// the maze's side and at most MaxViewCells; centred in that room.
ViewBounds LayOutView(int formWidth, int clientHeight, int mazeSize);

// Cells shown across and down, from the view bounds of the state (0 to
// MaxViewCells).
int ViewColumns(const MazeState& s);
int ViewRows(const MazeState& s);

// Moves the view only as far as needed to keep one cell between the hero and
// its edges; a view of `columns` x `rows` cells. The view may reach beyond
// the maze.
void ScrollView(MazeState& s, int columns, int rows);

// ---- drawing codes ----------------------------------------------------------------

// Index of the item or animal at (x, y) in its list, 0 when there is none.
int ItemAt(const MazeState& s, int x, int y);
int AnimalAt(const MazeState& s, int x, int y);

// What the views show for maze cell (x, y): OutsideCode beyond 1..MazeSize;
// ItemCodeBase or AnimalCodeBase + the kind for a seen item or animal;
// otherwise the cell value (100 or more while unseen).
uint8_t CellCode(const MazeState& s, int x, int y);

// Where two animals stepped onto one cell the value holds 12 or more: the
// cell becomes Road again (keeping its hidden mark), so the animals vanish
// from the view until they part.
void ClearAnimalMeetings(MazeState& s);

// The drawing code of every view cell, [column][row] from 0, the hero's
// cell HeroCode.
using ViewCodeGrid = std::array<std::array<uint8_t, MaxViewCells + 1>, MaxViewCells + 1>;
ViewCodeGrid ViewCodes(const MazeState& s);

// ---- what a click reaches --------------------------------------------------------

// The view with one cell of margin: view cell (c, r) is [c+1][r+1]. Cells
// the hero can reach over seen road (and the start cell) inside the view
// hold ReachedCode.
constexpr uint8_t ReachedCode = 2;
using ReachGrid = std::array<std::array<uint8_t, MaxViewCells + 2>, MaxViewCells + 2>;
ReachGrid ReachFromHero(const MazeState& s);

enum class ClickKind { Nothing, Walk, Exit, Door, Item, Animal };

struct ClickTarget {
    ClickKind kind = ClickKind::Nothing;
    int x = 0;  // maze cell
    int y = 0;
};

// What a click on view cell (column, row) does: a reached cell other than
// the hero's is walked to; an exit, door, item or animal next to a reached
// cell is approached; anything else does nothing.
ClickTarget TargetOfClick(const MazeState& s, const ReachGrid& reach, int column, int row);

// Milliseconds between two steps: 33 on the road, 100 towards an encounter.
int StepTime(ClickKind kind);

// ---- the path ---------------------------------------------------------------------

// Depth-first search from the hero to a cell next to the target over seen
// road and the start cell inside the view, neighbours in the order left,
// right, up, down. The first path found is kept (not the shortest):
// WalkPath[1] is the hero's cell, WalkPath[PathLength] the target;
// PathLength is 0 when there is none.
void SearchPath(MazeState& s, int targetX, int targetY);

// The last path entry the hero walks to: the target itself for a road cell,
// an exit or an item; the cell before it for a door or an animal.
int LastStep(const MazeState& s, ClickKind kind);

// ---- seeing -----------------------------------------------------------------------

// The cells around the hero lose their hidden mark: one cell around, two
// with a torch.
void RevealAroundHero(MazeState& s);

}  // namespace wimbrel
