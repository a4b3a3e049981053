// The suite's list of programs as a whole: every program that no other
// case starts shows its window, and every program ends without a signal
// when its X server goes away.
#pragma once

#include <QStringList>

#include "Bench.h"

namespace realwindows {

QStringList EveryOtherProgramShows(const Bench& bench);
// Stops the display: the last case of a run.
QStringList EveryProgramEndsWithItsDisplay(const Bench& bench);

}  // namespace realwindows
