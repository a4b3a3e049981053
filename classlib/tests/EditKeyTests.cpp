// The editing keys of the edit, one table: which of them reach OnKeyPress
// (only keys that send a character: printable ones, Backspace 8, Enter 13,
// Escape 27 and a letter with Ctrl 1 to 26), what each does to the text, the
// caret and the clipboard, and that the length limit and a program's check
// of the text in OnChange hold after each. The pastes are in it too, each
// by the four ways a text is pasted: Ctrl+V, Shift+Insert, the middle
// button (the desktop's selection) and a drop.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <algorithm>
#include <vector>

#include "Controls.h"
#include "Keys.h"
#include "Native.h"
#include "QtBridge.h"
#include "StdCtrls.h"
#include "TestKit.h"

namespace {

using namespace cl;

enum class Swallow { No, InKeyDown, InKeyPress };  // the handler sets the key to 0
enum class Way { Key, MiddleButton, Drop };        // what the user does

struct KeyCase {
    String name;
    uint16_t key;
    Way way = Way::Key;
    TShiftState shift = 0;
    // Before the key: the text is "12345", the caret after "12" or the
    // selection [selStart, selStart + selLength).
    int selStart = 2;
    int selLength = 0;
    const char* clipboard = "ab";
    const char* selection = "sel";  // the desktop's, pasted by the middle button
    const char* dropped = "";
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

// Where the caret stands, in the edit's own coordinates.
QPoint CaretPoint(const QLineEdit& line) { return line.inputMethodQuery(Qt::ImCursorRectangle).toRect().center(); }

void Act(const KeyCase& c, TEdit* edit, const QLineEdit& line) {
    const QPoint at = CaretPoint(line);
    switch (c.way) {
        case Way::Key: testkit::PressKey(edit, c.key, c.shift); return;
        case Way::MiddleButton:
            testkit::MouseDown(edit, mbMiddle, at.x(), at.y());
            testkit::MouseUp(edit, mbMiddle, at.x(), at.y());
            return;
        case Way::Drop: EXPECT_EQ(testkit::DropText(edit, c.dropped, at.x(), at.y()), !c.readOnly) << "drag"; return;
    }
}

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
    testkit::SetSelectionText(c.selection);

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
    Act(c, edit, *line);
    const String afterKey = edit->Text();
    const size_t changesByKey = changes.size();
    edit->OnKeyPress = nullptr;
    testkit::TypeText(edit, c.typedAfter);

    if (c.way == Way::Key)
        EXPECT_NE(std::find(down.begin(), down.end(), c.key), down.end()) << "OnKeyDown";
    else
        EXPECT_TRUE(down.empty()) << "OnKeyDown";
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
        EXPECT_EQ(changesByKey, 1u) << "OnChange once";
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

// A text pasted into "12345" with the caret after "12".
struct PasteCase {
    const char* name;
    const char* pasted;
    int maxLength = 0;
    bool readOnly = false;
    const char* text = "12345";
    int caret = 2;
};

// The four ways of pasting, and where each takes its text from.
struct PasteWay {
    const char* name;
    Way way;
    uint16_t key = 0;
    TShiftState shift = 0;
    char pressed = 0;
};
const PasteWay kPasteWays[] = {
    {"CtrlV", Way::Key, 'V', kCtrl, 22},
    {"ShiftInsert", Way::Key, VK_INSERT, kShift},
    {"MiddleButton", Way::MiddleButton},
    {"Drop", Way::Drop},
};

// The rows of a paste by each of the four ways.
std::vector<KeyCase> PastedFourWays(const PasteCase& p) {
    std::vector<KeyCase> rows;
    for (const PasteWay& w : kPasteWays) {
        KeyCase row{.name = String(w.name) + p.name,
                    .key = w.key,
                    .way = w.way,
                    .shift = w.shift,
                    .maxLength = p.maxLength,
                    .readOnly = p.readOnly,
                    .pressed = w.pressed,
                    .text = p.text,
                    .caret = p.caret};
        if (w.way == Way::Key) row.clipboard = row.clipboardAfter = p.pasted;
        if (w.way == Way::MiddleButton) row.selection = p.pasted;
        if (w.way == Way::Drop) row.dropped = p.pasted;
        rows.push_back(row);
    }
    return rows;
}

// A pasted text enters as the characters typing could have entered: the
// control characters go (bytes 0x81 and 0x9D stand for control characters
// too), a line break ends it, and only as much as the length limit leaves.
const PasteCase kPastes[] = {
    {.name = "PlainText", .pasted = "ab", .text = "12ab345", .caret = 4},
    {.name = "LosesTabAndByte01", .pasted = "A\tn\x01na", .text = "12Anna345", .caret = 6},
    {.name = "LosesEveryControlCharacter",
     .pasted = "A\x01n\x1B\x81n\x7F\x9D\x0B\x0C"
               "a\x08",
     .text = "12Anna345",
     .caret = 6},
    {.name = "EndsAtALineFeed", .pasted = "a\tb\ncd", .text = "12ab345", .caret = 4},
    {.name = "EndsAtACarriageReturn", .pasted = "ab\rcd", .text = "12ab345", .caret = 4},
    {.name = "OfControlCharactersOnly", .pasted = "\t\x01\x7F"},
    {.name = "StartingWithALineBreak", .pasted = "\r\nab"},
    {.name = "AsFarAsMaxLength", .pasted = "a\tbc", .maxLength = 7, .text = "12ab345", .caret = 4},
    {.name = "AtMaxLength", .pasted = "ab", .maxLength = 5},
    {.name = "InReadOnly", .pasted = "ab", .readOnly = true},
};

std::vector<KeyCase> PasteRows() {
    std::vector<KeyCase> rows;
    for (const PasteCase& paste : kPastes)
        for (KeyCase& row : PastedFourWays(paste)) rows.push_back(std::move(row));
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Pastes, EditKeys, testing::ValuesIn(PasteRows()),
                         [](const auto& info) { return info.param.name; });

// Text from outside the programs is Unicode; the edit holds the code page.
// A pasted character goes as a typed one goes: one that the code page lacks
// becomes "?", a format character (invisible) goes with the controls, and
// the Unicode line breaks end the text too.
struct UnicodeCase {
    const char* name;
    const char* utf8;
    const char* text;        // in the code page
    bool lineBreak = false;  // no key types one
};

void PrintTo(const UnicodeCase& c, std::ostream* out) { *out << c.name; }

class EditUnicode : public testing::TestWithParam<UnicodeCase> {};

TEST_P(EditUnicode, IsPastedAsTypingEntersIt) {
    const UnicodeCase& c = GetParam();
    auto* form = new TForm();
    auto* edit = new TEdit(form);
    form->Show();
    edit->SetFocus();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.utf8));
    testkit::PressKey(edit, 'V', kCtrl);
    EXPECT_EQ(edit->Text(), c.text) << "pasted";

