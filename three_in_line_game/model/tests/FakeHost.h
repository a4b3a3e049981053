// A game with no window: the host records what the rules asked of it, and
// boards are laid from a pattern that holds no line.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "BoardModel.h"
#include "GameHost.h"
#include "Journal.h"
#include "LevelProgress.h"
#include "Runtime.h"

namespace trevasttest {

using cl::String;
using trevast::TrevastState;

class FakeHost : public trevast::GameHost {
public:
    explicit FakeHost(TrevastState& s) : s_(s) {}

    void RedrawBoard(bool skipFalling) override {
        if (!skipFalling && !boardAtFirstRedraw) boardAtFirstRedraw = s_.Board;
        Record(skipFalling ? "redraw skipping" : "redraw");
        ++fullRedraws;
    }
    void RedrawCells(int x1, int y1, int x2, int y2) override { Record("cells " + Pair(x1, y1) + " " + Pair(x2, y2)); }
    void DrawPieceAt(int32_t code, int px, int py) override { pieces.push_back({code, px, py}); }
    void ShowBoard() override { ++boardShows; }
    void AskQuestion(int x, int y) override {
        Record("ask " + Pair(x, y));
        s_.AskedThisMove = true;
        if (onQuestion) onQuestion(x, y);
    }
    void ShowScore(int32_t score) override { shownScore = score; }
    void ShowCounts(const trevast::PanelCounts& counts) override { shownCounts = counts; }
    void ShowTime(const String& text) override { Record("time " + text); }
    bool Confirm(const String& text) override {
        Record("confirm");
        EXPECT_FALSE(confirmAnswers.empty()) << "a question box nobody answers: " << text;
        if (confirmAnswers.empty()) return false;
        const bool yes = confirmAnswers.front();
        confirmAnswers.pop_front();
        return yes;
    }
    void Warn(const String& text) override { Record("warn " + text); }
    void MinimizeApplication() override { Record("minimise"); }
    void RestoreApplication() override { Record("restore"); }
    bool RunTrainer(const String& program, const String& arguments) override {
        Record("trainer " + arguments);
        return trainerStarts;
    }
    void LayOutLevel() override {
        s_.CellSize = cellSize;
        Record("layout");
    }
    void ShowLevelLabels(int32_t levelNumber, int32_t) override { Record("labels " + cl::IntToStr(levelNumber)); }
    void ShowLevelEnd(const String& statistics) override {
        Record("level end");
        statisticsTexts.push_back(statistics);
    }
    void ShowNewBackground(int k) override { Record("background " + cl::IntToStr(k)); }
    void ShowGameOver() override { Record("game over"); }

    // The events of one kind (the text before the first blank).
    std::vector<String> EventsOf(const String& kind) const {
        std::vector<String> found;
        for (const String& e : events)
            if (e.substr(0, e.find(' ')) == kind) found.push_back(e);
        return found;
    }
    int Count(const String& event) const {
        int n = 0;
        for (const String& e : events) n += e == event;
        return n;
    }

    struct Piece {
        int32_t code;
        int px, py;
    };

    std::vector<String> events;
    std::vector<Piece> pieces;
    std::vector<String> statisticsTexts;
    std::deque<bool> confirmAnswers;
    std::optional<trevast::BoardCells> boardAtFirstRedraw;
    std::function<void(int, int)> onQuestion;
    int cellSize = 60;
    int fullRedraws = 0;
    int boardShows = 0;
    int32_t shownScore = -1;
    trevast::PanelCounts shownCounts;
    bool trainerStarts = true;

private:
    static String Pair(int x, int y) { return cl::IntToStr(x) + "," + cl::IntToStr(y); }
    void Record(const String& e) {
        if (s_.GameOver && e != "game over")
            drawnAfterGameOver |= e.rfind("redraw", 0) == 0 || e.rfind("cells", 0) == 0;
        events.push_back(e);
    }
    TrevastState& s_;

public:
    bool drawnAfterGameOver = false;
};

// A colour of the pattern that holds no line: along a row the colours step
// by 1, down a column by 2 (of 4), so no three neighbours ever match.
inline int32_t PatternColour(int x, int y) { return (x + 2 * y) % 4 + 1; }

// A game at a level with its shapes built, the board laid from the pattern
// (background and a plain piece on every shape cell, nothing outside) and
// two "?" far down in the last column, so no top-up is needed.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        cl::journal::Clear();
        cl::RandSeed(7);
        trevast::BuildLevelShapes(s.LevelShapes);
        trevast::FillLevelOrder(s);
        UseLevel(0);
    }

    void UseLevel(int level) {
        s.CurrentLevel = level;
        s.BoardSize = trevast::BoardSizeOfLevel(level);
        s.CellSize = host.cellSize;
        LayPattern();
    }

    void LayPattern() {
        for (auto& column : s.Board) column.fill(0);
        for (int x = 1; x <= s.BoardSize; ++x)
            for (int y = 1; y <= s.BoardSize; ++y)
                if (trevast::InShape(s, x, y)) s.Board[x][y] = trevast::Background + PatternColour(x, y);
    }

    // The pixel at the middle of a cell.
    int Px(int x) const { return (x - 1) * s.CellSize + s.CellSize / 2; }

    static std::vector<int> Sleeps() {
        std::vector<int> sleeps;
        for (const auto& e : cl::journal::Entries())
            if (e.kind == "Sleep") sleeps.push_back(std::stoi(e.text));
        return sleeps;
    }

    TrevastState s;
    FakeHost host{s};
};

}  // namespace trevasttest
