// Starting Sarnoth in a temporary suite folder and acting on it as a pupil
// does: clicks on the numbers and signs, keys into the entries, and
// responders for the tables and the boxes.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "AssetNames.h"
#include "TableForm.h"
#include "TestKit.h"
#include "Unit1.h"

namespace sarnoth::testing {

using cl::String;
using testkit::Boxes;
using testkit::LastVoice;
using testkit::VoicesPlayed;

class SarnothTest : public ::testing::Test {
public:
    // The tables are made on first use, so a responder names which one.
    enum class Table { Addition, Multiplication, Division };
    static common::TTableForm* TableForm(Table table);
    // The texts of the hint box as shown, in order.
    static std::vector<String>& HintTexts();

protected:
    void TearDown() override;

    // Starts the program with these arguments (the executable lies in the
    // suite's "Sarnoth" folder).
    void Start(const std::vector<String>& args);
    String AnswerFile() const { return suite.ReadFile("Sarnoth/Return.ret"); }
    static String Byte(uint8_t b) { return String(1, static_cast<char>(b)); }

    static void ClickNumber(Number n) { testkit::Click(Form1->NumberLabel(n)); }
    static void ClickSign(Number n) { testkit::Click(Form1->SignLabel(n)); }
    static bool Picked(Number n) { return Form1->NumberLabel(n)->Font().Color() == cl::clRed; }
    static bool Clicked(Number n) { return Form1->SignLabel(n)->Font().Color() != cl::clWindowText; }
    // The number shown with its sign (a hidden sign reads "+").
    static int32_t Signed(Number n);
    // Types a column answer as written arithmetic does: units first.
    static void TypeColumn(const String& digits);
    static void TypeSign(char sign) { testkit::TypeText(Form1->Edit3, String(1, sign)); }

    // The next modal hint box is closed with its second button.
    static void CloseHintNext();
    // The next modal showing of the table clicks the first result cell that
    // shows this number (or cell n when given).
    static void PickResultNext(Table table, const String& result);
    static void PickCellNext(Table table, int cell);

    // Puts every voice file into the "Sounds" folder, so that the voices
    // played show in the journal (start with "SOUND").
    void InstallVoices() { testkit::InstallVoices(suite, "Sarnoth", assets::sarnoth::Voices); }

    testkit::TempSuite suite;
};

}  // namespace sarnoth::testing