    if (!c.lineBreak) {
        edit->SetText("");
        for (char32_t codePoint : QString::fromUtf8(c.utf8).toUcs4()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&codePoint, 1));
            QCoreApplication::sendEvent(qt::WidgetOf(edit), &press);
        }
        EXPECT_EQ(edit->Text(), c.text) << "typed";
    }
    delete form;
}

INSTANTIATE_TEST_SUITE_P(Pastes, EditUnicode,
                         testing::Values(UnicodeCase{"CodePageLetters", "\u20ACuro \u00E9t\u00E9 \u0160",
                                                     "\x80uro \xE9t\xE9 \x8A"},
                                         UnicodeCase{"OutsideTheCodePage", "\u03A9mega", "?mega"},
                                         UnicodeCase{"OutsideTheBasicPlane", "a\U0001F600b", "a?b"},
                                         UnicodeCase{"NoBreakSpace", "a\u00A0b",
                                                     "a\xA0"
                                                     "b"},
                                         UnicodeCase{"FormatCharacters", "\uFEFFa\u200Bb\u00ADc\u200Ed", "abcd"},
                                         UnicodeCase{"NextLine", "ab\u0085cd", "ab", true},
                                         UnicodeCase{"LineSeparator", "ab\u2028cd", "ab", true},
                                         UnicodeCase{"ParagraphSeparator", "ab\u2029cd", "ab", true}),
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

// The kit presses a key by the table's Qt key and the edit reads it back by
// the same table: every key of it but Tab (which moves the focus) reaches
// OnKeyDown as the virtual key pressed, and both Enter keys are VK_RETURN.
TEST(EditKeyDown, EveryKeyOfTheTableComesBackAsItsVirtualKey) {
    auto* form = new TForm();
    auto* edit = new TEdit(form);
    form->Show();
    edit->SetFocus();
    std::vector<uint16_t> seen;
    edit->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { seen.push_back(key); };
    int pressed = 0;
    for (uint16_t vk = 1; vk < 256; ++vk) {
        if (vk == VK_TAB || qt::QtKeyFromVirtualKey(vk) == 0) continue;
        seen.clear();
        testkit::PressKey(edit, vk);
        EXPECT_EQ(seen, std::vector<uint16_t>{vk}) << "virtual key " << vk;
        ++pressed;
    }
    EXPECT_EQ(pressed, 17 + 10 + 26 + 12);  // the named keys but Tab, digits, letters, F1 to F12
    EXPECT_EQ(qt::VirtualKeyFromQt(Qt::Key_Enter), VK_RETURN);
    EXPECT_EQ(qt::QtKeyFromVirtualKey(VK_RETURN), Qt::Key_Return);
    delete form;
}

}  // namespace
