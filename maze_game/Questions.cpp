#include "Questions.h"

#include "Maze.h"
#include "SuiteProtocol.h"
#include "SuiteServices.h"
#include "TrainerRun.h"

namespace wimbrel {

bool AskTrainer() {
    const cl::String trainer = common::TrainerProgram(cl::ParamStr(1));
    Game.Topic = common::TrainerTopic(cl::ParamStr(2));
    const int level = QuestionLevel(Game.MazeSize);
    const cl::String arguments = common::TrainerCommandLine(Game.Topic, level, cl::ParamStr(3));
    // An answer left from another run never answers this question.
    const bool believed = common::RunTrainer(trainer, arguments);
    const bool solved = common::ReadTrainerAnswer(trainer) && believed;
    if (solved) Game.Score += QuestionPoints(level);
    return solved;
}

void PlaySoundFile(const cl::String& name) {
    // The common voice player reads the switch through this link; the game
    // reads its argument afresh for every sound.
    Game.SoundSwitch = cl::ParamStr(3);
    common::SetTrainerLink({nullptr, &Game.SoundSwitch, &Game.LastSoundFile, &Form5->MediaPlayer1});
    common::PlaySoundFile(name);
}

}  // namespace wimbrel
