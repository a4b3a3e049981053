// The maze game's "Wimbrel.hrs".
#include "MazeScores.h"
#include "ScoreRoundTrip.h"

// Runs the shared round trip on the maze game's table, with one fixed player row built from six
// values.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::CheckScoreRoundTrip(fuzz::Bytes(data, size), wimbrel::HighScoreFileName, wimbrel::MazeScoreLayout(),
                              wimbrel::MazePlayerRow("Pupil", 3, 2, 5, 4, 120));
    return 0;
}
