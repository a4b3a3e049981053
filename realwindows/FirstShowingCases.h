// A box shown for the first time ("Definitions", the first hint box) is
// seen at its place only, from its first showing on, whenever the window
// manager tells its frame.
#pragma once

#include <QStringList>

#include "Bench.h"

namespace realwindows {

QStringList FirstShowingAtItsPlace(const Bench& bench);
QStringList FirstHintBoxAtItsPlace(const Bench& bench);

}  // namespace realwindows
