// Questions through a trainer, and the game's sound player.
#pragma once

#include <cstdint>

#include "MazePlay.h"
#include "Runtime.h"

namespace wimbrel {

// Runs one question: starts the launcher's trainer with the topic word, a
// level drawn from the maze level and the sound switch, waits for it and
// reads its answer. True when the exercise was solved without a mistake and
// without help; the question's points are then added to the score. Any
// answer file in the trainer's folder is erased before the start (one that
// cannot be erased is never believed), and a trainer that cannot be started
// counts as not solved. The caller
// minimises the application around the call.
bool AskTrainer();

// Plays "Sounds/" + name beside the game through the main form's hidden
// player unless the game's sound switch (argument 3) is "NOSOUND". Returns
// while the file plays; a missing file is skipped.
void PlaySoundFile(const cl::String& name);

}  // namespace wimbrel
