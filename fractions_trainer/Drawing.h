// The drawing surface: the fraction bars and the signs between the number
// labels. While a factor is asked for, the labels move apart to make room
// for it and the window grows. Drawing again changes nothing more.
#pragma once

#include "Unit1.h"

namespace pellix {

void DrawExercise(TForm1& form);

}  // namespace pellix
