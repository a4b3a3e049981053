#include "Questions.h"

#include "Maze.h"
#include "SuiteProtocol.h"
#include "SuiteServices.h"
#include "TrainerRun.h"

namespace wimbrel {

bool AskTrainer() {
    // An answer left from another run never answers this question.
    const common::TrainerQuestion question = common::AskTrainer(
        Game.Topic, [] { return QuestionLevel(Game.MazeSize); }, common::RunTrainer);
    if (question.Solved) Game.Score += QuestionPoints(question.Level);
    return question.Solved;
}

void PlaySoundFile(const cl::String& name) {
    // The common voice player reads the switch through this link; the game
    // reads its argument afresh for every sound.
    Game.SoundSwitch = cl::ParamStr(3);
    common::SetTrainerLink({nullptr, &Game.SoundSwitch, &Game.LastSoundFile, &Form5->MediaPlayer1});
    common::PlaySoundFile(name);
}

}  // namespace wimbrel
