/*
 * Handles the player's moves on the board. A release first selects a cell; a second release on a
 * neighbour swaps the two pieces, and swaps them back when ResolveBoard finds no line; a release
 * elsewhere moves the selection instead. ActivateCell acts on a clicked cell by its kind: time
 * pieces, the three bombs, and "?" signs that lead to a question. It then resolves lines and runs
 * the cascade. BuyBomb and UseBomb manage the bought-bomb stock and set a bomb off on the selected
 * cell. All of them share TrevastState's SelectedCell, TargetCell and CellSelected, and draw
 * through the host.
 */
#include "Moves.h"

#include <cstdlib>

#include "Cascade.h"
#include "LevelProgress.h"

namespace trevast {

const cl::String UnknownElementQuestion =
    "You have selected unknown element. You have to answer to a math question to continue. Ask question?";
const cl::String NoFundsWarning =
    "You have no enough funds to buy a bomb. The more question you answered the more cash you earned. "
    "The price of a bomb is $1.00 each.";
const cl::String SelectCellWarning = "You have to select cell first.";
const cl::String NoBombWarning = "You do not have enough bomb to use. You have to buy it first";

namespace {

// A cell's position relative to the bomb's own cell.
struct Offset {
    int dx, dy;
};
// The regular bomb reaches the four orthogonal neighbours, one step away.
constexpr Offset kRegularBombReach[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
// The nuclear bomb reaches up to two steps in each orthogonal direction: eight cells in a plus
// shape.
constexpr Offset kNuclearBombReach[] = {{-1, 0}, {-2, 0}, {0, -1}, {0, -2}, {1, 0}, {2, 0}, {0, 1}, {0, 2}};

// Board coordinates are 1-based, so valid cells run from 1 to BoardSize inclusive on both axes.
bool OnBoard(const TrevastState& s, int x, int y) { return x >= 1 && x <= s.BoardSize && y >= 1 && y <= s.BoardSize; }

// The bomb's cell and every reached cell of the board that lies in the
// shape lose piece and background.
template <size_t Count>
void Explode(TrevastState& s, int x, int y, const Offset (&reach)[Count]) {
    s.Board[x][y] = 0;
    // Reached cells off the board are skipped. For example, a regular bomb at (1,1) clears only
    // (2,1) and (1,2) besides itself.
    for (const Offset& o : reach)
        if (OnBoard(s, x + o.dx, y + o.dy) && InShape(s, x + o.dx, y + o.dy)) s.Board[x + o.dx][y + o.dy] = 0;
}

// The plain circles of the bomb's colour, then the other colour bombs of
// that colour outside its row and column, then the bomb itself.
void ExplodeColourBomb(TrevastState& s, int x, int y) {
    // PieceCode drops the background, so matching below ignores each cell's background.
    const int32_t bomb = PieceCode(s.Board[x][y]);
    // The bomb's code minus its kind part gives the plain piece of the same colour.
    const int32_t plain = bomb - ColourBomb * KindStep;
    for (int i = 1; i <= s.BoardSize; ++i)
        for (int j = 1; j <= s.BoardSize; ++j)
            if (InShape(s, i, j) && PieceCode(s.Board[i][j]) == plain) s.Board[i][j] = 0;
    // The condition i != x && j != y spares the bomb's whole row and column, not just its own
    // cell.
    for (int i = 1; i <= s.BoardSize; ++i)
        for (int j = 1; j <= s.BoardSize; ++j)
            if (InShape(s, i, j) && PieceCode(s.Board[i][j]) == bomb && i != x && j != y) s.Board[i][j] = 0;
    // The bomb's cell is cleared last, after both sweeps.
    s.Board[x][y] = 0;
}

// Only orthogonal neighbours count. (2,2) and (3,3) are not neighbours; (2,2) and (2,3) are.
bool Neighbours(CellPos a, CellPos b) {
    return (a.x == b.x && std::abs(a.y - b.y) == 1) || (a.y == b.y && std::abs(a.x - b.x) == 1);
}

// Once the game is over, the board is not redrawn.
void RedrawAll(TrevastState& s, GameHost& host) {
    if (!s.GameOver) host.RedrawBoard(false);
}

// A shape cell of the board under the pixel, if any.
bool CellAtPixel(const TrevastState& s, int px, int py, CellPos& cell) {
    // Negative pixels are rejected before dividing. Integer division truncates toward zero, so px
    // = -10 with CellSize 60 would otherwise map to column 1. A CellSize of zero or less would
    // divide by zero.
    if (px < 0 || py < 0 || s.CellSize <= 0) return false;
    // With CellSize 60, px 130 gives 130 / 60 + 1 = column 3.
    cell = {px / s.CellSize + 1, py / s.CellSize + 1};
    return OnBoard(s, cell.x, cell.y) && InShape(s, cell.x, cell.y);
}

// SelectedCell is set before ActivateCell, so the clicked cell counts as selected there and a bomb
// goes off on the first click. A cell that acted does not stay selected.
void SelectAndActivate(TrevastState& s, GameHost& host, CellPos cell) {
    s.SelectedCell = cell;
    s.CellSelected = ActivateCell(s, host, cell.x, cell.y);
    RedrawAll(s, host);
}

// The second cell of a move, with a cell selected. False when the release
// ends there (a deselection, or a target that acted by itself).
bool ReleaseOnTarget(TrevastState& s, GameHost& host, CellPos cell) {
    // TargetCell is stored before the comparison, so it records even a deselecting release.
    s.TargetCell = cell;
    if (s.TargetCell == s.SelectedCell) {
        s.CellSelected = false;
        RedrawAll(s, host);
        return false;
    }
    // A target that acted by itself (false from ActivateCell) ends the move, as does a game that
    // ended during its cascade.
    if (!ActivateCell(s, host, cell.x, cell.y) || s.GameOver) return false;
    if (Neighbours(s.SelectedCell, s.TargetCell)) {
        // SwapCells clears CellSelected. The cascade runs whether or not the swap was kept.
        SwapCells(s, host, s.SelectedCell, s.TargetCell);
        if (!ResolveBoard(s, host, false)) SwapCells(s, host, s.SelectedCell, s.TargetCell);
        RunCascade(s, host, false);
    } else {
        // A target that is not a neighbour drops the old selection and becomes the new selected
        // cell.
        s.CellSelected = false;
        RedrawAll(s, host);
        SelectAndActivate(s, host, cell);
    }
    return true;
}

}  // namespace

// Resetting AskedThisMove at each press allows at most one question per press.
void PressOnBoard(TrevastState& s) { s.AskedThisMove = false; }

void ReleaseOnBoard(TrevastState& s, GameHost& host, int px, int py) {
    CellPos cell;
    // Releases after game over, or off the shape's cells, are ignored.
    if (s.GameOver || !CellAtPixel(s, px, py, cell)) return;
    if (s.CellSelected) {
        // A release that ended the move skips the score update and the level check.
        if (!ReleaseOnTarget(s, host, cell)) return;
    } else {
        SelectAndActivate(s, host, cell);
    }
    // The cascade of the move may have ended the game.
    if (s.GameOver) return;
    host.ShowScore(s.Score);
    CheckLevelComplete(s, host);
}

bool ActivateCell(TrevastState& s, GameHost& host, int x, int y) {
    bool result = true;
    bool askOnFall = false;
    // From ReleaseOnTarget this is false, because the target differs from the selected cell. A
    // bomb clicked as a target therefore does not explode and stays swappable.
    const bool selected = s.SelectedCell == CellPos{x, y};
    int32_t& value = s.Board[x][y];
    switch (KindOf(value)) {
        // A time piece acts whether or not it is selected. Its kind is stripped, leaving
        // background and colour, and bonus seconds are added.
        case TimePiece:
            value = BackgroundOf(value) + ColourOf(value);
            s.BonusSeconds += BonusSecondsPerTimePiece;
            s.LevelStats[BonusTime] = s.BonusSeconds;
            result = false;
            break;
        case RegularBomb:
            if (!selected) break;
            Explode(s, x, y, kRegularBombReach);
            ++s.LevelStats[RegularBombsUsed];
            result = false;
            break;
        case NuclearBomb:
            if (!selected) break;
            Explode(s, x, y, kNuclearBombReach);
            ++s.LevelStats[NuclearBombsUsed];
            result = false;
            break;
        case ColourBomb:
            if (!selected) break;
            ExplodeColourBomb(s, x, y);
            ++s.LevelStats[ColourBombsUsed];
            result = false;
            break;
        // Only a selected "?" asks at once, with the timer paused around the confirmation.
        // Otherwise askOnFall is passed on to the line resolution and the cascade.
        case UnknownSign:
            if (selected) {
                s.TimerPaused = true;
                if (host.Confirm(UnknownElementQuestion)) host.AskQuestion(x, y);
                result = false;
                s.TimerPaused = false;
            } else {
                askOnFall = true;
            }
            break;
        default: break;
    }
    // A line formed at this point also counts as the cell having acted.
    if (ResolveBoard(s, host, askOnFall)) result = false;
    RunCascade(s, host, askOnFall);
    return result;
}

// Both backgrounds stay in place; only the piece codes travel between the cells.
void SwapCells(TrevastState& s, GameHost& host, CellPos a, CellPos b) {
    int32_t& first = s.Board[a.x][a.y];
    int32_t& second = s.Board[b.x][b.y];
    const int32_t p1 = PieceCode(first), p2 = PieceCode(second);
    // With no piece in either cell there is no animation, and CellSelected is left unchanged.
    if (p1 == 0 && p2 == 0) return;
    first = BackgroundOf(first);
    second = BackgroundOf(second);
    const int cs = s.CellSize;
    // At frame i = 0 each piece is drawn at its own cell's top-left pixel, (x - 1) * cs. Later
    // frames shift it by i * cs / FrameParts toward the other cell.
    for (int i = 0; i < SwapFrames; ++i) {
        host.DrawPieceAt(p1, (a.x - 1) * cs + (i * cs * (b.x - a.x)) / FrameParts,
                         (a.y - 1) * cs + (i * cs * (b.y - a.y)) / FrameParts);
        host.DrawPieceAt(p2, (b.x - 1) * cs + (i * cs * (a.x - b.x)) / FrameParts,
                         (b.y - 1) * cs + (i * cs * (a.y - b.y)) / FrameParts);
        host.ShowBoard();
        cl::Sleep(SwapFrameSleep);
        // Between frames the two cells are redrawn to erase the previous frame. After the last
        // frame, the redraw at the end does this once the pieces are placed.
        if (i < SwapFrames - 1) host.RedrawCells(a.x, a.y, b.x, b.y);
    }
    // Each piece is added onto the other cell's kept background.
    first += p2;
    second += p1;
    s.CellSelected = false;
    host.RedrawCells(a.x, a.y, b.x, b.y);
}

// Funds are counted in dimes, so BombPrice 10 is one dollar. Funds of 25 become 15 plus one bomb;
// funds of 9 get the warning.
void BuyBomb(TrevastState& s, GameHost& host) {
    if (s.GameOver) return;
    s.TimerPaused = true;
    if (s.Funds >= BombPrice) {
        s.Funds -= BombPrice;
        ++s.BombsInStock;
        host.ShowCounts(PanelCountsOf(s));
    } else {
        host.Warn(NoFundsWarning);
    }
    s.TimerPaused = false;
}

void UseBomb(TrevastState& s, GameHost& host) {
    if (s.GameOver) return;
    if (!s.CellSelected) {
        host.Warn(SelectCellWarning);
        return;
    }
    if (s.BombsInStock < 1) {
        host.Warn(NoBombWarning);
        return;
    }
    const CellPos cell = s.SelectedCell;
    int32_t& value = s.Board[cell.x][cell.y];
    // A cell holding a special piece silently refuses the bomb, and no bomb is spent.
    if (!IsPlainOrEmpty(value)) return;
    // The bomb kind is added onto the cell's value, keeping its background and colour.
    value += RegularBomb * KindStep;
    --s.BombsInStock;
    host.ShowCounts(PanelCountsOf(s));
    s.CellSelected = false;
    // A change in LevelsComplete shows that the explosion completed the level.
    const int32_t levelBefore = s.LevelsComplete;
    // SelectedCell still equals this cell, so ActivateCell treats it as selected and the bomb
    // explodes.
    ActivateCell(s, host, cell.x, cell.y);
    if (s.GameOver) return;
    if (s.LevelsComplete != levelBefore) {
        // The bomb won the level: the old cell means nothing on the new board.
        s.CellSelected = false;
        host.RedrawBoard(false);
    } else {
        s.CellSelected = true;
        // The cell's top-left pixel maps back to the same cell, for example cell 3 with size 60
        // gives 120 / 60 + 1 = 3. That release hits the selected cell, which deselects it and
        // redraws.
        ReleaseOnBoard(s, host, (cell.x - 1) * s.CellSize, (cell.y - 1) * s.CellSize);
    }
    CheckLevelComplete(s, host);
}

}  // namespace trevast
