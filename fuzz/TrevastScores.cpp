// The three-in-line game's "Trevast.hrs".
#include "ScoreRoundTrip.h"
#include "TrevastScores.h"

// Runs the shared round trip on the three-in-line game's table, with a fixed player whose name,
// levels, answers and score are turned into one row.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    trevast::TrevastState game;
    game.PlayerName = "Pupil";
    game.LevelsComplete = 4;
    game.CorrectAnswers = 17;
    game.Score = 2300;
    fuzz::CheckScoreRoundTrip(fuzz::Bytes(data, size), trevast::HighScoreFileName, trevast::TrevastScoreLayout(),
                              trevast::TrevastPlayerRow(game));
    return 0;
}
