#include "Edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <algorithm>
#include <climits>

#include "Forms.h"
#include "Host.h"
#include "Keys.h"
#include "QtBridge.h"
#include "Widgets.h"

namespace cl {

namespace {

// The character the edit takes for a character typed, composed or pasted,
// 0 for none: a control or format character is none, and a printable one
// that the code page lacks becomes "?", as in every text the layer reads.
char EditCharacter(char32_t codePoint) {
    if (!QChar::isPrint(codePoint)) return 0;
    return qt::FromQt(QString::fromUcs4(&codePoint, 1))[0];
}

// The character a key press sends as the platform's keyboard does, 0 for
// none: printable ones, Backspace 8, Enter 13, Escape 27 and a letter with
// Ctrl 1 to 26. Delete, Tab and the caret keys send none, whatever text Qt
// gives them (X11 gives Delete the text "\x7f").
char CharacterFromQt(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return '\r';
        case Qt::Key_Backspace: return '\b';
        case Qt::Key_Escape: return 27;
        default: break;
    }
    if (e->modifiers() & Qt::AltModifier) return 0;
    if (e->modifiers() & Qt::ControlModifier) {
        const bool letter = e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z;
        return letter ? static_cast<char>(1 + e->key() - Qt::Key_A) : 0;
    }
    const QList<uint> text = e->text().toUcs4();
    return text.isEmpty() ? 0 : EditCharacter(text.first());
}

// What the edit does with a key once the program's handlers have let it
// through, as the platform's edit does it.
enum class EditCommand { None, Type, Backspace, DeleteNext, Enter, SelectAll, Copy, Cut, Paste, Undo, MoveCaret };

EditCommand CommandOfCharacter(char character) {
    switch (character) {
        case '\b': return EditCommand::Backspace;
        case '\r': return EditCommand::Enter;
        case 1: return EditCommand::SelectAll;  // Ctrl+A
        case 3: return EditCommand::Copy;       // Ctrl+C
        case 22: return EditCommand::Paste;     // Ctrl+V
        case 24: return EditCommand::Cut;       // Ctrl+X
        case 26: return EditCommand::Undo;      // Ctrl+Z
        default: return static_cast<unsigned char>(character) < 32 ? EditCommand::None : EditCommand::Type;
    }
}

// A key that sends no character. Qt's own key handling is used for the
// caret keys only, so that nothing else changes the text unseen.
EditCommand CommandOfKey(uint16_t key, TShiftState shift) {
    switch (key) {
        case VK_DELETE: return shift & ssShift ? EditCommand::Cut : EditCommand::DeleteNext;
        case VK_INSERT:
            if (shift & ssShift) return EditCommand::Paste;
            return shift & ssCtrl ? EditCommand::Copy : EditCommand::None;  // no overwriting mode
        case VK_HOME:
        case VK_END:
        case VK_LEFT:
        case VK_RIGHT: return EditCommand::MoveCaret;
        default: return EditCommand::None;
    }
}

// How many more characters the length limit lets in (the selection is replaced).
int Room(const QLineEdit& line, int maxLength) {
    if (maxLength <= 0) return INT_MAX;
    return std::max(0, maxLength - static_cast<int>(line.text().size() - line.selectedText().size()));
}

bool EndsALine(char32_t codePoint) {
    return codePoint == '\r' || codePoint == '\n' || codePoint == 0x85 || codePoint == 0x2028 || codePoint == 0x2029;
}

// What a pasted text enters as: the characters typing could have entered,
// up to its first line break.
String PastedCharacters(const QString& text) {
    String characters;
    for (char32_t codePoint : text.toUcs4()) {
        if (EndsALine(codePoint)) break;
        if (const char character = EditCharacter(codePoint)) characters.push_back(character);
    }
    return characters;
}

// The one paste of the edit, whichever way the text came (the keys, the
// middle button, a drop): as far as the length limit lets it in, one change.
void PasteInto(QLineEdit& line, int maxLength, const QString& text) {
    if (line.isReadOnly()) return;
    String characters = PastedCharacters(text);
    characters.resize(std::min(characters.size(), static_cast<size_t>(Room(line, maxLength))));
    if (!characters.empty()) line.insert(qt::ToQt(characters));
}

void Perform(TEdit& edit, EditCommand command, char character) {
    auto* line = static_cast<QLineEdit*>(qt::WidgetOf(&edit));
    switch (command) {
        case EditCommand::Enter:
            if (TForm* form = edit.ParentForm()) form->EnterPressed();
            return;
        case EditCommand::SelectAll: line->selectAll(); return;
        case EditCommand::Copy: line->copy(); return;
        default: break;
    }
    if (line->isReadOnly()) return;
    switch (command) {
        case EditCommand::Type:
            if (Room(*line, edit.MaxLength()) > 0) line->insert(qt::ToQt(String(1, character)));
            return;
        case EditCommand::Backspace: line->backspace(); return;
        case EditCommand::DeleteNext: line->del(); return;
        case EditCommand::Cut: line->cut(); return;
        case EditCommand::Paste: PasteInto(*line, edit.MaxLength(), QGuiApplication::clipboard()->text()); return;
        case EditCommand::Undo: line->undo(); return;
        default: return;
    }
}

class EditWidget : public qt::Bound<QLineEdit> {
public:
    explicit EditWidget(TEdit* edit) : Bound<QLineEdit>(edit), edit_(edit) {
        forwardMouse = true;
        setContextMenuPolicy(Qt::NoContextMenu);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const uint16_t vk = qt::VirtualKeyFromQt(e->key());
        const TShiftState shift = qt::ShiftFromQt(e->modifiers(), Qt::NoButton);
        if (edit_->KeyDownFromQt(vk, shift, CharacterFromQt(e))) QLineEdit::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        edit_->KeyUpFromQt(qt::VirtualKeyFromQt(e->key()), qt::ShiftFromQt(e->modifiers(), Qt::NoButton));
    }
    // A character an input method composes (a dead key and a letter, say)
    // arrives as its commit, not as a key: it is typed like a key's
    // character, through OnKeyPress and the length limit.
    void inputMethodEvent(QInputMethodEvent* e) override {
        const QList<uint> committed = e->commitString().toUcs4();
        QInputMethodEvent composing(e->preeditString(), e->attributes());
        QLineEdit::inputMethodEvent(&composing);
        const QPointer<QLineEdit> alive(this);
        for (char32_t codePoint : committed)
            if (const char c = EditCharacter(codePoint); c != 0 && alive) edit_->KeyDownFromQt(0, 0, c);
    }
    // The middle button pastes the desktop's selection where it was pressed
    // (Qt's press has put the caret there), through the edit's own paste.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::MiddleButton) {
            Bound::mouseReleaseEvent(e);
            return;
        }
        const QPointer<QLineEdit> alive(this);
        forwardMouse = false;  // Qt's own release would paste past the edit's rules
        Bound::mouseReleaseEvent(e);
        if (!alive) return;
        forwardMouse = true;
        Paste(QString::fromStdString(TheHost().DesktopSelection()));
    }
    // A text dropped from another program lands where it is dropped (a drag
    // over the edit has moved the caret there); a read-only edit refuses it
    // while it is dragged over.
    void dropEvent(QDropEvent* e) override {
        if (isReadOnly() || !e->mimeData()->hasText()) {
            e->ignore();
            return;
        }
        e->acceptProposedAction();
        setCursorPosition(cursorPositionAt(e->position().toPoint()));
        QDragLeaveEvent dragEnded;
        QLineEdit::dragLeaveEvent(&dragEnded);  // hides the caret the drag showed, as Qt's drop does
        Paste(e->mimeData()->text());
    }
    void focusInEvent(QFocusEvent* e) override {
        if (TForm* form = edit_->ParentForm()) form->SetActiveControl(edit_);
        QLineEdit::focusInEvent(e);
        const bool byKeyboard = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason ||
                                e->reason() == Qt::ShortcutFocusReason;
        if (byKeyboard && edit_->AutoSelect) selectAll();
    }

