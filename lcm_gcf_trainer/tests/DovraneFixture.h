// Starting Dovrane in a temporary suite folder and acting on it as a pupil
// does: keys into the entry boxes, the mouse on the drawing surface, and
// responders for the pickers and boxes.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "AssetNames.h"
#include "Levels.h"
#include "Math_LCM.h"
#include "TestKit.h"

namespace dovrane::testing {

using cl::String;
using testkit::Boxes;
using testkit::BoxTexts;
using testkit::LastBoxText;
using testkit::LastVoice;
using testkit::VoicesPlayed;

// How many primes each level draws from (the band sizes of the levels).
inline constexpr int kBandSize[LevelCount] = {2, 3, 4, 3, 3, 4, 4, 3, 4, 3, 4, 3, 3, 3, 2};

// The prime factors of n, smallest first.
std::vector<int> PrimeFactors(int n);

class DovraneTest : public ::testing::Test {
protected:
    void TearDown() override;

    // Starts the program with these arguments (the executable lies in the
    // suite's "Dovrane" folder).
    void Start(const std::vector<String>& args);
    // The same with draws scripted from a seed, so the exercise is known.
    void StartSeeded(const String& topic, int level, uint32_t seed);
    String AnswerFile() const { return suite.ReadFile("Dovrane/Return.ret"); }
    static String Answer(uint8_t flag, const String& digits) { return String(1, static_cast<char>(flag)) + digits; }

    // The numbers of the exercise as shown.
    std::vector<int> Numbers() const;
    // The one entry box shown (0 when none is).
    int VisibleBox() const;
    void TypeAndEnter(int box, const String& text);
    // The next modal showing of the prime list clicks this prime.
    static void PickPrimeNext(int prime);
    // The next modal showing of the multiplication table clicks cell n.
    static void PickCellNext(int cell);

    // The mouse on the drawing surface, at a chip's centre or at a point.
    static int ChipX(int n) { return State.Chips[static_cast<size_t>(n)].Col * 15; }
    static int ChipY(int n) { return State.Chips[static_cast<size_t>(n)].Row * 15 + 7; }
    void ClickAt(int x, int y);
    void ClickChip(int n) { ClickAt(ChipX(n), ChipY(n)); }
    void Drag(int fromX, int fromY, int toX, int toY);
    void DragChip(int n, int toX, int toY) { Drag(ChipX(n), ChipY(n), toX, toY); }
    // The centre of the next free place of the answer row.
    static int NextPlaceX() { return 240 + 45 * (State.ChipCount - TreeChipCount(State.Level)); }
    static int AnswerRowY() { return ShapeOf(LevelInfoOf(State.Level).layout).answerRowTop + 22; }

    // Step 1 typed right, number by number, smallest prime first.
    void FactoriseAll();
    // Step 2: every chip of these numbers clicked, one after the other.
    void ClickChips(std::initializer_list<int> chips);

    // Puts every voice file of the trainer into its "Sounds" folder, so that
    // the voices played show in the journal (start with "SOUND").
    void InstallVoices() { testkit::InstallVoices(suite, "Dovrane", assets::dovrane::Voices); }

    testkit::TempSuite suite;
};

}  // namespace dovrane::testing
