// The editing keys of the edit, one table: which of them reach OnKeyPress
// (only keys that send a character: printable ones, Backspace 8, Enter 13,
// Escape 27 and a letter with Ctrl 1 to 26), what each does to the text, the
// caret and the clipboard, and that the length limit and a program's check
// of the text in OnChange hold after each.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <algorithm>

#include "Controls.h"
#include "Native.h"
#include "QtBridge.h"
#include "StdCtrls.h"
#include "TestKit.h"

namespace {

using namespace cl;

enum class Swallow { No, InKeyDown, InKeyPress };  // the handler sets the key to 0

struct KeyCase {
    const char* name;
    uint16_t key;
    TShiftState shift = 0;
    // Before the key: the text is "12345", the caret after "12" or the
    // selection [selStart, selStart + selLength).
    int selStart = 2;
    int selLength = 0;
    const char* clipboard = "ab";
    int maxLength = 0;
    bool readOnly = false;
    Swallow swallow = Swallow::No;
    const char* typedBefore = "";
    const char* typedAfter = "";
    // What comes of it.
    char pressed = 0;  // what reaches OnKeyPress; 0 for nothing
    const char* text = "12345";
    int caret = 2;
    const char* selected = "";
    const char* clipboardAfter = "ab";
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class EditKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(EditKeys, DoWhatThePlatformsEditDoes) {
    const KeyCase& c = GetParam();
    auto* form = new TForm();
    auto* edit = new TEdit(form);
    form->Show();
    edit->SetFocus();
    edit->SetText("12345");
    edit->SetMaxLength(c.maxLength);
    auto* line = static_cast<QLineEdit*>(qt::WidgetOf(edit));
    edit->SetSelStart(c.selStart);
    testkit::TypeText(edit, c.typedBefore);
    if (c.selLength > 0) line->setSelection(c.selStart, c.selLength);
    edit->SetReadOnly(c.readOnly);
    testkit::SetClipboardText(c.clipboard);

    std::vector<uint16_t> down;
    String pressed;
    std::vector<String> changes;  // the texts a program's check in OnChange sees
    edit->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) {
        down.push_back(key);
        if (key == c.key && c.swallow == Swallow::InKeyDown) key = 0;
    };
    edit->OnKeyPress = [&](TObject*, char& key) {
        pressed += key;
        if (c.swallow == Swallow::InKeyPress) key = 0;
    };
    edit->OnChange = [&](TObject*) { changes.push_back(edit->Text()); };
    const String before = edit->Text();
    testkit::PressKey(edit, c.key, c.shift);
    const String afterKey = edit->Text();
    edit->OnKeyPress = nullptr;
    testkit::TypeText(edit, c.typedAfter);

