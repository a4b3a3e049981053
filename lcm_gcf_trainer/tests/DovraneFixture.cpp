/*
 * Gives the test fixture its helpers. A reset registered at static initialisation clears the
 * trainer's forms and state before each test. Start runs the program's main block from a temporary
 * suite folder. The other helpers read the numbers back from the labels, type into the one visible
 * entry box, answer the next modal picker with a click, and press, move and release the mouse on
 * the drawing surface.
 */
#include "DovraneFixture.h"

#include <random>

#include "Prime.h"
#include "SharedState.h"
#include "ProgramMain.h"
#include "Rules.h"
#include "Hints.h"
#include "Table.h"

namespace dovrane::testing {

namespace {

// The trainer's own state as a new process has it (the test kit puts the
// layer back): no form variables, no pick, a fresh exercise.
const bool kFreshTrainer = testkit::ResetBeforeEachTest([] {
    // Nulled so that no test sees a form left over from an earlier one.
    Form1 = nullptr;
    Form3 = nullptr;
    DefBox = nullptr;
    common::testing::ResetSharedState();
    State = TrainerState{};
});

}  // namespace

// Divides out each d in turn, so the primes come smallest first. 12 gives 2, 2, 3, and 1 or less
// gives an empty list.
std::vector<int> PrimeFactors(int n) {
    std::vector<int> primes;
    for (int d = 2; n > 1; ++d)
        while (n % d == 0) {
            primes.push_back(d);
            n /= d;
        }
    return primes;
}

// Fails the test when a responder set up for a modal was never used.
void DovraneTest::TearDown() { EXPECT_EQ(testkit::UnusedResponders(), 0u) << "a responder was never used"; }

void DovraneTest::Start(const std::vector<String>& args) {
    suite.MakeFolder("Dovrane");
    testkit::StartProgram(MainBlock, suite.Path("Dovrane/Dovrane.exe"), args);
}

void DovraneTest::StartSeeded(const String& topic, int level, uint32_t seed) {
    std::mt19937 generator(seed);
    std::vector<int> draws;
    // Each draw is reduced modulo the level's band size, so the scripted value always picks a
    // prime of the band.
    for (int i = 0; i < 500; ++i) draws.push_back(static_cast<int>(generator() % kBandSize[level]));
    cl::ScriptRandom(draws);
    Start({topic, cl::IntToStr(level), "NOSOUND"});
}

std::vector<int> DovraneTest::Numbers() const {
    std::vector<int> numbers = {cl::StrToInt(Form1->Label3->Caption()), cl::StrToInt(Form1->Label4->Caption())};
    // The third number is read only when its label is visible.
    if (Form1->Label15->Visible()) numbers.push_back(cl::StrToInt(Form1->Label15->Caption()));
    return numbers;
}

int DovraneTest::VisibleBox() const {
    int shown = 0;
    // Checks all ten boxes and flags a test error when more than one is visible.
    for (int k = 1; k <= 10; ++k)
        if (Form1->Edit(k)->Visible()) {
            EXPECT_EQ(shown, 0) << "two entry boxes shown at once";
            shown = k;
        }
    return shown;
}

void DovraneTest::TypeAndEnter(int box, const String& text) {
    testkit::TypeText(Form1->Edit(box), text);
    testkit::PressEnter(Form1->Edit(box));
}

void DovraneTest::PickPrimeNext(int prime) {
    testkit::OnNextModal([prime](cl::TForm& form) {
        ASSERT_EQ(&form, Form3);
        // Button k shows Primes[k - 1], so the button whose prime matches is the one clicked.
        for (int k = 1; k <= static_cast<int>(Primes.size()); ++k)
            if (Primes[static_cast<size_t>(k - 1)] == prime) testkit::Click(Form3->Button(k));
    });
}

void DovraneTest::PickCellNext(int cell) {
    testkit::OnNextModal([cell](cl::TForm& form) {
        ASSERT_EQ(&form, common::Form2);
        testkit::Click(common::Form2->Cell(cell));
    });
}

void DovraneTest::ClickAt(int x, int y) {
    testkit::MouseDown(Form1->PaintBox1, cl::mbLeft, x, y);
    testkit::MouseUp(Form1->PaintBox1, cl::mbLeft, x, y);
}

void DovraneTest::Drag(int fromX, int fromY, int toX, int toY) {
    testkit::MouseDown(Form1->PaintBox1, cl::mbLeft, fromX, fromY);
    // One move to the midpoint and one to the target, so the drag passes through the surface
    // between them before the release.
    testkit::MouseMove(Form1->PaintBox1, (fromX + toX) / 2, (fromY + toY) / 2, cl::ssLeft);
    testkit::MouseMove(Form1->PaintBox1, toX, toY, cl::ssLeft);
    testkit::MouseUp(Form1->PaintBox1, cl::mbLeft, toX, toY);
}

void DovraneTest::FactoriseAll() {
    // Relies on the boxes opening in number order, smallest prime first: for 6 it types 2 and then
    // 3.
    for (int number : Numbers())
        for (int prime : PrimeFactors(number)) TypeAndEnter(VisibleBox(), cl::IntToStr(prime));
}

void DovraneTest::ClickChips(std::initializer_list<int> chips) {
    for (int n : chips) ClickChip(n);
}

}  // namespace dovrane::testing
