// Starting a trainer for one question and waiting for its end.
#pragma once

#include "Runtime.h"

namespace common {

// Erases the answer file beside the program, starts the program with the
// argument text and waits for it. True only when it started and no old
// answer was left before it: an answer file that could not be erased may be
// the answer of another question, so what lies there afterwards is never
// believed. The caller reads (and so erases) the answer in every case.
bool RunTrainer(const cl::String& program, const cl::String& arguments);

}  // namespace common
