// The drawing surface: from the exercise's state alone, the factor trees
// that join each number to its primes and quotients, the answer row with its
// signs, the factor chips, and the links that explain the answer.
#pragma once

#include "Math_LCM.h"

namespace dovrane {

// PaintBox1's paint handler. Nothing is drawn while the exercise is idle.
void DrawExercise(TForm1& form);

}  // namespace dovrane
