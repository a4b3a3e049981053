// A DEMO game played through the real controls, level after level: a robot
// player clicks the "?" signs for money, buys bombs and sets them off on the
// background, and swaps pieces into lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "Cascade.h"
#include "Host.h"
#include "LevelProgress.h"
#include "TrevastFixture.h"

using namespace trevastfixture;
using namespace trevast;

namespace {

// The test kit's host, but every box of a long game is answered: Yes to the
// questions, OK to the rest.
class AnsweringHost final : public cl::Host {
public:
    // Every call but ShowBox goes on to the kit's host, which must outlive this one.
    explicit AnsweringHost(cl::Host& kit) : kit_(kit) {}
    // Records each caption; a Confirm box gets Yes, so every question is asked, and every other
    // box gets OK.
    int ShowBox(const cl::BoxCall& call) override {
        captions.push_back(call.caption);
        return call.caption == "Confirm" ? cl::IDYES : cl::IDOK;
    }
    void RunModal(cl::TForm& form) override { kit_.RunModal(form); }
    void RunMainLoop() override { kit_.RunMainLoop(); }
    void SetMinimized(bool minimized) override { kit_.SetMinimized(minimized); }
    void Sleep(int milliseconds) override { kit_.Sleep(milliseconds); }
    bool StartProgram(const String& program, const std::vector<String>& args, const String& folder) override {
        return kit_.StartProgram(program, args, folder);
    }
    void OpenWithDesktop(const String& link) override { kit_.OpenWithDesktop(link); }
    std::unique_ptr<cl::Clock> MakeClock(std::function<void()> tick) override {
        return kit_.MakeClock(std::move(tick));
    }
    std::unique_ptr<cl::media::Backend> MakeSoundOutput() override { return kit_.MakeSoundOutput(); }

    std::vector<String> captions;

private:
    cl::Host& kit_;
};

class DemoPlay : public TrevastTest {
protected:
    // From here the program's calls reach AnsweringHost.
    void SetUp() override { cl::SetHost(&host); }
    void TearDown() override {
        // The kit's host goes back before the base tear-down runs.
        cl::SetHost(&kit);
        TrevastTest::TearDown();
    }

    // A second click on the selected cell clears the selection, so the next click starts fresh.
    static void Deselect() {
        if (Game.CellSelected) ClickCell(Game.SelectedCell.x, Game.SelectedCell.y);
    }

    // Scans column by column from (1, 1) and reports the first shape cell whose code passes
    // wanted.
    static bool FindCell(bool (*wanted)(int32_t), int& cx, int& cy) {
        for (int x = 1; x <= Game.BoardSize; ++x)
            for (int y = 1; y <= Game.BoardSize; ++y)
                if (InShape(Game, x, y) && wanted(Game.Board[x][y])) {
                    cx = x;
                    cy = y;
                    return true;
                }
        return false;
    }

    // A swap of neighbours in the shape that makes a line, found on a copy.
    static bool FindSwap(std::pair<int, int>& a, std::pair<int, int>& b) {
        for (int x = 1; x <= Game.BoardSize; ++x)
            for (int y = 1; y <= Game.BoardSize; ++y)
                for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                    const int x2 = x + dx, y2 = y + dy;
                    if (x2 > Game.BoardSize || y2 > Game.BoardSize) continue;
                    if (!InShape(Game, x, y) || !InShape(Game, x2, y2)) continue;
                    // Adding the difference of the piece codes swaps the pieces but leaves each
                    // cell's background where it was; ScanLines runs on a copy so Game stays
                    // untouched.
                    TrevastState copy = Game;
                    const int32_t p1 = PieceCode(copy.Board[x][y]), p2 = PieceCode(copy.Board[x2][y2]);
                    copy.Board[x][y] += p2 - p1;
                    copy.Board[x2][y2] += p1 - p2;
                    if (ScanLines(copy)) {
                        a = {x, y};
                        b = {x2, y2};
                        return true;
                    }
                }
        return false;
    }

    // One action of the robot; false when it finds none.
    bool Step() {
        int x = 0, y = 0;
        // Signs come first, then a bomb on a background cell when a dollar or a stocked bomb
        // allows, then a swap.
        if (FindCell([](int32_t v) { return HoldsSign(v); }, x, y)) {
            Deselect();
            ClickCell(x, y);  // Yes: the DEMO answer earns $1.00
            return true;
        }
        if ((Game.Funds >= 10 || Game.BombsInStock > 0) &&
            FindCell([](int32_t v) { return HasBackground(v) && KindOf(v) == PlainCircle; }, x, y)) {
            Deselect();
            ClickCell(x, y);
            if (!Game.CellSelected) return true;  // a line went off instead
            // Label1 buys a bomb for the 10 dimes when none is stocked; Image3 then uses the bomb
            // on the selected cell.
            if (Game.BombsInStock == 0) testkit::Click(Form5->Label1);
            testkit::Click(Form5->Image3);
            return true;
        }
        std::pair<int, int> a, b;
        if (!FindSwap(a, b)) return false;
        Deselect();
        ClickCell(a.first, a.second);
        ClickCell(b.first, b.second);
        return true;
    }

    int Boxes(const String& caption) const {
        return static_cast<int>(std::count(host.captions.begin(), host.captions.end(), caption));
    }

    // kit is declared before host, so it is already set when host is built from it.
    cl::Host& kit = cl::TheHost();
    AnsweringHost host{kit};
};

TEST_F(DemoPlay, ThreeLevelsThroughTheControls) {
    if (!CopyStagedPictures()) GTEST_SKIP() << "the build staged no pictures";
    StartGame();
    int steps = 0;
    // 5000 steps bound a robot that never finishes; the timer ticks once every seven steps so the
    // clock also runs.
    while (Game.LevelsComplete < 3 && steps < 5000) {
        ASSERT_TRUE(Step()) << "no move left on level " << Game.CurrentLevel;
        ++steps;
        if (steps % 7 == 0) testkit::Tick(&Form5->Timer1);
    }
    EXPECT_EQ(Game.LevelsComplete, 3);
    EXPECT_EQ(Boxes("Level statistics"), 3);
    // After three levels the labels read level 4 and three levels complete.
    EXPECT_EQ(Form5->Label4->Caption(), "Level 4");
    EXPECT_EQ(Form5->Label5->Caption(), "Levels complete: 3");
    EXPECT_EQ(Form5->StaticText1->Caption(), cl::IntToStr(ShapeCellCount(Game)));
    EXPECT_EQ(Form5->StaticText3->Caption(), cl::IntToStr(Game.CorrectAnswers));
    EXPECT_GT(Game.CorrectAnswers, 0);
    EXPECT_EQ(Count("Process"), 0);
    // Each correct answer leaves one Minimize record, and no step leaves a Process record.
    EXPECT_EQ(Count("Minimize"), Game.CorrectAnswers);
    EXPECT_FALSE(Form5->Image5->Picture().Empty());  // the next level's background
    EXPECT_FALSE(Form5->Image1->Visible());
    EXPECT_FALSE(Game.GameOver);
}

}  // namespace
