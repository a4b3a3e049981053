// Starting Pellix in a temporary suite folder beside a Dovrane that is
// stood in for, and acting on it as a pupil does: keys into the edits,
// "Find LCD" clicked, responders for the tables and boxes.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "AssetNames.h"
#include "Generator.h"
#include "TestKit.h"
#include "Unit1.h"

namespace pellix::testing {

using cl::String;
using testkit::Boxes;
using testkit::LastVoice;
using testkit::VoicesPlayed;

// The draws that make the generator give exactly this exercise on its
// first pass (it must keep the level's rules).
std::vector<int> ScriptOf(int level, const DrawnExercise& exercise);
// An exercise of two or three fractions with its factor slots.
DrawnExercise Exercise(std::vector<int> factors, std::vector<int32_t> numerators, std::vector<int32_t> denominators);

// What Dovrane's stand-in saw when it was started.
struct DovraneStart {
    String program;
    std::vector<String> args;
    String folder;
};

class PellixTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program with these arguments; the executable lies in the
    // suite's "Pellix" folder, Dovrane's in "Dovrane".
    void Start(const std::vector<String>& args);
    // Starts a level with draws scripted to give this exercise.
    void StartWith(int level, const DrawnExercise& exercise, const String& sound = "NOSOUND");
    // The same with the exercise a seed gives.
    void StartSeeded(int level, uint32_t seed, const String& sound = "NOSOUND");

    String AnswerFile() const { return suite.ReadFile("Pellix/Return.ret"); }
    static String Byte(uint8_t b) { return String(1, static_cast<char>(b)); }

    // Dovrane, when started, writes this answer (flag and digits) and ends.
    void DovraneAnswers(uint8_t flag, const String& digits);
    // Dovrane, when started, writes the true least common denominator with
    // the flag 1.
    void DovraneSolves();
    void PressFindLcd();

    void TypeAndEnter(int edit, const String& text);
    // The one entry edit shown (0 when none is).
    int VisibleEdit() const;

    // The next showing of the multiplication table clicks the second factor
    // n; of the addition table the sum n.
    static void PickFactorNext(int32_t n);
    static void PickSumNext(int32_t n);
    // The congratulation closes with "Return to game".
    static void ReturnToGameNext();

    // Every step typed right, from the least common denominator on.
    void SolveRight();

    // Puts every voice file into "Pellix/Sounds" so that the voices played
    // show in the journal.
    void InstallVoices() { testkit::InstallVoices(suite, "Pellix", assets::pellix::Voices); }
    // The instruction shown in the hint box when it is shown.
    static bool HintShowing();
    static String HintText();

    testkit::TempSuite suite;
    std::vector<DovraneStart> dovraneStarts;
};

}  // namespace pellix::testing
