// The trainers' hint box, hidden and shown again: it stands where it
// stood, is seen nowhere else from each mapping again on, and leaves the
// main form above it painted.
#pragma once

#include <QStringList>

#include "Bench.h"

namespace realwindows {

QStringList HintBoxShownTwice(const Bench& bench);
QStringList HintBoxShownAgain(const Bench& bench);

}  // namespace realwindows
