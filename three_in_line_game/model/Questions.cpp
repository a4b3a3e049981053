/*
 * Asks the mathematics question for a "?" sign. The game is minimised for the whole question. In
 * demo mode the question counts as solved with fixed points and money. Otherwise a trainer is run;
 * a solved question adds points and dimes scaled by the question's level. Answering removes the
 * clicked sign, or the signs on falling cells. A failed or unsolved question costs points instead.
 */
#include "Questions.h"

#include <algorithm>

#include "SuiteProtocol.h"

namespace trevast {

namespace {

// Restores the application when the question is over, however it ends.
class MinimisedForQuestion {
public:
    // The application is minimised on construction and restored on destruction, so it is also
    // restored if the question code exits by an exception.
    explicit MinimisedForQuestion(GameHost& host) : host_(host) { host_.MinimizeApplication(); }
    ~MinimisedForQuestion() { host_.RestoreApplication(); }
    MinimisedForQuestion(const MinimisedForQuestion&) = delete;
    MinimisedForQuestion& operator=(const MinimisedForQuestion&) = delete;

private:
    GameHost& host_;
};

// A clicked sign becomes a plain piece of its colour; for falling signs
// every falling cell loses its sign.
void RemoveSign(TrevastState& s, int x, int y) {
    // A real cell loses only its own sign. Coordinates below 1 select the sweep over falling
    // cells, those with a nonzero FallDepth.
    if (x >= 1 && y >= 1) {
        s.Board[x][y] -= SignStep;
        return;
    }
    for (int i = 1; i <= s.BoardSize; ++i)
        for (int j = 1; j <= s.BoardSize; ++j)
            if (s.FallDepth[i][j] != 0 && HoldsSign(s.Board[i][j])) s.Board[i][j] -= SignStep;
}

void Answered(TrevastState& s, GameHost& host, int x, int y) {
    ++s.LevelStats[QuestionsAnswered];
    RemoveSign(s, x, y);
    ++s.CorrectAnswers;
    host.ShowCounts(PanelCountsOf(s));
}

}  // namespace

bool DemoGame() { return cl::ParamStr(1) == DemoMode; }

// Level 3 gives 400 points and 4 dimes.
int32_t QuestionPoints(int questionLevel) { return (questionLevel + 1) * 100; }
int QuestionDimes(int questionLevel) { return questionLevel + 1; }

void AskQuestion(TrevastState& s, GameHost& host, int x, int y) {
    MinimisedForQuestion minimised(host);
    ++s.LevelStats[QuestionsAsked];
    s.AskedThisMove = true;
    if (DemoGame()) {
        s.Score += DemoPoints;
        s.Funds = AddFunds(s.Funds, DemoDimes);
        Answered(s, host, x, y);
    } else if (AskTrainer(s, host)) {
        Answered(s, host, x, y);
    } else {
        // The score never goes below zero: a score of 600 becomes max(0, -400) = 0.
        s.Score = std::max(0, s.Score - QuestionPenalty);
    }
}

bool AskTrainer(TrevastState& s, GameHost& host) {
    const auto start = [&host](const cl::String& trainer, const cl::String& arguments) {
        return host.RunTrainer(trainer, arguments);
    };
    const common::TrainerQuestion question = common::AskTrainer(
        s.Topic, [] { return cl::Random(QuestionLevels); }, start);
    if (!question.Solved) return false;
    s.Score += QuestionPoints(question.Level);
    s.Funds = AddFunds(s.Funds, QuestionDimes(question.Level));
    host.ShowCounts(PanelCountsOf(s));
    return true;
}

}  // namespace trevast
