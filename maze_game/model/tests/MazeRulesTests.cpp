// The encounters' rules on the state alone, without a window.
#include <gtest/gtest.h>

#include "MazePlay.h"

namespace {

using namespace wimbrel;

// One finished level: the maze size before, whether finishing it must end the game, and the size
// expected after.
struct LevelCase {
    const char* name;
    int32_t mazeSize;
    bool gameOver;
    int32_t nextSize;
};

// Lets gtest print a failing case by its name alone.
void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }

// Sizes step by 6 between levels, so 11 is the first and 59 the last; at 59 the size stays put
// because the game ends instead.
const LevelCase kLevelCases[] = {
    {"FirstLevel", 11, false, 17},
    {"EighthLevel", 53, false, 59},
    {"LastLevel", 59, true, 59},
};

class FinishingALevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(FinishingALevel, AddsTheBonusAndEndsTheGameOnlyAfterTheLastLevel) {
    const LevelCase& c = GetParam();
    MazeState s;
    s.MazeSize = c.mazeSize;
    s.Score = 100;
    // The hero stands on the exit cell, (size - 1, size - 1), as when a level is finished.
    s.HeroX = s.HeroY = c.mazeSize - 1;
    EXPECT_EQ(FinishLevelEndsGame(s, 375), c.gameOver);
    // The bonus counts in every case, the last level too: 100 + 375 = 475.
    EXPECT_EQ(s.Score, 475);
    EXPECT_EQ(s.MazeSize, c.nextSize);
    const int heroAt = c.gameOver ? c.mazeSize - 1 : 2;  // the next level starts at (2, 2)
    EXPECT_EQ(s.HeroX, heroAt);
    EXPECT_EQ(s.HeroY, heroAt);
}

INSTANTIATE_TEST_SUITE_P(Levels, FinishingALevel, ::testing::ValuesIn(kLevelCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Penalty, TakesTenHealthAndAThousandPointsAndEndsTheGameAtNoHealth) {
    MazeState s;
    s.Score = 600;
    s.Health = 20;
    // The first penalty takes 1000 from 600 but stops the score at 0, and drops health from 20 to
    // 10 without ending the game; the second reaches 0 and ends it.
    EXPECT_FALSE(PenaltyEndsGame(s));
    EXPECT_EQ(s.Score, 0);
    EXPECT_EQ(s.Health, 10);
    EXPECT_TRUE(PenaltyEndsGame(s));
    EXPECT_EQ(s.Health, 0);
}

TEST(Counters, DoorsItemsAndAnimalsCountWhereTheRulesDecide) {
    MazeState s;
    // List entries start at index 1, the way the generator fills them.
    s.MazeGrid[4][2] = Animal;
    s.MazeAnimals[1] = {4, 2, Wolf};
    s.AnimalCount = 1;
    // Beating clears the cell to road, drops the live count and moves the hero onto it, while the
    // beaten counter only grows.
    BeatAnimal(s, 4, 2);
    EXPECT_EQ(s.AnimalCount, 0);
    EXPECT_EQ(s.MazeGrid[4][2], Road);
    EXPECT_EQ(s.HeroX, 4);
    OpenDoor(s, 5, 2);
    EXPECT_EQ(s.HeroX, 5);
    s.MazeGrid[5][2] = Item;
    s.MazeItems[1] = {5, 2, Gold};
    s.ItemCount = 1;
    EXPECT_EQ(PickUpItem(s), Gold);
    EXPECT_EQ(s.ItemsPicked, 1);
    EXPECT_EQ(s.AnimalsBeaten, 1);
    EXPECT_EQ(s.DoorsOpened, 1);
    // Even with the maze on view, a finished game keeps the clock stopped.
    s.GameEnded = true;
    s.MazeVisible = true;
    EXPECT_FALSE(ClockRuns(s));
}

}  // namespace
