/*
 * Applies the game's rules to a MazeState: score and health, picking up items, removing and
 * stepping animals, the level clock and time bonus, moving to the next level, and question levels
 * and points. Item and animal lists are 1-based with a separate count, and RemoveEntry keeps them
 * packed, so ItemAt and AnimalAt only need to scan 1..count. A grid cell holds a visible value
 * plus a hidden mark, which is why animal code compares value % HiddenMark. After animals have
 * stepped, MarkAnimals must run before the grid's animal marks match the list again.
 */
#include "MazePlay.h"

#include <algorithm>

#include "MazeWalk.h"

namespace wimbrel {

void LoseHealthAndPoints(MazeState& s) {
    s.Health -= HealthStep;
    // Score is clamped at 0 but health is not, so OutOfHealth has to test for values at or below
    // 0.
    s.Score = std::max(0, s.Score - PenaltyPoints);
}

bool OutOfHealth(const MazeState& s) { return s.Health <= 0; }

int32_t TimeBonus(const MazeState& s, bool hiddenMode) {
    int32_t limit = s.TimeLimits[MazeLevel(s.MazeSize)];
    if (hiddenMode) limit *= 2;
    // Example: a limit of 300 s with 200 s spent gives 100 * 25 = 2500. In hidden mode the limit
    // becomes 600 and the bonus 10000. Once the time passes the limit, the clamp gives 0.
    return std::max(0, (limit - s.LevelSeconds) * BonusPerSecond);
}

cl::String ClockText(int32_t seconds) {
    const int32_t minutes = seconds / 60, rest = seconds % 60;
    // Seconds below 10 get a leading zero: 125 gives "2 m 05 s" and 600 gives "10 m 00 s".
    return cl::IntToStr(minutes) + (rest < 10 ? " m 0" : " m ") + cl::IntToStr(rest) + " s";
}

void CountSecond(MazeState& s) { s.LevelSeconds = std::min(MaxLevelSeconds, s.LevelSeconds + 1); }

void RemoveEntry(MazeObjectList& list, int32_t& count, int index) {
    // This also rejects index 0, which ItemAt and AnimalAt return when nothing matches, so a miss
    // leaves the list unchanged.
    if (index < 1 || index > count) return;
    // Example: with count 3 and index 1, entry 2 is copied to 1 and entry 3 to 2; then entry 3 is
    // cleared and count becomes 2.
    for (int i = index; i < count; ++i) list[i] = list[i + 1];
    list[count] = {};
    --count;
}

uint8_t PickUpItem(MazeState& s) {
    // The cell is cleared and the pick counted before the lookup, so a cell with no listed item
    // still turns to Road and still counts.
    s.MazeGrid[s.HeroX][s.HeroY] = Road;
    ++s.ItemsPicked;
    const int index = ItemAt(s, s.HeroX, s.HeroY);
    if (index == 0) return 0;
    const uint8_t kind = s.MazeItems[index].kind;
    switch (kind) {
        case Torch: s.HasTorch = true; break;
        case FirstAid:
            if (s.Health < FullHealth) s.Health += HealthStep;
            break;
        // Every kind other than Torch or FirstAid is a treasure worth its kind times 100.
        default: s.Score += kind * 100; break;
    }
    RemoveEntry(s.MazeItems, s.ItemCount, index);
    return kind;
}

void RemoveAnimalAt(MazeState& s, int x, int y) {
    s.MazeGrid[x][y] = Road;
    // When no listed animal stands at (x, y), AnimalAt gives 0 and only the cell changes.
    RemoveEntry(s.MazeAnimals, s.AnimalCount, AnimalAt(s, x, y));
}

bool StepAnimal(MazeState& s, int index) {
    MazeObject& animal = s.MazeAnimals[index];
    int x = animal.x, y = animal.y;
    // A step off the low edge leaves the coordinate as it was, and the next check reports that as
    // no move.
    switch (cl::Random(4)) {
        case 0:
            if (x > 0) --x;
            break;
        case 1: ++x; break;
        case 2:
            if (y > 0) --y;
            break;
        default: ++y; break;
    }
    if (x == animal.x && y == animal.y) return false;
    // The modulo drops the hidden mark, so an animal may walk onto unseen road. Bricks, doors,
    // items, other animals and anything at or past GridSide stop it. Only the list entry moves;
    // the grid mark is left for MarkAnimals.
    if (x >= GridSide || y >= GridSide || s.MazeGrid[x][y] % HiddenMark != Road) return false;
    animal.x = static_cast<uint8_t>(x);
    animal.y = static_cast<uint8_t>(y);
    return true;
}

namespace {
constexpr int HighestQuestionLevel = 14;
}  // namespace

bool ClockRuns(const MazeState& s) { return !s.TimerPaused && s.MazeVisible && !s.GameEnded; }

bool FinishLevelEndsGame(MazeState& s, int32_t bonus) {
    s.Score += bonus;
    // The bonus is added before this check, so the last level's bonus counts as well.
    if (s.MazeSize > LastLevelAbove) return true;
    s.MazeSize += MazeSizeStep;
    ReturnToStart(s);
    return false;
}

bool PenaltyEndsGame(MazeState& s) {
    LoseHealthAndPoints(s);
    return OutOfHealth(s);
}

void ReturnToStart(MazeState& s) { s.HeroX = s.HeroY = 2; }

void OpenDoor(MazeState& s, int x, int y) {
    s.HeroX = x;
    s.HeroY = y;
    ++s.DoorsOpened;
}

void BeatAnimal(MazeState& s, int x, int y) {
    RemoveAnimalAt(s, x, y);
    s.HeroX = x;
    s.HeroY = y;
    ++s.AnimalsBeaten;
}

void BeatAttacker(MazeState& s, int index) {
    // The attacker stepped onto the hero, so its mark lies on the hero's cell.
    s.MazeGrid[s.HeroX][s.HeroY] = Road;
    RemoveEntry(s.MazeAnimals, s.AnimalCount, index);
    ++s.AnimalsBeaten;
}

int QuestionLevel(int32_t mazeSize) {
    const int level = MazeLevel(mazeSize);
    // Example: maze level 3 with a draw of 2 gives 2 + 3 - 1 = 4.
    const uint8_t drawn = static_cast<uint8_t>(cl::Random(level) + level - 1);
    return std::min<int>(drawn, HighestQuestionLevel);
}

// Level 0 gives 100 points and level 14 gives 1500.
int32_t QuestionPoints(int questionLevel) { return (questionLevel + 1) * 100; }

void MarkAnimals(MazeState& s) {
    for (int x = 1; x < GridSide; ++x)
        for (int y = 1; y < GridSide; ++y)
            if (s.MazeGrid[x][y] % HiddenMark == Animal) s.MazeGrid[x][y] -= Animal;
    // Above, only cells whose visible part is exactly Animal lost their mark. Adding Animal leaves
    // any hidden mark in place, and two animals on one cell add up to twice Animal.
    for (int i = 1; i <= s.AnimalCount; ++i) s.MazeGrid[s.MazeAnimals[i].x][s.MazeAnimals[i].y] += Animal;
}

}  // namespace wimbrel
