// Robot pupils play whole exercises through the real controls: they click
// the numbers and signs, type the column digits units first, answer the
// tables and boxes, type the sign, go through the continuations, and read
// "Return.ret" at the end.
#include <cstdlib>

#include "Add_Tab.h"
#include "Div_Tab.h"
#include "SarnothFixture.h"
#include "Table.h"

namespace sarnoth::testing {
namespace {

struct RobotCase {
    const char* name;
    std::vector<String> args;
    bool mistake;  // the first magnitude typed wrong, then picked from the table
};

void PrintTo(const RobotCase& c, std::ostream* out) { *out << c.name << (c.mistake ? " with one mistake" : ""); }

class RobotPupil : public SarnothTest, public ::testing::WithParamInterface<RobotCase> {
protected:
    // Set from the case. It is cleared on first use, so only the first magnitude is entered wrong.
    bool mistakePending = false;

    // Step 3's value: a wrong one first when a mistake is due, with the
    // table answered by the right result.
    void EnterMagnitude(cl::TEdit* edit, int32_t right, bool column, Table table) {
        String typed = cl::IntToStr(right);
        if (mistakePending) {
            mistakePending = false;
            // The wrong value is one below the right one above 10 and one above it otherwise. For
            // example, 90 becomes 89 and 6 becomes 7.
            typed = cl::IntToStr(right > 10 ? right - 1 : right + 1);
            // The responder is queued before typing because the table shows modally during the
            // Enter press.
            PickResultNext(table, cl::IntToStr(right));
        }
        if (column)
            TypeColumn(typed);
        else
            testkit::TypeText(edit, typed);
        testkit::PressEnter(edit);
    }

    // Zero gets "+".
    static char SignOf(int32_t value) { return value < 0 ? '-' : '+'; }

    void PickPair(Number a, Number b) {
        ClickNumber(a);
        ClickNumber(b);
        for (Number n : {a, b})
            if (Form1->SignLabel(n)->Visible()) ClickSign(n);
        // The pair counts only when both signs took the click.
        for (Number n : {a, b}) ASSERT_TRUE(Clicked(n)) << "sign " << n;
    }

    // Levels 0 to 6, 8 and 9 from Step 1 to the finish.
    void PlayTwoNumbers() {
        const int32_t level = State.Level;
        ASSERT_TRUE(level <= 9 && level != 7) << level;
        // The signed values are read before any click, as the exercise shows them.
        const int32_t a = Signed(First), b = Signed(Second);
        ClickNumber(First);
        ClickNumber(Second);
        if (Form1->Sign1->Visible()) ClickSign(First);
        ClickSign(Second);
        int32_t result = a + b;
        if (level == 8) result = a * b;
        // Level 9 uses C++ integer division of the two signed values.
        if (level == 9) result = a / b;
        if (level <= 6) {
            ASSERT_TRUE(Form1->AnswerEdit->Visible());
            ASSERT_TRUE(Form1->AnswerEdit->Focused());
            // Only levels up to 6 use the units-first column.
            EnterMagnitude(Form1->AnswerEdit, std::abs(result), true, Table::Addition);
        } else {
            ASSERT_TRUE(Form1->Edit2->Focused());
            EnterMagnitude(Form1->Edit2, std::abs(result), false, level == 9 ? Table::Division : Table::Multiplication);
        }
        ASSERT_TRUE(Form1->Edit3->Visible() && Form1->Edit3->Enabled());
        // The hint responder is queued before the sign, because typing the sign shows the hint
        // box.
        CloseHintNext();
        TypeSign(SignOf(result));
        const String shown = (result < 0 ? MinusText : PlusText) + cl::IntToStr(std::abs(result));
        EXPECT_EQ(HintTexts().back(),
                  "\rCongratulations!\rYou've got the correct answer!\rNow You may return to the game.");
        EXPECT_EQ(Form1->S1->Caption(), shown);
    }

    // The first number keeps its sign and the second is typed flipped. The exercise then continues
    // at level 3 or below as a plain two-number step.
    void PlayRemoval() {
        const int32_t a = Signed(First), b = Signed(Second);
        TypeSign(SignOf(a));
        CloseHintNext();
        TypeSign(SignOf(-b));
        EXPECT_EQ(HintTexts().back(), "\rCongratulations!\rThe parentheses are removed correctly!");
        ASSERT_LE(State.Level, 3);
        EXPECT_EQ(Signed(First), a);
        EXPECT_EQ(Signed(Second), -b);
        PlayTwoNumbers();
    }

