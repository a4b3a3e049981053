#include "SarnothFixture.h"

#include <algorithm>

#include "AssetNames.h"
#include "Hints.h"
#include "Add_Tab.h"
#include "Div_Tab.h"
#include "ProgramMain.h"
#include "Rules.h"
#include "Table.h"
#include "Unit2.h"

namespace sarnoth::testing {

namespace {

// Every test starts as if in a process of its own, also when the tests of
// this binary run in one: no forms, an empty journal, a fresh exercise.
class FreshStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        testkit::ResetProgram();
        Form1 = nullptr;
        Form6 = nullptr;
        DefBox = nullptr;
        common::Form2 = nullptr;
        common::Form3 = nullptr;
        common::Form4 = nullptr;
        common::Form5 = nullptr;
        testkit::ClearJournal();
        while (cl::ScriptedRandomLeft() > 0) cl::Random(1 << 30);
        common::TablePick = 0;
        common::AddTablePick = 0;
        DivTablePick = 0;
        common::HintButton = 0;
        State = Exercise{};
        SarnothTest::HintTexts().clear();
    }
};

const bool kFreshStartInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return true;
}();

}  // namespace

void SarnothTest::TearDown() { EXPECT_EQ(testkit::UnusedResponders(), 0u) << "a responder was never used"; }

void SarnothTest::Start(const std::vector<String>& args) {
    suite.MakeFolder("Sarnoth");
    testkit::StartProgram(MainBlock, suite.Path("Sarnoth/Sarnoth.exe"), args);
}

int32_t SarnothTest::Signed(Number n) {
    const int32_t magnitude = cl::StrToInt(Form1->NumberLabel(n)->Caption());
    return Form1->SignLabel(n)->Caption() == MinusText ? -magnitude : magnitude;
}

void SarnothTest::TypeColumn(const String& digits) {
    String reversed(digits.rbegin(), digits.rend());
    testkit::TypeText(Form1->AnswerEdit, reversed);
}

void SarnothTest::CloseHintNext() {
    testkit::OnNextModal([](cl::TForm& form) {
        ASSERT_EQ(&form, common::Form4);
        HintTexts().push_back(common::Form4->Label1->Caption());
        testkit::Click(common::Form4->Button2);
    });
}

common::TTableForm* SarnothTest::TableForm(Table table) {
    switch (table) {
        case Table::Addition: return common::Form5;
        case Table::Multiplication: return common::Form2;
        case Table::Division: return Form6;
    }
    return nullptr;
}

void SarnothTest::PickCellNext(Table which, int cell) {
    testkit::OnNextModal([which, cell](cl::TForm& form) {
        common::TTableForm* table = TableForm(which);
        ASSERT_EQ(&form, table);
        testkit::Click(table->Cell(cell));
    });
}

void SarnothTest::PickResultNext(Table which, const String& result) {
    testkit::OnNextModal([which, result](cl::TForm& form) {
        common::TTableForm* table = TableForm(which);
        ASSERT_EQ(&form, table);
        // The result cells are the last third.
        const int cells = which == Table::Addition ? 30 : 90;
        for (int n = cells / 3 * 2 + 1; n <= cells; ++n)
            if (table->Cell(n)->Caption() == result) {
                testkit::Click(table->Cell(n));
                return;
            }
        FAIL() << "no cell shows " << result;
    });
}

std::vector<String>& SarnothTest::HintTexts() {
    static std::vector<String> texts;
    return texts;
}

void SarnothTest::InstallVoices() {
    suite.MakeFolder("Sarnoth/Sounds");
    for (const char* voice : assets::sarnoth::Voices) suite.WriteFile(String("Sarnoth/Sounds/") + voice, "RIFF");
}

std::vector<String> SarnothTest::VoicesPlayed() const {
    std::vector<String> voices;
    for (const auto& entry : testkit::JournalOf("Media"))
        if (entry.text == "Play") voices.push_back(cl::ExtractFileName(entry.caption));
    return voices;
}

String SarnothTest::LastVoice() const { return VoicesPlayed().empty() ? "" : VoicesPlayed().back(); }

}  // namespace sarnoth::testing
