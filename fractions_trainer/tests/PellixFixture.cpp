/*
 * Drives the trainer inside a temporary suite folder. It turns a wanted exercise into the random
 * draws that make the generator produce it, then starts the program through testkit. It replaces
 * Dovrane's launch with callbacks that record each start in dovraneStarts and write
 * Dovrane/Return.ret. SetUp lays out the folders and installs a default answer that the trainer
 * refuses; tests replace it before PressFindLcd when they need another. The table and
 * congratulation helpers only queue responders, so they must be called before the action that
 * shows the modal form, and TearDown fails the test if any queued responder went unused.
 */
#include "PellixFixture.h"

#include <algorithm>

#include "Add_Tab.h"
#include "Hints.h"
#include "Primes.h"
#include "Process.h"
#include "Rules.h"
#include "SharedState.h"
#include "ProgramMain.h"
#include "StepRules.h"
#include "Table.h"

namespace pellix::testing {

namespace {

// The trainer's own state as a new process has it (the test kit puts the
// layer back): no form variables, no pick, a fresh exercise.
const bool kFreshTrainer = testkit::ResetBeforeEachTest([] {
    Form1 = nullptr;
    DefBox = nullptr;
    common::testing::ResetSharedState();
    State = ExerciseState{};
});

}  // namespace

// Level 0 needs one draw: the first denominator less 5, so 8 gives 3. Other levels need one draw
// per slot, in DrawOrderOf order: the index of the slot's prime in common::Primes, less the band's
// start (index 4 with a band starting at 2 gives 2). Each numerator less 1 follows, so {1, 5} adds
// 0 and 4.
std::vector<int> ScriptOf(int level, const DrawnExercise& exercise) {
    std::vector<int> draws;
    const Fractions& f = exercise.fractions;
    if (level == 0) {
        draws.push_back(f.denominators[0] - 5);
    } else {
        const Band band = LevelInfoOf(level).band;
        for (int slot : DrawOrderOf(level)) {
            const uint8_t prime = exercise.factors[static_cast<size_t>(slot)];
            const auto at = std::find(common::Primes.begin(), common::Primes.end(), prime);
            draws.push_back(static_cast<int>(at - common::Primes.begin()) - band.start);
        }
    }
    for (int i = 0; i < f.count; ++i) draws.push_back(f.numerators[static_cast<size_t>(i)] - 1);
    return draws;
}

// Factors fill slots from 1 upward, so {2, 2, 3, 2} sets slots 1 to 4. The count comes from the
// numerators, and denominators needs at least as many entries.
DrawnExercise Exercise(std::vector<int> factors, std::vector<int32_t> numerators, std::vector<int32_t> denominators) {
    DrawnExercise d;
    for (size_t k = 0; k < factors.size(); ++k) d.factors[k + 1] = static_cast<uint8_t>(factors[k]);
    d.fractions.count = static_cast<int>(numerators.size());
    for (size_t i = 0; i < numerators.size(); ++i) {
        d.fractions.numerators[i] = numerators[i];
        d.fractions.denominators[i] = denominators[i];
    }
    return d;
}

// Dovrane.exe exists, though empty, which passes the trainer's presence check. The default answer,
// flag 0 with "0", is refused, so a test that presses Find LCD without its own answer stays at
// step 1.
void PellixTest::SetUp() {
    suite.MakeFolder("Pellix");
    suite.MakeFolder("Dovrane");
    suite.WriteFile("Dovrane/Dovrane.exe", "");
    DovraneAnswers(0, "0");
}

void PellixTest::TearDown() {
    // Cleared so no later start calls a callback bound to this finished fixture.
    cl::SetProcessStandIn(nullptr);
    EXPECT_EQ(testkit::UnusedResponders(), 0u) << "a responder was never used";
}

void PellixTest::Start(const std::vector<String>& args) {
    testkit::StartProgram(MainBlock, suite.Path("Pellix/Pellix.exe"), args);
}

void PellixTest::StartWith(int level, const DrawnExercise& exercise, const String& sound) {
    // The draws are scripted before the start because the program draws its exercise while
    // starting. A draw left over means the generator did not take exactly this path; the shown
    // fractions are then checked one by one.
    cl::ScriptRandom(ScriptOf(level, exercise));
    Start({cl::IntToStr(level), sound});
    ASSERT_EQ(cl::ScriptedRandomLeft(), 0u) << "the exercise was not drawn as scripted";
    for (int i = 0; i < exercise.fractions.count; ++i) {
        ASSERT_EQ(State.Shown.numerators[static_cast<size_t>(i)],
                  exercise.fractions.numerators[static_cast<size_t>(i)]);
        ASSERT_EQ(State.Shown.denominators[static_cast<size_t>(i)],
                  exercise.fractions.denominators[static_cast<size_t>(i)]);
    }
}

void PellixTest::StartSeeded(int level, uint32_t seed, const String& sound) {
    cl::RandSeed(seed);
    // The seed only chooses the exercise here; the program then gets it from scripted draws
    // through StartWith.
    const DrawnExercise exercise = DrawExercise(level, LevelInfoOf(level).band);
    StartWith(level, exercise, sound);
}

void PellixTest::DovraneAnswers(uint8_t flag, const String& digits) {
    // Built once, so every start writes the same bytes.
    const String answer = Byte(flag) + digits;
    cl::SetProcessStandIn([this, answer](const String& program, const std::vector<String>& args, const String& folder) {
        dovraneStarts.push_back({program, args, folder});
        suite.WriteFile("Dovrane/Return.ret", answer);
        return true;
    });
}

void PellixTest::DovraneSolves() {
    cl::SetProcessStandIn([this](const String& program, const std::vector<String>& args, const String& folder) {
        dovraneStarts.push_back({program, args, folder});
        // The least common denominator is computed from State.Shown at the moment of the start, so
        // it follows whatever exercise is showing then.
        suite.WriteFile("Dovrane/Return.ret", Byte(1) + cl::IntToStr(LeastCommonDenominator(State.Shown)));
        return true;
    });
}

void PellixTest::PressFindLcd() {
    // Form4's Button2 serves both "Find LCD" and "Return to game", so the caption is checked
    // before the click.
    ASSERT_TRUE(common::Form4->Visible());
    ASSERT_TRUE(common::Form4->Button2->Visible());
    ASSERT_EQ(common::Form4->Button2->Caption(), "Find LCD");
    testkit::Click(common::Form4->Button2);
}

void PellixTest::TypeAndEnter(int edit, const String& text) {
    cl::TEdit* box = Form1->Edit(edit);
    ASSERT_TRUE(box->Visible()) << "Edit" << edit;
    // Emptied first so the typed text replaces any earlier entry.
    box->SetText("");
    testkit::TypeText(box, text);
    testkit::PressEnter(box);
}

int PellixTest::VisibleEdit() const {
    int shown = 0;
    for (int k = 1; k <= 5; ++k)
        if (Form1->Edit(k)->Visible()) {
            // EXPECT rather than ASSERT: two shown edits are reported, and the last one found is
            // returned.
            EXPECT_EQ(shown, 0) << "two entry edits shown at once";
            shown = k;
        }
    return shown;
}

void PellixTest::PickFactorNext(int32_t n) {
    testkit::OnNextModal([n](cl::TForm& form) {
        ASSERT_EQ(&form, common::Form2);
        // The values are searched in the multiplication table's second block of cells, Entries+1
        // to 2·Entries; with Entries 10 that is cells 11 to 20.
        for (int k = 1; k <= common::TForm2::Entries; ++k)
            if (common::Form2->Cell(common::TForm2::Entries + k)->Caption() == cl::IntToStr(n)) {
                testkit::Click(common::Form2->Cell(common::TForm2::Entries + k));
                return;
            }
        FAIL() << "the factor " << n << " is not in the table";
    });
}

void PellixTest::PickSumNext(int32_t n) {
    testkit::OnNextModal([n](cl::TForm& form) {
        ASSERT_EQ(&form, common::Form5);
        // The sums are searched in the addition table's third block of cells, 2·Entries+1 to
        // 3·Entries.
        for (int k = 1; k <= common::TForm5::Entries; ++k)
            if (common::Form5->Cell(2 * common::TForm5::Entries + k)->Caption() == cl::IntToStr(n)) {
                testkit::Click(common::Form5->Cell(2 * common::TForm5::Entries + k));
                return;
            }
        FAIL() << "the sum " << n << " is not in the table";
    });
}

void PellixTest::ReturnToGameNext() {
    testkit::OnNextModal([](cl::TForm& form) {
        ASSERT_EQ(&form, common::Form4);
        ASSERT_EQ(common::Form4->Button2->Caption(), "Return to game");
        testkit::Click(common::Form4->Button2);
    });
}

void PellixTest::SolveRight() {
    const int32_t lcd = State.Lcd;
    // One factor per fraction: the LCD divided by that fraction's denominator, so 36 over 12 and
    // 18 gives 3 and 2. Level 0 has no factor step.
    for (int i = 0; i < State.Shown.count && State.Level != 0; ++i)
        TypeAndEnter(FactorEditOf(i), cl::IntToStr(lcd / State.Shown.denominators[static_cast<size_t>(i)]));
    const auto& a = State.Shown.numerators;
    // The numerators as State.Shown holds them after the factor entries, joined by the level's
    // signs; 3 and 10 with a plus give 13.
    int32_t result = a[0];
    const LevelInfo& info = LevelInfoOf(State.Level);
    result += info.firstSign == Sign::Minus ? -a[1] : a[1];
    if (State.Shown.count == 3) result += info.secondSign == Sign::Minus ? -a[2] : a[2];
    // Queued before the result is typed, because a correct result brings up the congratulation as
    // a modal form.
    ReturnToGameNext();
    TypeAndEnter(ResultEdit, cl::IntToStr(result));
}

bool PellixTest::HintShowing() { return common::Form4->Visible(); }

String PellixTest::HintText() { return common::Form4->Label1->Caption(); }

}  // namespace pellix::testing