    void PlayPartialSum() {
        // The third number is read before the pair is played, since it then moves to Second.
        const int32_t c = Signed(Third);
        PickPair(First, Second);
        const int32_t partial = Signed(First) + Signed(Second);
        EnterMagnitude(Form1->AnswerEdit, std::abs(partial), true, Table::Addition);
        CloseHintNext();
        TypeSign(SignOf(partial));
        EXPECT_EQ(HintTexts().back(), "\rCongratulations!\rYou have found the sum of two numbers!");
        EXPECT_EQ(Signed(First), partial);
        EXPECT_EQ(Signed(Second), c);
        PlayTwoNumbers();
    }

    void PlayPartialProduct() {
        const int32_t level = State.Level;
        const int32_t rest = Signed(Third);
        PickPair(First, Second);
        const int32_t product = Signed(First) * Signed(Second);
        EnterMagnitude(Form1->Edit2, std::abs(product), false, Table::Multiplication);
        CloseHintNext();
        TypeSign(SignOf(product));
        EXPECT_EQ(HintTexts().back(), "\rCongratulations!\rYou have found the product of two numbers!");
        // Level 14 continues as level 9 and level 13 as level 8, with the product in First.
        EXPECT_EQ(State.Level, level == 14 ? 9 : 8);
        EXPECT_EQ(Signed(First), product);
        EXPECT_EQ(Signed(Second), rest);
        PlayTwoNumbers();
    }
};

TEST_P(RobotPupil, PlaysTheWholeExercise) {
    const RobotCase& c = GetParam();
    Start(c.args);
    // Return.ret holds a single 0 byte at the start. It ends as 1 only after an exercise without a
    // mistake.
    ASSERT_EQ(AnswerFile(), Byte(0));
    mistakePending = c.mistake;
    switch (State.Level) {
        case 7: PlayRemoval(); break;
        case 10:
        case 11:
        case 12: PlayPartialSum(); break;
        case 13:
        case 14: PlayPartialProduct(); break;
        default: PlayTwoNumbers(); break;
    }
    EXPECT_TRUE(testkit::ProgramEnded());
    EXPECT_EQ(AnswerFile(), Byte(c.mistake ? 0 : 1));
}

// Each of the 18 exercises is played twice, once clean and once with one mistake, giving 36 cases.
std::vector<RobotCase> Cases() {
    const std::vector<RobotCase> exercises = {
        {"level0", {"0", "NOSOUND", "0", "40", "50"}, false},
        {"level0_carry", {"0", "NOSOUND", "1", "350", "99"}, false},
        {"level1_second_larger", {"1", "NOSOUND", "3", "120", "390"}, false},
        {"level2", {"2", "NOSOUND", "0", "75", "23"}, false},
        {"level3", {"3", "NOSOUND", "2", "150", "240"}, false},
        {"level4", {"4", "NOSOUND", "0", "61", "38"}, false},
        {"level5", {"5", "NOSOUND", "2", "14", "66"}, false},
        {"level6", {"6", "NOSOUND", "1", "420", "150"}, false},
        {"level7_minus_minus", {"7", "NOSOUND", "3", "62", "21"}, false},
        {"level7_plus_plus", {"7", "NOSOUND", "4", "420", "150"}, false},
        {"level8", {"8", "NOSOUND", "2", "7", "13"}, false},
        {"level9", {"9", "NOSOUND", "3", "6", "14"}, false},
        {"level10", {"10", "NOSOUND", "5", "50", "20", "70"}, false},
        {"level11_negative_partial", {"11", "NOSOUND", "2", "260", "120", "75"}, false},
        {"level12", {"12", "NOSOUND", "0", "480", "140", "310"}, false},
        {"level13", {"13", "NOSOUND", "3", "4", "3", "6"}, false},
        {"level13_all_bare", {"13", "NOSOUND", "7", "2", "5", "3"}, false},
        {"level14", {"14", "NOSOUND", "4", "3", "2", "4"}, false},
    };
    std::vector<RobotCase> cases;
    for (const RobotCase& e : exercises) {
        cases.push_back(e);
        RobotCase wrong = e;
        wrong.mistake = true;
        cases.push_back(wrong);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Families, RobotPupil, ::testing::ValuesIn(Cases()), [](const auto& info) {
    // Mistake cases get the "_one_mistake" suffix, so the two names of an exercise stay distinct.
    return String(info.param.name) + (info.param.mistake ? "_one_mistake" : "");
});

}  // namespace
}  // namespace sarnoth::testing
