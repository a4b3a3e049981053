/*
 * Runs one resolution pass over the board and the cascade loop around it. ScanLines marks matching
 * windows, longest first, and scores them. ClearMarkedCells then empties the marked cells, and
 * ComputeFallDepths records how far each cell drops. The fall is drawn through GameHost; then the
 * pieces move, the "?" signs are topped up and the empty cells are refilled. TrevastState is the
 * only state shared between the steps. Marks live in Board values above MarkedAbove. FallDepth
 * must be computed before AnythingFalls, SignFalls, RemoveFallingSigns, DrawFallFrame and
 * MovePieces read it.
 */
#include "Cascade.h"

#include "LevelProgress.h"

namespace trevast {

// A longer window is marked first, and every shorter window inside it then
// matches too; these rows cancel the inner windows out, so that one straight
// line counts once at its own length.
const std::array<LineWindowStats, 4> LineWindowTable = {{
    {1, -2, 1, 0},  // 6
    {0, 1, -2, 1},  // 5
    {0, 0, 1, -2},  // 4
    {0, 0, 0, 1},   // 3
}};

namespace {

// Every marked window scores 10. A straight line of 4 is marked as one 4-window and then as the
// two 3-windows inside it, so it scores 30. A line of 5 scores 10 + 20 + 30 = 60.
constexpr int32_t LinePoints = 10;
constexpr int LongestWindow = 6;
constexpr int ShortestWindow = 3;
constexpr int FallSleepBase = 12;
constexpr int FallSleepDivisor = 15;
constexpr int BombDraws = 100;

// The value the line scan sees: 0 outside the shape.
int32_t ScanValue(const TrevastState& s, int x, int y) { return InShape(s, x, y) ? s.Board[x][y] : 0; }

// Every cell of the window lies in the shape: a bare shape cell (piece code
// 0) must not match the zeros the scan sees outside it.
bool WindowMatches(const TrevastState& s, int x, int y, int dx, int dy, int length) {
    const int32_t first = ScanValue(s, x, y);
    // first is 0 outside the shape and on a shape cell with neither piece nor background.
    if (first == 0) return false;
    for (int i = 1; i < length; ++i)
        if (!InShape(s, x + i * dx, y + i * dy) || PieceCode(ScanValue(s, x + i * dx, y + i * dy)) != PieceCode(first))
            return false;
    return true;
}

void MarkWindow(TrevastState& s, int x, int y, int dx, int dy, int length) {
    // All cells of the window get the same value, the first cell's plus LineMark. This lifts them
    // above MarkedAbove for ClearMarkedCells. Their piece codes stay equal, so the shorter windows
    // inside still match.
    const int32_t marked = s.Board[x][y] + LineMark;
    for (int i = 0; i < length; ++i) s.Board[x + i * dx][y + i * dy] = marked;
    s.Score += LinePoints;
    // Index 0 is for length 6, down to index 3 for length 3.
    const LineWindowStats& row = LineWindowTable[LongestWindow - length];
    s.LevelStats[SixInLine] += row.six;
    s.LevelStats[FiveInLine] += row.five;
    s.LevelStats[FourInLine] += row.four;
    s.LevelStats[ThreeInLine] += row.three;
}

// All windows of one length and direction, x outer and y inner.
bool ScanWindows(TrevastState& s, int length, int dx, int dy) {
    const int n = s.BoardSize;
    bool found = false;
    // These bounds keep the whole window on the board. With n = 9, length 3 and dx = 1, x runs
    // 1..7 while y runs 1..9.
    for (int x = 1; x <= n - (length - 1) * dx; ++x)
        for (int y = 1; y <= n - (length - 1) * dy; ++y)
            if (WindowMatches(s, x, y, dx, dy, length)) {
                MarkWindow(s, x, y, dx, dy, length);
                found = true;
            }
    return found;
}

// Each shape cell is drawn shifted down by frame / FrameParts of its fall depth. With frame 2, cs
// 40 and depth 3 the shift is (2 * 40 * 3) / 5 = 48 pixels. Frames 0..5 carry a piece from its own
// place (frame 0) to its full depth (frame 5).
void DrawFallFrame(TrevastState& s, GameHost& host, int frame) {
    const int n = s.BoardSize, cs = s.CellSize;
    for (int x = 1; x <= n; ++x)
        for (int y = n; y >= 1; --y)
            if (InShape(s, x, y))
                host.DrawPieceAt(PieceCode(s.Board[x][y]), (x - 1) * cs,
                                 (y - 1) * cs + (frame * cs * s.FallDepth[x][y]) / FrameParts);
    host.ShowBoard();
    cl::Sleep(FallFrameSleep(n));
    // Repaints the bitmap without the falling cells, ready for the next frame's pieces.
    host.RedrawBoard(true);
}

void AddBombDraw(int32_t& value, int percent, CellKind kind) {
    // There is one 0..99 draw per kind. The bomb is added only while the cell is still plain, so a
    // later draw cannot stack a second kind onto it.
    if (cl::Random(BombDraws) < percent && IsPlainOrEmpty(value)) value += kind * KindStep;
}

}  // namespace

bool ScanLines(TrevastState& s) {
    bool found = false;
    // Longest first, so that the shorter windows inside a marked line meet the table rows that
    // cancel them. Each length is scanned vertically, then horizontally.
    for (int length = LongestWindow; length >= ShortestWindow; --length) {
        found |= ScanWindows(s, length, 0, 1);  // vertical
        found |= ScanWindows(s, length, 1, 0);  // horizontal
    }
    return found;
}

void ClearMarkedCells(TrevastState& s) {
    for (int x = 1; x <= s.BoardSize; ++x)
        for (int y = 1; y <= s.BoardSize; ++y)
            if (s.Board[x][y] > MarkedAbove) s.Board[x][y] = 0;
}

void ComputeFallDepths(TrevastState& s) {
    const int n = s.BoardSize;
    for (int x = 1; x <= n; ++x) {
        s.FallDepth[x].fill(0);
        // Counts from the bottom up. FallDepth[x][n + 1] stays 0 after the fill, so each cell's
        // depth is its own emptiness plus the depth below it. Example, n = 3: y = 3 empty gives 1,
        // y = 2 full gives 1, y = 1 empty gives 2.
        for (int y = n; y >= 1; --y)
            s.FallDepth[x][y] =
                static_cast<uint8_t>(s.FallDepth[x][y + 1] + (InShape(s, x, y) && IsEmpty(s.Board[x][y]) ? 1 : 0));
    }
}

bool AnythingFalls(const TrevastState& s) {
    for (int x = 1; x <= s.BoardSize; ++x)
        if (s.FallDepth[x][1] != 0) return true;
    return false;
}

bool SignFalls(const TrevastState& s) {
    for (int x = 1; x <= s.BoardSize; ++x)
        for (int y = 1; y <= s.BoardSize; ++y)
            if (s.FallDepth[x][y] != 0 && HoldsSign(s.Board[x][y])) return true;
    return false;
}

void RemoveFallingSigns(TrevastState& s) {
    for (int x = 1; x <= s.BoardSize; ++x)
        for (int y = 1; y <= s.BoardSize; ++y)
            if (s.FallDepth[x][y] != 0 && HoldsSign(s.Board[x][y])) s.Board[x][y] -= SignStep;
}

// With n = 9 this is 12 - 81 / 15 = 7 ms; with n = 12 it is 12 - 9 = 3 ms.
int FallFrameSleep(int n) { return FallSleepBase - (n * n) / FallSleepDivisor; }

void MovePieces(TrevastState& s) {
    const int n = s.BoardSize;
    for (int x = 1; x <= n; ++x)
        for (int y = n; y >= 1; --y) {
            const int d = s.FallDepth[x][y];
            // Only the piece codes of this cell and the cell d below are swapped; each keeps its
            // own background. The move is skipped when the target is off the board or not empty.
            // Because the loop runs bottom-up, the cell below has already been vacated when an
            // upper piece moves into it.
            if (d == 0 || y + d > n || !IsEmpty(s.Board[x][y + d])) continue;
            int32_t& from = s.Board[x][y];
            int32_t& to = s.Board[x][y + d];
            const int32_t piece = PieceCode(from);
            from = BackgroundOf(from) + PieceCode(to);
            to = BackgroundOf(to) + piece;
        }
}

void TopUpSigns(TrevastState& s) {
    const int n = s.BoardSize;
    const int32_t wanted = CurrentLevelRow(s).QuestionSigns;
    int32_t count = SignCount(s);
    int sweep = 0;
    // Each sweep makes wanted - count random tries and rereads the count after every try. After n
    // * n sweeps that fall short, the test changes to any plain or empty cell of the square.
    do {
        if (count < wanted) {
            const int32_t attempts = wanted - count;
            for (int32_t a = 0; a < attempts; ++a) {
                const int x = cl::Random(n) + 1;
                const int y = cl::Random(n) + 1;
                int32_t& value = s.Board[x][y];
                // Once empty shape cells are not found, any plain piece will do.
                const bool takes = sweep < n * n ? InShape(s, x, y) && IsEmpty(value) : IsPlainOrEmpty(value);
                if (takes) value += SignStep;
                count = SignCount(s);
            }
        }
        ++sweep;
    } while (count < wanted);
}

void Refill(TrevastState& s) {
    const int n = s.BoardSize;
    const LevelRow& row = CurrentLevelRow(s);
    for (int x = 1; x <= n; ++x)
        for (int y = n; y >= 1; --y) {
            int32_t& value = s.Board[x][y];
            // Only values with no remainder mod 50 are refilled: cells with no piece, with or
            // without background and "?". These keep their background and sign and get colour
            // 1..Colours.
            if (value % SignStep != 0) continue;
            value = value / SignStep * SignStep + cl::Random(row.Colours) + 1;
            // A refilled "?" cell gets no bomb, since its piece code is already 50 or more.
            AddBombDraw(value, row.RegularBombPercent, RegularBomb);
            AddBombDraw(value, row.NuclearBombPercent, NuclearBomb);
            AddBombDraw(value, row.ColourBombPercent, ColourBomb);
        }
}

bool ResolveBoard(TrevastState& s, GameHost& host, bool askOnFall) {
    if (s.GameOver) return false;
    const bool foundLine = ScanLines(s);
    // Runs even when no line was found, so cells emptied in other ways still fall.
    ClearMarkedCells(s);
    host.RedrawBoard(false);
    ComputeFallDepths(s);
    if (!AnythingFalls(s)) return foundLine;
    cl::Sleep(LineWait);
    // At most one question per press, through AskedThisMove. Coordinates 0, 0 ask for the falling
    // signs, which are then removed. When no question is asked, the signs fall with their pieces.
    if ((askOnFall || SignFalls(s)) && !s.AskedThisMove) {
        host.AskQuestion(0, 0);
        RemoveFallingSigns(s);
    }
    for (int frame = 0; frame < FallFrames; ++frame) DrawFallFrame(s, host, frame);
    MovePieces(s);
    // Signs are topped up before the refill, so TopUpSigns still sees the empty cells left by the
    // fall.
    TopUpSigns(s);
    Refill(s);
    host.RedrawBoard(false);
    return foundLine;
}

void RunCascade(TrevastState& s, GameHost& host, bool askOnFall) {
    // Score and level are checked before every pass, the first included, and the loop goes on
    // while passes find lines. If CheckLevelComplete ends the game, ResolveBoard returns false at
    // once. If it sets up the next level, the passes go on over the new board.
    do {
        host.ShowScore(s.Score);
        CheckLevelComplete(s, host);
    } while (ResolveBoard(s, host, askOnFall));
}

}  // namespace trevast