    EXPECT_NE(std::find(down.begin(), down.end(), c.key), down.end()) << "OnKeyDown";
    EXPECT_EQ(pressed, c.pressed ? String(1, c.pressed) : String()) << "OnKeyPress";
    EXPECT_EQ(edit->Text(), c.text);
    EXPECT_EQ(edit->SelStart(), c.caret);
    EXPECT_EQ(qt::FromQt(line->selectedText()), c.selected);
    EXPECT_EQ(testkit::ClipboardText(), c.clipboardAfter);
    if (c.maxLength > 0) {
        EXPECT_LE(edit->Text().size(), static_cast<size_t>(c.maxLength)) << "MaxLength";
    }
    if (afterKey == before) {
        EXPECT_EQ(changes.size(), c.typedAfter[0] ? 1u : 0u) << "OnChange without a change";
    } else {
        ASSERT_FALSE(changes.empty()) << "a change OnChange did not see";
        EXPECT_EQ(changes[0], afterKey) << "OnChange";
    }
    delete form;
}

constexpr TShiftState kShift = ssShift;
constexpr TShiftState kCtrl = ssCtrl;

INSTANTIATE_TEST_SUITE_P(
    Keys, EditKeys,
    testing::Values(
        // Delete sends no character; it deletes the character after the caret, or the selection.
        KeyCase{.name = "Delete", .key = VK_DELETE, .text = "1245"},
        KeyCase{.name = "DeleteSelection", .key = VK_DELETE, .selStart = 1, .selLength = 2, .text = "145", .caret = 1},
        KeyCase{.name = "DeleteAtTheEnd", .key = VK_DELETE, .selStart = 5, .caret = 5},
        KeyCase{.name = "DeleteZeroedInOnKeyDown", .key = VK_DELETE, .swallow = Swallow::InKeyDown},
        KeyCase{.name = "DeleteInReadOnly", .key = VK_DELETE, .readOnly = true},
        KeyCase{.name = "ShiftDeleteCuts",
                .key = VK_DELETE,
                .shift = kShift,
                .selStart = 1,
                .selLength = 2,
                .text = "145",
                .caret = 1,
                .clipboardAfter = "23"},
        // Backspace sends #8 and deletes the character before the caret.
        KeyCase{.name = "Backspace", .key = VK_BACK, .pressed = '\b', .text = "1345", .caret = 1},
        KeyCase{.name = "BackspaceZeroedInOnKeyPress", .key = VK_BACK, .swallow = Swallow::InKeyPress, .pressed = '\b'},
        KeyCase{.name = "BackspaceInReadOnly", .key = VK_BACK, .readOnly = true, .pressed = '\b'},
        // The caret keys send nothing and move the caret; with Shift they select.
        KeyCase{.name = "Home", .key = VK_HOME, .caret = 0}, KeyCase{.name = "End", .key = VK_END, .caret = 5},
        KeyCase{.name = "Left", .key = VK_LEFT, .caret = 1}, KeyCase{.name = "Right", .key = VK_RIGHT, .caret = 3},
        KeyCase{.name = "HomeZeroedInOnKeyDown", .key = VK_HOME, .swallow = Swallow::InKeyDown},
        KeyCase{.name = "ShiftHome", .key = VK_HOME, .shift = kShift, .caret = 0, .selected = "12"},
        KeyCase{.name = "ShiftEnd", .key = VK_END, .shift = kShift, .caret = 5, .selected = "345"},
        KeyCase{.name = "ShiftLeft", .key = VK_LEFT, .shift = kShift, .caret = 1, .selected = "2"},
        KeyCase{.name = "ShiftRight", .key = VK_RIGHT, .shift = kShift, .caret = 3, .selected = "3"},
        // Insert sends nothing and changes no mode: typing after it still inserts.
        KeyCase{.name = "InsertThenTyping", .key = VK_INSERT, .typedAfter = "9", .text = "129345", .caret = 3},
        KeyCase{.name = "ShiftInsertPastes", .key = VK_INSERT, .shift = kShift, .text = "12ab345", .caret = 4},
        KeyCase{.name = "CtrlInsertCopies",
                .key = VK_INSERT,
                .shift = kCtrl,
                .selStart = 1,
                .selLength = 2,
                .caret = 3,
                .selected = "23",
                .clipboardAfter = "23"},
        // A letter with Ctrl sends its control character; five of them edit.
        KeyCase{.name = "CtrlA", .key = 'A', .shift = kCtrl, .pressed = 1, .caret = 5, .selected = "12345"},
        KeyCase{.name = "CtrlC",
                .key = 'C',
                .shift = kCtrl,
                .selStart = 1,
                .selLength = 2,
                .pressed = 3,
                .caret = 3,
                .selected = "23",
                .clipboardAfter = "23"},
        KeyCase{.name = "CtrlCInReadOnly",
                .key = 'C',
                .shift = kCtrl,
                .selStart = 1,
                .selLength = 2,
                .readOnly = true,
                .pressed = 3,
                .caret = 3,
                .selected = "23",
                .clipboardAfter = "23"},
        KeyCase{.name = "CtrlV", .key = 'V', .shift = kCtrl, .pressed = 22, .text = "12ab345", .caret = 4},
        KeyCase{.name = "CtrlVZeroedInOnKeyPress",
                .key = 'V',
                .shift = kCtrl,
                .swallow = Swallow::InKeyPress,
                .pressed = 22},
        KeyCase{.name = "CtrlVInReadOnly", .key = 'V', .shift = kCtrl, .readOnly = true, .pressed = 22},
        KeyCase{.name = "CtrlVReplacesTheSelection",
                .key = 'V',
                .shift = kCtrl,
                .selStart = 1,
                .selLength = 2,
                .pressed = 22,
                .text = "1ab45",
                .caret = 3},
        KeyCase{.name = "CtrlVAsFarAsMaxLength",
                .key = 'V',
                .shift = kCtrl,
                .maxLength = 6,
                .pressed = 22,
                .text = "12a345",
                .caret = 3},
        KeyCase{.name = "CtrlVAtMaxLength", .key = 'V', .shift = kCtrl, .maxLength = 5, .pressed = 22},
        KeyCase{.name = "CtrlVOverASelectionAtMaxLength",
                .key = 'V',
                .shift = kCtrl,
                .selStart = 1,
                .selLength = 2,
                .clipboard = "abc",
                .maxLength = 5,
                .pressed = 22,
                .text = "1ab45",
                .caret = 3,
                .clipboardAfter = "abc"},
        KeyCase{.name = "CtrlVTakesTheFirstLine",
                .key = 'V',
                .shift = kCtrl,
                .clipboard = "ab\r\ncd",
                .pressed = 22,
                .text = "12ab345",
                .caret = 4,
                .clipboardAfter = "ab\r\ncd"},
        KeyCase{.name = "CtrlX",
                .key = 'X',
                .shift = kCtrl,
                .selStart = 1,
                .selLength = 2,
                .pressed = 24,
                .text = "145",
                .caret = 1,
                .clipboardAfter = "23"},
        KeyCase{.name = "CtrlXInReadOnly",
                .key = 'X',
                .shift = kCtrl,
                .selStart = 1,
                .selLength = 2,
                .readOnly = true,
                .pressed = 24,
                .caret = 3,
                .selected = "23"},
        KeyCase{.name = "CtrlZ", .key = 'Z', .shift = kCtrl, .typedBefore = "9", .pressed = 26},
        KeyCase{.name = "CtrlB", .key = 'B', .shift = kCtrl, .pressed = 2},
        // Printable keys, Enter and Escape.
        KeyCase{.name = "ShiftLetter", .key = 'A', .shift = kShift, .pressed = 'A', .text = "12A345", .caret = 3},
        KeyCase{.name = "LetterAtMaxLength", .key = 'A', .maxLength = 5, .pressed = 'a'},
        KeyCase{.name = "Enter", .key = VK_RETURN, .pressed = '\r'},
        KeyCase{.name = "Escape", .key = VK_ESCAPE, .pressed = 27}),
    [](const auto& info) { return String(info.param.name); });

// A dead key and a letter, or any input method, commit a composed
// character rather than press a key: it is typed as a key's character is.
TEST(EditInputMethod, ACommittedCharacterIsTypedLikeAKeysCharacter) {
    auto* form = new TForm();
    auto* edit = new TEdit(form);
    form->Show();
    edit->SetFocus();
    edit->SetText("ab");
    edit->SetSelStart(1);
    edit->SetMaxLength(3);
    String pressed;
    edit->OnKeyPress = [&](TObject*, char& key) {
        pressed += key;
        if (key == 'x') key = 0;
    };
    auto commit = [&](const char* utf8) {
        QInputMethodEvent event;
        event.setCommitString(QString::fromUtf8(utf8));
        QCoreApplication::sendEvent(qt::WidgetOf(edit), &event);
    };
    commit("x");         // swallowed
    commit("\xC3\xA9");  // e acute
    commit("\xC3\xBC");  // u umlaut, beyond the limit
    EXPECT_EQ(pressed, "x\xE9\xFC");
    EXPECT_EQ(edit->Text(),
              "a\xE9"
              "b");
    delete form;
}

}  // namespace
