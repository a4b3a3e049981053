/*
 * Sets up, times and finishes the levels. SetupLevel takes the board size from the level table and
 * lets the host lay out the board. It then fills the colours, places "?" signs and bombs, and
 * recolours ready-made triples before it resets the clock and statistics. CheckLevelComplete runs
 * after moves. Once no shape cell keeps its background, it adds the time result, shows the
 * statistics, and either sets up the level LevelOrder names next or calls EndGame. ClockTick and
 * EndGame respect the TimerPaused and GameOver flags.
 */
#include "LevelProgress.h"

#include <algorithm>

namespace trevast {

namespace {

constexpr int BombDraws = 100;
constexpr int32_t PointsPerSecond = 10;

// The three bomb sweeps: each visits every plain shape cell once.
void BombSweep(TrevastState& s, int percent, CellKind kind) {
    for (int x = 1; x <= s.BoardSize; ++x)
        for (int y = 1; y <= s.BoardSize; ++y)
            if (InShape(s, x, y) && IsPlainOrEmpty(s.Board[x][y]) && cl::Random(BombDraws) < percent)
                s.Board[x][y] += kind * KindStep;
}

// Keeps everything above the units (background, sign, kind) and draws colour 1..colours. For
// example, 153 with 5 colours becomes 151..155, which may repeat the old colour.
int32_t NewColourOf(int32_t value, int colours) { return value / KindStep * KindStep + cl::Random(colours) + 1; }

// One sweep for triples along (dx, dy); true when a middle was recoloured.
bool BreakTriples(TrevastState& s, int dx, int dy) {
    const int n = s.BoardSize;
    bool changed = false;
    for (int x = 1; x <= n - 2 * dx; ++x)
        for (int y = 1; y <= n - 2 * dy; ++y) {
            int32_t& middle = s.Board[x + dx][y + dy];
            // Full values are compared, so background, sign and kind must all match. The two ends
            // are not tested against the shape. Cells outside it are 0, and after FillBoard no
            // shape cell is 0, so a match needs all three cells inside the shape.
            if (InShape(s, x + dx, y + dy) && s.Board[x][y] == middle && middle == s.Board[x + 2 * dx][y + 2 * dy]) {
                middle = NewColourOf(middle, CurrentLevelRow(s).Colours);
                changed = true;
            }
        }
    return changed;
}

struct StatLine {
    const char* label;
    LevelStat stat;
};
constexpr StatLine kStatLines[] = {
    {"Three in line destroyed: ", ThreeInLine},
    {"Four in line destroyed: ", FourInLine},
    {"Five in line destroyed: ", FiveInLine},
    {"Six in line destroyed: ", SixInLine},
    {"Regular bomb used: ", RegularBombsUsed},
    {"Nuclear bomb used: ", NuclearBombsUsed},
    {"Color bomb used: ", ColourBombsUsed},
    {"Time spend: ", TimeSpent},
    {"Bonus time: ", BonusTime},
    {"Question asked: ", QuestionsAsked},
    {"Question answered without hint(s): ", QuestionsAnswered},
};
const cl::String StatSeparator = "\n\r";
const cl::String NextLevelText = "Press button to enter to the next level.";

}  // namespace

BoardGeometry LayOutBoard(int formWidth, int clientHeight, int n) {
    const int width = formWidth - SidePanelWidth;
    const int height = clientHeight - 2;
    // The cell size is the smaller of the two fits, and never below 0. Example: form width 734,
    // client height 602 and n = 10 give width 600, height 600, cell 60, side 600, left (734 - 600
    // - 134) / 2 = 0 and top (602 - 600) / 2 = 1.
    const int cellSize = std::max(0, std::min(height / n, width / n));
    const int side = cellSize * n;
    return {cellSize, (formWidth - side - SidePanelWidth) / 2, (clientHeight - side) / 2, side};
}

void FillBoard(TrevastState& s) {
    // Clears all 16 x 16 entries, so cells outside the shape and the unused row and column 0 read
    // as 0 in the scans.
    for (auto& column : s.Board) column.fill(0);
    for (auto& column : s.FallDepth) column.fill(0);
    const int colours = CurrentLevelRow(s).Colours;
    for (int x = 1; x <= s.BoardSize; ++x)
        for (int y = 1; y <= s.BoardSize; ++y)
            if (InShape(s, x, y)) s.Board[x][y] = Background + 1 + cl::Random(colours);
}

void PlaceSigns(TrevastState& s) {
    const int n = s.BoardSize;
    const int wanted = CurrentLevelRow(s).QuestionSigns;
    int placed = 0;
    // Random tries continue until exactly wanted signs have landed; IsPlainOrEmpty keeps a second
    // sign off a cell. This needs at least wanted shape cells. It runs before PlaceBombs, so every
    // shape cell is still plain.
    do {
        const int x = cl::Random(n) + 1;
        const int y = cl::Random(n) + 1;
        if (InShape(s, x, y) && IsPlainOrEmpty(s.Board[x][y])) {
            s.Board[x][y] += SignStep;
            ++placed;
        }
    } while (placed != wanted);
}

void PlaceBombs(TrevastState& s) {
    const LevelRow& row = CurrentLevelRow(s);
    BombSweep(s, row.RegularBombPercent, RegularBomb);
    BombSweep(s, row.NuclearBombPercent, NuclearBomb);
    BombSweep(s, row.ColourBombPercent, ColourBomb);
}

void BreakReadyLines(TrevastState& s) {
    bool changed;
    do {
        // Both directions are repeated until a full round changes nothing, since a recolour can
        // form a new triple.
        changed = BreakTriples(s, 0, 1);
        changed |= BreakTriples(s, 1, 0);
    } while (changed);
}

void SetupLevel(TrevastState& s, GameHost& host) {
    s.BoardSize = BoardSizeOfLevel(s.CurrentLevel);
    // Called after BoardSize is set, because the host sets CellSize from it.
    host.LayOutLevel();
    FillBoard(s);
    PlaceSigns(s);
    PlaceBombs(s);
    BreakReadyLines(s);
    // Every shape cell still has its background here, so TilesLeft starts at the shape's size.
    s.TilesLeft = ShapeCellCount(s);
    s.LevelSeconds = 0;
    s.BonusSeconds = 0;
    s.LevelStats.fill(0);
    s.TimerPaused = false;
    host.ShowCounts(PanelCountsOf(s));
}

void StartFirstLevel(TrevastState& s, GameHost& host) {
    s.LevelsComplete = 0;
    // The first entry of LevelOrder is played first and shown as its number plus 1.
    s.CurrentLevel = s.LevelOrder[0];
    host.ShowLevelLabels(s.CurrentLevel + 1, s.LevelsComplete);
    SetupLevel(s, host);
}

void ApplyTimeResult(TrevastState& s) {
    const int32_t par = CurrentLevelRow(s).ParMinutes * 60;
    const int32_t d = par + s.BonusSeconds - s.LevelSeconds;
    s.Score += PointsPerSecond * d;
    // Example: par 3 min = 180 s, no bonus, finished in 150 s gives d = 30, score + 300 and
    // BonusTime 30. With a 60 s bonus and 200 s, d = 40, and BonusTime is 60, the bonus alone,
    // because par was passed.
    s.LevelStats[BonusTime] = par >= s.LevelSeconds ? d : s.BonusSeconds;
}

cl::String StatisticsText(const LevelStatistics& stats) {
    cl::String text;
    // Each line is a label, its count and a separator; a blank separator and the next-level text
    // follow the last.
    for (const StatLine& line : kStatLines) text += line.label + cl::IntToStr(stats[line.stat]) + StatSeparator;
    return text + StatSeparator + NextLevelText;
}

void CheckLevelComplete(TrevastState& s, GameHost& host) {
    if (s.GameOver) return;
    s.TilesLeft = BackgroundCellCount(s);
    host.ShowCounts(PanelCountsOf(s));
    if (s.TilesLeft != 0) return;
    // Pauses the clock for the end of the level; SetupLevel clears TimerPaused for the next one.
    s.TimerPaused = true;
    ApplyTimeResult(s);
    host.ShowScore(s.Score);
    host.ShowLevelEnd(StatisticsText(s.LevelStats));
    ++s.LevelsComplete;
    s.CellSelected = false;
    // After all 20 levels the game ends, so LevelOrder is never indexed past its end.
    if (s.LevelsComplete >= PlayedLevels) {
        EndGame(s, host);
        return;
    }
    // Entry k of LevelOrder is the level played after k completions.
    s.CurrentLevel = s.LevelOrder[s.LevelsComplete];
    host.ShowLevelLabels(s.CurrentLevel + 1, s.LevelsComplete);
    SetupLevel(s, host);
    // Picks background 0..9.
    host.ShowNewBackground(cl::Random(BackgroundCount));
}

void ClockTick(TrevastState& s, GameHost& host) {
    if (s.TimerPaused || s.GameOver) return;
    ++s.LevelSeconds;
    s.LevelStats[TimeSpent] = s.LevelSeconds;
    host.ShowTime(ClockText(s.LevelSeconds));
}

// Example: 125 seconds gives "2 m 5 s".
cl::String ClockText(int32_t seconds) { return cl::IntToStr(seconds / 60) + " m " + cl::IntToStr(seconds % 60) + " s"; }

void EndGame(TrevastState& s, GameHost& host) {
    // The guard makes repeated calls show the game-over screen only once.
    if (s.GameOver) return;
    s.GameOver = true;
    s.TimerPaused = true;
    s.CellSelected = false;
    host.ShowGameOver();
}

}  // namespace trevast
