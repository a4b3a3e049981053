// Step 4: the sign of the result typed as "+" or "-", checked by the rule of
// the level, and the continuations that rewrite a first part (removing the
// parentheses, a partial sum, a partial product) into an easier level.
#pragma once

#include <array>
#include <cstdint>

#include "PickRules.h"
#include "Runtime.h"

namespace sarnoth {

inline constexpr const char* EitherOrText = "You have to type either \"+\" or \"-\".  ";
inline constexpr const char* CloseCaption = "Close";
inline constexpr const char* ContinueCaption = "Continue";
inline constexpr const char* RemovedText = "\rCongratulations!\rThe parentheses are removed correctly!";
inline constexpr const char* SumFoundText = "\rCongratulations!\rYou have found the sum of two numbers!";
inline constexpr const char* ProductFoundText = "\rCongratulations!\rYou have found the product of two numbers!";
inline constexpr const char* SolvedText =
    "\rCongratulations!\rYou've got the correct answer!\rNow You may return to the game.";
inline constexpr const char* ReturnCaption = "Return to game";
inline constexpr const char* Level7SecondStep = "Remove the parentheses. Type the correct sign of the second number.";

bool IsSignKey(char key);
// The sign as the program shows it: "+" or the en dash.
cl::String SignOfKey(char key);

// A typed sign checked: when wrong, the voice file and the explanation.
struct SignVerdict {
    bool Right = false;
    const char* Voice = "";
    cl::String Message;
};

// Levels 0 to 6, 8 and 9: the sign of the final result.
SignVerdict CheckResultSign(int32_t level, int variant, char key);

// Level 7: the first number keeps its sign, the second gets the opposite.
SignVerdict CheckFirstRemovedSign(int variant, char key);
SignVerdict CheckSecondRemovedSign(int variant, char key);

struct Continuation {
    int32_t Level;
    uint8_t LevelVariant;
};
// Level 7 with the parentheses removed: the sum or difference it becomes.
Continuation AfterRemoval(int variant);

// Levels 10 to 12: the signed sum of the picked numbers.
int32_t PartialSum(const std::array<int32_t, 3>& magnitudes, const std::array<bool, 3>& picked,
                   const std::array<bool, 3>& plus);
SignVerdict CheckPartialSumSign(int32_t partialSum, char key);

// The two-number exercise a partial sum leaves: the partial sum first, the
// number not picked second, each with its sign.
struct TwoNumberExercise {
    int32_t Level;
    uint8_t LevelVariant;
    int32_t Num1, Num2;
    bool FirstPlus, SecondPlus;
};
TwoNumberExercise AfterPartialSum(int32_t partialSum, const std::array<int32_t, 3>& magnitudes,
                                  const std::array<bool, 3>& picked, const std::array<bool, 3>& plus);

// Levels 13 and 14: whether the partial product is negative. Level 14
// multiplies the first two numbers (negative for variants 2 to 5), level 13
// the picked ones: one minus sign among the clicked signs.
bool PartialProductNegative(int32_t level, int variant, const std::array<bool, 3>& clicked,
                            const std::array<bool, 3>& plus);
// bothNegative: the two multiplied numbers are both negative (for the
// explanation of a wrong "-").
SignVerdict CheckPartialProductSign(bool negative, bool bothNegative, char key);
// Level 13 goes on as 8, level 14 as 9; the variant from the signs of the
// partial product and of the number left (the denominator at level 14).
Continuation AfterPartialProduct(int32_t level, bool negative, bool remainingPlus);

}  // namespace sarnoth