private:
    void Paste(const QString& text) {
        Dispatch([&] { PasteInto(*this, edit_->MaxLength(), text); });
    }
    TEdit* edit_;
};

}  // namespace

TEdit::TEdit(TWinControl* parent) : TWinControl(parent) {
    SetBounds(0, 0, 121, 21);
    SetColor(clWindow);
    auto* widget = qt::MakeWidget<EditWidget>(this, this);
    QObject::connect(widget, &QLineEdit::textChanged, [this] { Fire(OnChange, this); });
}

String TEdit::Text() const { return qt::FromQt(static_cast<QLineEdit*>(qt::WidgetOf(this))->text()); }

void TEdit::SetText(const String& text) { static_cast<QLineEdit*>(qt::WidgetOf(this))->setText(qt::ToQt(text)); }

void TEdit::SetMaxLength(int maxLength) { maxLength_ = std::max(0, maxLength); }

bool TEdit::ReadOnly() const { return static_cast<QLineEdit*>(qt::WidgetOf(this))->isReadOnly(); }
void TEdit::SetReadOnly(bool readOnly) { static_cast<QLineEdit*>(qt::WidgetOf(this))->setReadOnly(readOnly); }
void TEdit::SelectAll() { static_cast<QLineEdit*>(qt::WidgetOf(this))->selectAll(); }
int TEdit::SelStart() const { return static_cast<QLineEdit*>(qt::WidgetOf(this))->cursorPosition(); }
void TEdit::SetSelStart(int position) {
    auto* line = static_cast<QLineEdit*>(qt::WidgetOf(this));
    line->deselect();
    line->setCursorPosition(position);
}

void TEdit::FormShown() {
    if (AutoSelect) SelectAll();
}

void TEdit::SetFocus() {
    TWinControl::SetFocus();
    if (AutoSelect) SelectAll();
}

void TEdit::SetVisible(bool visible) {
    if (visible && !paramsApplied_) {
        // Window styles are asked for once, before the first showing.
        paramsApplied_ = true;
        TCreateParams params;
        CreateParams(params);
        if (params.Style & ES_RIGHT) static_cast<QLineEdit*>(qt::WidgetOf(this))->setAlignment(Qt::AlignRight);
    }
    TWinControl::SetVisible(visible);
}

bool TEdit::KeyDownFromQt(uint16_t key, TShiftState shift, char character) {
    EditCommand command = EditCommand::None;
    Dispatch([&] {
        if (OnKeyDown && key != 0) OnKeyDown(this, key, shift);
        if (character != 0) {
            if (OnKeyPress) OnKeyPress(this, character);
            command = CommandOfCharacter(character);
        } else if (key != 0) {
            command = CommandOfKey(key, shift);
        }
        Perform(*this, command, character);
    });
    return command == EditCommand::MoveCaret;
}

void TEdit::KeyUpFromQt(uint16_t key, TShiftState shift) {
    if (OnKeyUp) Dispatch([&] { OnKeyUp(this, key, shift); });
}

}  // namespace cl
