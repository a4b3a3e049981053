// The three-in-line game started in a temporary suite as the launcher starts
// it (or in the DEMO mode), driven through its controls, and what it did read
// back from the layer's journal.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AssetNames.h"
#include "BoardModel.h"
#include "Journal.h"
#include "MainUnit.h"
#include "Rules.h"
#include "TestKit.h"

namespace trevastfixture {

using cl::String;
using trevast::Form5;
using trevast::Game;

// The game's own state as a new process has it (the test kit puts the
// layer back): no form variables and a game not begun.
inline const bool kFreshGame = testkit::ResetBeforeEachTest([] {
    Form5 = nullptr;
    trevast::DefBox = nullptr;
    Game = {};
});

inline const std::vector<String> kDemoGame = {"DEMO", "LCM", "NOSOUND", "OPEN"};
inline const std::vector<String> kTrainerGame = {"Dovrane\\Dovrane.exe", "BOTH", "SOUND", "OPEN"};

class TrevastTest : public ::testing::Test {
protected:
    // The staged pictures of the game, copied into the temporary suite;
    // false when the build staged none (a build without assets).
    bool CopyStagedPictures() {
        namespace fs = std::filesystem;
        const fs::path staged = String(SUITE_DIR) + "/Trevast/Images";
        if (!fs::exists(staged / assets::trevast::Tile.name)) return false;
        suite.MakeFolder("Trevast/Images");
        for (const auto& entry : fs::directory_iterator(staged))
            fs::copy_file(entry.path(), suite.Path("Trevast/Images/" + entry.path().filename().string()));
        return true;
    }

    void StartGame(const std::vector<String>& args = kDemoGame) {
        suite.MakeFolder("Trevast");
        testkit::StartProgram(trevast::MainBlock, suite.Path("Trevast/Trevast.exe"), args);
        ASSERT_FALSE(testkit::ProgramEnded());
        testkit::ClearJournal();
    }

    void TearDown() override { EXPECT_EQ(testkit::UnusedResponders(), 0u); }

    static int Cs() { return Game.CellSize; }

    // A press and release in the middle of board cell (x, y).
    static void ClickCell(int x, int y) {
        testkit::Click(Form5->PaintBox1, (x - 1) * Cs() + Cs() / 2, (y - 1) * Cs() + Cs() / 2);
    }

    // The board as the pattern that holds no line (see the model tests),
    // with background everywhere in the shape.
    static void LayPattern() {
        for (auto& column : Game.Board) column.fill(0);
        for (int x = 1; x <= Game.BoardSize; ++x)
            for (int y = 1; y <= Game.BoardSize; ++y)
                if (trevast::InShape(Game, x, y)) Game.Board[x][y] = 100 + (x + 2 * y) % 4 + 1;
        Form5->RedrawBoard(false);
    }

    static std::vector<String> Kinds(const String& kind) {
        std::vector<String> texts;
        for (const auto& e : testkit::JournalOf(kind)) texts.push_back(e.caption + "|" + e.text);
        return texts;
    }

    static int Count(const String& kind) { return static_cast<int>(testkit::JournalOf(kind).size()); }

    testkit::TempSuite suite;
};

}  // namespace trevastfixture
