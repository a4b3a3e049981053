// Times the generation of level-9 mazes for 200 seeds and prints the median
// and the slowest time. Run by hand after changes to the generator:
//   maze_benchmark [seeds] [level]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "MazeModel.h"
#include "Runtime.h"

int main(int argc, char** argv) {
    // atoi yields 0 for text that is not a number, which the check below rejects.
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 200;
    const int level = argc > 2 ? std::atoi(argv[2]) : wimbrel::LevelCount;
    if (seeds < 1 || level < 1 || level > wimbrel::LevelCount) {
        std::fprintf(stderr, "usage: maze_benchmark [seeds] [level 1..9]\n");
        return 2;
    }
    std::vector<double> ms;
    wimbrel::MazeState state;
    for (int seed = 1; seed <= seeds; ++seed) {
        // One state is reused, so the size and the hero are set again before each maze.
        state.MazeSize = wimbrel::MazeSizeOfLevel(level);
        state.HeroX = state.HeroY = 2;
        // Seeds run from 1, so the slowest seed printed can be timed again on its own.
        cl::RandSeed(static_cast<uint32_t>(seed));
        const auto start = std::chrono::steady_clock::now();
        wimbrel::GenerateMaze(state, false, 1120, 960);
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    // With an even count the median is the mean of the middle two: for 200 seeds, sorted[99] and
    // sorted[100].
    const double median = seeds % 2 ? sorted[seeds / 2] : (sorted[seeds / 2 - 1] + sorted[seeds / 2]) / 2;
    // The slowest time is searched for in the unsorted times, so its index plus one is its seed.
    const auto slowest = std::max_element(ms.begin(), ms.end());
    std::printf("level %d (%dx%d), %d seeds: median %.2f ms, max %.2f ms (seed %d)\n", level,
                wimbrel::MazeSizeOfLevel(level), wimbrel::MazeSizeOfLevel(level), seeds, median, *slowest,
                static_cast<int>(slowest - ms.begin()) + 1);
    return 0;
}
