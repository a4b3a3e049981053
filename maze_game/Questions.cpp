#include "Questions.h"

#include <algorithm>

#include "Maze.h"
#include "SuiteProtocol.h"
#include "SuiteServices.h"
#include "TrainerRun.h"

namespace wimbrel {

namespace {

constexpr int HighestQuestionLevel = 14;

// The common voice player reads the switch through this link; the game
// reads its argument afresh for every sound.
cl::String g_soundSwitch;

}  // namespace

int QuestionLevel(int32_t mazeSize) {
    const int level = MazeLevel(mazeSize);
    const uint8_t drawn = static_cast<uint8_t>(cl::Random(level) + level - 1);
    return std::min<int>(drawn, HighestQuestionLevel);
}

int32_t QuestionPoints(int questionLevel) { return (questionLevel + 1) * 100; }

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
    g_soundSwitch = cl::ParamStr(3);
    common::SetTrainerLink({nullptr, &g_soundSwitch, &Game.LastSoundFile, &Form5->MediaPlayer1});
    common::PlaySoundFile(name);
}

}  // namespace wimbrel
