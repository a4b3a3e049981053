// The games: their windows fill the screen as the desktop's full-screen
// window, the game-over windows take the keyboard, and the maze game has
// the keyboard back after its trainer.
#pragma once

#include <QStringList>

#include "Bench.h"

namespace realwindows {

QStringList GamesFillTheScreen(const Bench& bench);
QStringList GameOverTakesTheKeys(const Bench& bench);

}  // namespace realwindows
