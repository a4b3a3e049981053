/*
 * Holds the per-level tables and derives every chip and row position from them. kLevels gives each
 * level its prime band, its tree layout and its window layout, and kShapes gives each layout its
 * primes per number and its answer row. Chips are numbered from 1, and the chips of number i
 * follow straight after those of numbers 0 .. i-1, so the first and last chip of a number are
 * running sums over primesPerNumber. LevelInfoOf clamps the level, so every function here reads a
 * real table row, whatever the level.
 */
#include "Levels.h"

#include <algorithm>

namespace dovrane {

namespace {

using L = TreeLayout;

// ShapeOf casts the TreeLayout to an index, so these rows must stay in the enum's order A .. F.
const TreeShape kShapes[] = {
    /* A */ {{2, 2}, 150, 16},
    /* B */ {{2, 2, 2}, 150, 20},
    /* C */ {{3, 3}, 225, 20},
    /* D */ {{3, 3, 3}, 225, 29},
    /* E */ {{4, 4}, 300, 0},
    /* F */ {{4, 6}, 375, 0},
};

// band size, band start, layout,
// Label4 left, Label15 left, Label11 top, Label5 top, Label16 top, height, width, Edit1 top,
// LCM factors, GCF factors
const LevelInfo kLevels[LevelCount] = {
    /*  0 */ {2, 0, L::A, 250, 0, 128, 185, 202, 340, 472, 0, 3, 1},
    /*  1 */ {3, 1, L::A, 250, 0, 128, 185, 202, 340, 472, 0, 3, 1},
    /*  2 */ {4, 2, L::A, 250, 0, 128, 185, 202, 340, 472, 0, 3, 1},
    /*  3 */ {3, 0, L::B, 270, 340, 128, 185, 202, 350, 472, 0, 4, 1},
    /*  4 */ {3, 0, L::C, 340, 0, 148, 225, 277, 380, 472, 0, 4, 2},
    /*  5 */ {4, 1, L::B, 270, 340, 128, 185, 202, 350, 472, 0, 4, 1},
    /*  6 */ {4, 1, L::C, 340, 0, 148, 225, 277, 380, 472, 0, 4, 2},
    /*  7 */ {3, 0, L::D, 340, 480, 143, 215, 277, 380, 600, 0, 5, 2},
    /*  8 */ {4, 1, L::D, 340, 480, 143, 215, 277, 380, 600, 0, 5, 2},
    /*  9 */ {3, 0, L::D, 340, 480, 128, 215, 277, 380, 600, 0, 4, 1},
    /* 10 */ {4, 1, L::D, 340, 480, 128, 215, 277, 380, 600, 0, 4, 1},
    /* 11 */ {3, 0, L::E, 380, 0, 148, 300, 352, 455, 610, 0, 7, 1},
    /* 12 */ {3, 0, L::E, 380, 0, 148, 300, 352, 455, 610, 0, 6, 2},
    /* 13 */ {3, 0, L::E, 380, 0, 148, 300, 352, 455, 610, 0, 5, 3},
    /* 14 */ {2, 0, L::F, 380, 0, 148, 375, 427, 525, 630, 113, 7, 3},
};

const std::vector<int>& PrimesPerNumber(int level) { return ShapeOf(LevelInfoOf(level).layout).primesPerNumber; }

}  // namespace

Topic TopicOf(const cl::String& word) { return word == "GCF" ? Topic::Gcf : Topic::Lcm; }

const TreeShape& ShapeOf(TreeLayout layout) { return kShapes[static_cast<int>(layout)]; }

// An out-of-range level takes the nearest row: -3 reads level 0 and 20 reads level 14.
const LevelInfo& LevelInfoOf(int level) { return kLevels[std::clamp(level, 0, LevelCount - 1)]; }

int NumberCount(int level) { return static_cast<int>(PrimesPerNumber(level).size()); }

int TreeChipCount(int level) {
    const auto& counts = PrimesPerNumber(level);
    int total = 0;
    for (int c : counts) total += c;
    return total;
}

// Counts the chips of the earlier numbers on top of chip 1. With layout D {3, 3, 3}, number 2
// starts at 1 + 3 + 3 = 7, and LastChipOf gives 7 + 3 - 1 = 9.
int FirstChipOf(int level, int number) {
    const auto& counts = PrimesPerNumber(level);
    int first = 1;
    for (int i = 0; i < number; ++i) first += counts[static_cast<size_t>(i)];
    return first;
}

int LastChipOf(int level, int number) {
    return FirstChipOf(level, number) + PrimesPerNumber(level)[static_cast<size_t>(number)] - 1;
}

// Tries the numbers in order until one's last chip reaches n. With {2, 2}, chip 3 belongs to
// number 1, and chip 5 passes every tree, so it gives -1.
int NumberOfChip(int level, int n) {
    for (int i = 0; i < NumberCount(level); ++i)
        if (n <= LastChipOf(level, i)) return i;
    return -1;  // an answer chip
}

int AnswerFactorCount(int level, Topic topic) {
    const LevelInfo& info = LevelInfoOf(level);
    return topic == Topic::Lcm ? info.lcmFactors : info.gcfFactors;
}

// Grid rows are 15 pixels high. Layout A's 150 gives rows 10 .. 13 with the answer chips in row
// 11, and layout F's 375 gives rows 25 .. 28 with the answer chips in row 26.
int AnswerBandFirstRow(int level) { return ShapeOf(LevelInfoOf(level).layout).answerRowTop / 15; }
int AnswerBandLastRow(int level) { return AnswerBandFirstRow(level) + 3; }
int AnswerChipRow(int level) { return AnswerBandFirstRow(level) + 1; }

}  // namespace dovrane
