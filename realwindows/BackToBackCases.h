// What a program asks of the desktop holds when two requests follow each
// other quickly, whatever order the desktop carries them out in; each case
// counts over repeated starts, and more starts are for trials by hand
// (--starts):
// - the three-in-line game in DEMO mode minimises and restores itself for
//   each question with no program between: it is never left minimised;
// - the fractions trainer's hint box is gone once the LCM trainer (the
//   test kit's stand-in, showing a window) has answered "Find LCD", and the
//   next digit typed reaches the trainer;
// - the launcher's name dialog, opened again after a game, stands above
//   the launcher.
// Each runs on the first screen of the run, in CI under the window manager
// it went wrong under (openbox, metacity, a bare server), under any when
// named with --cases.
#pragma once

#include <QStringList>

#include "Bench.h"

namespace realwindows {

QStringList DemoQuestionsRestoreTheGame(const Bench& bench);
QStringList HintBoxGoneAfterTheLcd(const Bench& bench);
QStringList NameDialogAboveAfterAGame(const Bench& bench);

}  // namespace realwindows
