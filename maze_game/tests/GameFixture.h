// The maze game started in a temporary suite, small mazes laid as text, and
// what the game did, read back from the layer's journal.
//
// Maze text: one string per row (y = 1, 2, ...), one character per column
// (x = 1, 2, ...):
//   '#' Brick  '.' Road  'E' Enter  'X' Exit  'D' Door  '@' the hero on Road
//   items   'g' Gold  'm' Money  'd' Diamond  't' Torch  'f' FirstAid
//   animals 'h' Hare  'w' Wolf  'o' Fox  'b' Bear
//   unseen  '~' Road  '%' Brick  '?' Door
// Cells of the maze that the rows leave out are Brick.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "AssetNames.h"
#include "Maze.h"
#include "MazeModel.h"
#include "Process.h"
#include "Rules.h"
#include "TestKit.h"

namespace gamefixture {

using cl::String;
using wimbrel::Game;

inline const std::vector<String> kOpenGame = {"Dovrane\\Dovrane.exe", "LCM", "SOUND", "OPEN"};
inline const std::vector<String> kHiddenGame = {"Dovrane\\Dovrane.exe", "LCM", "SOUND", "HIDDEN"};

// The game started afresh in this test process, as a new process would
// start it: no form, no end and no state left from an earlier test.
inline void ResetWimbrel() {
    testkit::ResetProgram();
    cl::SetProcessStandIn(nullptr);
    testkit::ClearJournal();
    wimbrel::Form5 = nullptr;
    wimbrel::DefBox = nullptr;
    Game = {};
}
// So also before every test, whether it starts the game or not.
inline const bool kFreshGame = testkit::ResetBeforeEachTest(ResetWimbrel);

inline void StartWimbrel(const String& exePath, const std::vector<String>& args) {
    ResetWimbrel();
    testkit::StartProgram(wimbrel::MainBlock, exePath, args);
}

struct Cell {
    uint8_t value;
    uint8_t kind;  // of an item or animal
};

inline Cell CellOf(char c) {
    using namespace wimbrel;
    switch (c) {
        case '#': return {Brick, 0};
        case 'E': return {Enter, 0};
        case 'X': return {Exit, 0};
        case 'D': return {Door, 0};
        case 'g': return {Item, Gold};
        case 'm': return {Item, Money};
        case 'd': return {Item, Diamond};
        case 't': return {Item, Torch};
        case 'f': return {Item, FirstAid};
        case 'h': return {Animal, Hare};
        case 'w': return {Animal, Wolf};
        case 'o': return {Animal, Fox};
        case 'b': return {Animal, Bear};
        case '~': return {HiddenMark + Road, 0};
        case '%': return {HiddenMark + Brick, 0};
        case '?': return {HiddenMark + Door, 0};
        default: return {Road, 0};
    }
}

// Lays the maze into the game's state as a new level: the lists follow the
// text, the view starts at (1, 1) with the size of the paint box.
inline void LayMaze(wimbrel::MazeState& s, const std::vector<std::string>& rows, int mazeSize = 11) {
    using namespace wimbrel;
    s.MazeGrid = {};
    s.MazeItems = {};
    s.MazeAnimals = {};
    s.ItemCount = s.AnimalCount = 0;
    s.MazeSize = mazeSize;
    for (int x = 1; x <= mazeSize; ++x)
        for (int y = 1; y <= mazeSize; ++y) s.MazeGrid[x][y] = Brick;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const int x = static_cast<int>(c) + 1, y = static_cast<int>(r) + 1;
            const Cell cell = CellOf(rows[r][c]);
            s.MazeGrid[x][y] = cell.value;
            const MazeObject object{static_cast<uint8_t>(x), static_cast<uint8_t>(y), cell.kind};
            if (cell.value == Item) s.MazeItems[++s.ItemCount] = object;
            if (cell.value == Animal) s.MazeAnimals[++s.AnimalCount] = object;
            if (rows[r][c] == '@') {
                s.HeroX = x;
                s.HeroY = y;
            }
        }
    s.MazeVisible = true;
    s.TimerPaused = false;
    s.HasTorch = false;
    s.LevelSeconds = 0;
    s.ViewLeft = s.ViewTop = 1;
    s.ViewRight = 8;
    s.ViewBottom = 9;
}

// The game as the launcher starts it, in a temporary suite (800 x 800 screen:
// a view of 8 x 9 cells from (1, 1)). Sound files are present (empty), so
// their playing is journalled; questions go to an in-process stand-in that
// writes the queued answers.
class GameTest : public ::testing::Test {
protected:
    void StartGame(const std::vector<String>& args = kOpenGame) {
        ResetWimbrel();
        for (const char* name : assets::wimbrel::Sounds) suite.WriteFile(String("Wimbrel/Sounds/") + name, "");
        cl::SetProcessStandIn([this](const String& program, const std::vector<String>& args, const String& folder) {
            questions.push_back({program, args, folder});
            if (answers.empty()) {
                ADD_FAILURE() << "a question nobody answers";
                return true;
            }
            const String answer = answers.front();
            answers.pop_front();
            if (answer != "not started") suite.WriteFile(folder.substr(suite.Root().size()) + "Return.ret", answer);
            return answer != "not started";
        });
        testkit::StartProgram(wimbrel::MainBlock, suite.Path("Wimbrel/Wimbrel.exe"), args);
        // Missing pictures and a missing "Gamer.nam" are silent.
        EXPECT_TRUE(testkit::JournalOf("MessageBox").empty());
        EXPECT_TRUE(testkit::JournalOf("ErrorBox").empty());
        testkit::ClearJournal();
    }

    void TearDown() override {
        EXPECT_EQ(testkit::UnusedResponders(), 0u);
        EXPECT_TRUE(answers.empty()) << "questions answered but never asked";
    }

    // Queues the trainer's answer file for the next question ("not started"
    // for a trainer that cannot be started).
    void AnswerQuestion(const String& bytes) { answers.push_back(bytes); }
    static String Solved() { return String(1, '\1'); }
    static String NotSolved() { return String(1, '\0'); }

    // A click on maze cell (x, y) of the view.
    static void ClickCell(int x, int y) {
        testkit::Click(wimbrel::Form5->PaintBox1, (x - Game.ViewLeft) * 80 + 40, (y - Game.ViewTop) * 80 + 40);
    }

    static void PressKey(uint16_t key) { testkit::PressKey(wimbrel::Form5->Edit1, key); }

    // What the game did, in order: "sound <file>", "box <caption>",
    // "minimise", "question", "restore".
    static std::vector<String> Events() {
        std::vector<String> events;
        for (const auto& e : testkit::Journal()) {
            if (e.kind == "Media" && e.text == "Play") events.push_back("sound " + cl::ExtractFileName(e.caption));
            if (e.kind == "MessageBox" || e.kind == "MessageDlg") events.push_back("box " + e.caption);
            if (e.kind == "Minimize") events.push_back("minimise");
            if (e.kind == "Restore") events.push_back("restore");
            if (e.kind == "Process") events.push_back("question");
        }
        return events;
    }

    static std::vector<int> Sleeps() {
        std::vector<int> sleeps;
        for (const auto& e : testkit::JournalOf("Sleep")) sleeps.push_back(std::stoi(e.text));
        return sleeps;
    }

    static int Counter(cl::TStaticText* text) { return cl::StrToInt(text->Caption()); }

    struct Question {
        String program;
        std::vector<String> args;
        String folder;
    };

    testkit::TempSuite suite;
    std::deque<String> answers;
    std::vector<Question> questions;
};

}  // namespace gamefixture
