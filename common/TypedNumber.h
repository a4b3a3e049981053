// The rule for a number the pupil types into an entry box: the conversion
// rule of the run time, and for a text that is not a number (an empty box
// is no mistake) the only-digits warning, spoken through the trainer's own
// voice player and shown in a box.
#pragma once

#include <functional>

#include "Runtime.h"

namespace common {

inline constexpr const char* OnlyDigitsVoice = "OnlyDigits.wav";
inline constexpr const char* OnlyDigitsText = "You must enter only digits.";
inline constexpr const char* OnlyDigitsCaption = "Hint";

// Returns the conversion whatever it gave: its Value is what the trainer
// keeps for the box either way.
cl::NumberConversion ConvertTypedNumber(const cl::String& text,
                                        const std::function<void(const cl::String&)>& playVoice);

}  // namespace common
