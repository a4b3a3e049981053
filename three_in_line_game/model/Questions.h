// A "?" sign's mathematics question: through the trainer of the game's
// topic, or counted as answered in the DEMO mode. A solved question earns
// points and money and removes the sign; any other answer costs points.
#pragma once

#include <cstdint>

#include "BoardModel.h"
#include "GameHost.h"

namespace trevast {

inline constexpr const char* DemoMode = "DEMO";  // argument 1 in place of the trainer
constexpr int32_t QuestionPenalty = 1000;
constexpr int32_t DemoPoints = 1000;
constexpr int DemoDimes = 10;
constexpr int QuestionLevels = 15;  // drawn 0..14

// Whether the game runs without a trainer (argument 1 is exactly "DEMO").
bool DemoGame();

// One question for the "?" at (x, y), or for the falling signs when x or y
// is below 1. The application is minimised around it and restored
// afterwards in every case, also when reading the answer fails.
void AskQuestion(TrevastState& s, GameHost& host, int x, int y);

// One question through the trainer: the topic word, a level 0..14 and the
// sound switch. True when the trainer's answer says solved; the points and
// money are added then.
bool AskTrainer(TrevastState& s, GameHost& host);

// (level + 1) * 100 points and level + 1 dimes.
int32_t QuestionPoints(int questionLevel);
int QuestionDimes(int questionLevel);

}  // namespace trevast
