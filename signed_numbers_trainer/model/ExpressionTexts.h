// What the expression line shows per level and variant: the signs, the
// bracket texts, the bars of em dashes, and the instruction texts with the
// first voice file. The forms place the labels; these are the texts.
#pragma once

#include <cstdint>

#include "Exercise.h"
#include "Runtime.h"

namespace sarnoth {

struct StepTexts {
    const char* Step1;  // Label3
    const char* Step2;  // Label4
    const char* Step4;  // Label5
    const char* Voice;  // played when the layout is done
};
const StepTexts& StepTextsOf(int32_t level);

// ---- two numbers (levels 0 to 9) ----------------------------------------------

struct TwoNumberSigns {
    bool FirstShown;   // levels 0 and 1 hide the first sign
    cl::String First;  // "+" or the minus sign
    cl::String Second;
};
TwoNumberSigns TwoNumberSignsOf(int32_t level, int variant);

// Levels 4 to 9 put the numbers in parentheses; Bracket2 carries the text
// between them ("" at the levels without).
bool HasBrackets(int32_t level);
cl::String MiddleBracketText(int32_t level);

// Step 3's column: true when the second magnitude goes on top (the larger
// one, at levels 1, 2, 5 and 6 with variants 2 and 3).
bool SecondOnTop(int32_t level, int variant);
// "+" at the levels that add the magnitudes (0, 3, 4), else the minus sign.
cl::String ColumnSign(int32_t level);

// A row of em dashes.
cl::String Bar(int dashes);
// Level 9's fraction bar: five em dashes, six under a two-digit numerator.
cl::String FractionBar(const cl::String& numerator);

// ---- three numbers (levels 10 to 14) --------------------------------------------

// The sign captions of all three numbers, whether shown or not.
cl::String ThreeNumberSign(int variant, int number);  // number 0, 1, 2

// Which parts of a product of three (level 13) or of the fraction (level
// 14) show; a hidden bracket's text is "".
struct ProductLook {
    bool Sign1Shown;  // with Bracket1
    bool Sign2Shown;
    bool Sign5Shown;  // with Bracket4 at level 13
    bool Bracket2Shown;
    bool Bracket3Shown;
    cl::String Bracket2;
    cl::String Bracket3;
};
ProductLook ProductLookOf(int32_t level, int variant);

// The shift of a cross from the middle of its bracket text: +1 for ") (",
// +4 for ")  ", -4 for "  (".
int CrossShift(const cl::String& bracketText);

// ---- a new line of the exercise ----------------------------------------------------

// Levels 0 to 9, also after a continuation: the signs of the level, Step 1
// shown, the third number and its sign marked (red), the sign entry shown at
// level 7, and Step 3's column from Num1 and Num2.
void StartTwoNumberLine(Exercise& s);
// Levels 10 to 14: the signs of the variant, which of them show, Step 1.
void StartThreeNumberLine(Exercise& s);
// Before a continuation's new line: nothing picked or clicked, the first
// two signs "+" and shown, no third number, no instruction.
void ClearMarksForNewLine(Exercise& s);

}  // namespace sarnoth
