// What changes with the exercise's level: the band of primes the numbers are
// drawn from, the shape of the numbers (how many, how many primes each), the
// window's layout and the size of the answer. Plain data, no window.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Primes.h"
#include "Runtime.h"

namespace dovrane {

inline constexpr int LevelCount = 15;  // levels 0 .. 14

// The numbers are built from the suite's primes table.
using common::IsListedPrime;
using common::Primes;

enum class Topic { Lcm, Gcf };
// Only the exact word "GCF" asks for the greatest common factor; every other
// word is taken as the least common multiple.
Topic TopicOf(const cl::String& word);

// The shapes of the factor trees. Levels whose numbers have the same number
// of primes share one.
enum class TreeLayout { A, B, C, D, E, F };

struct TreeShape {
    std::vector<int> primesPerNumber;  // one entry per number
    int answerRowTop;                  // drawing-surface y of the answer row
    int lastIgnoredColumn;             // picked chips in the answer band and in columns 8 .. this
                                       // are not dragged; 0: the whole band is ignored
};
const TreeShape& ShapeOf(TreeLayout layout);

struct LevelInfo {
    uint8_t bandSize;   // how many consecutive primes the level draws from
    uint8_t bandStart;  // index in Primes of the band's first prime
    TreeLayout layout;
    // The window's layout (form coordinates, outer size); 0 leaves a value as designed.
    int label4Left, label15Left, label11Top, label5Top, label16Top, height, width, edit1Top;
    // Prime factors, counted with repetition, of the answer.
    int lcmFactors, gcfFactors;
};
const LevelInfo& LevelInfoOf(int level);

// Derived from the tree shape.
int NumberCount(int level);
int TreeChipCount(int level);  // the chips made in Step 1
// The first and last chip (and factor slot) of number i (0-based).
int FirstChipOf(int level, int number);
int LastChipOf(int level, int number);
// The number (0-based) whose chips include chip n.
int NumberOfChip(int level, int n);
int AnswerFactorCount(int level, Topic topic);

// The answer row on the chip grid: the band of rows a drop must reach and the
// row the answer chips are put in.
int AnswerBandFirstRow(int level);
int AnswerBandLastRow(int level);
int AnswerChipRow(int level);

}  // namespace dovrane
