// The one-line edit: the platform's keys and characters, the length limit,
// pastes from the clipboard, the selection and drops.
#pragma once

#include "Controls.h"

namespace cl {

class TEdit : public TWinControl {
public:
    explicit TEdit(TWinControl* parent);
    String Text() const;
    void SetText(const String& text);  // fires OnChange when the text changes
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength);  // limits further typing; keeps the text
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    void SelectAll();
    // The whole text is selected when the edit is entered by the keyboard
    // or by the program, and when its form is shown with it active.
    bool AutoSelect = true;
    // The caret's place: the number of characters before it.
    int SelStart() const;
    void SetSelStart(int position);  // also drops the selection

    // Every change of the text fires OnChange, typed, pasted or set.
    TNotifyEvent OnChange;
    // Every key. A key that sends no character does nothing more when set
    // to 0 here; else Delete deletes, Shift+Delete cuts, Shift+Insert
    // pastes, Ctrl+Insert copies and the caret keys move the caret.
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    // The characters keys send: printable ones, Backspace 8, Enter 13,
    // Escape 27 and a letter with Ctrl 1 to 26, of which Ctrl+A selects
    // all, C copies, V pastes, X cuts and Z undoes. Delete, Insert and the
    // caret keys send none. A character set to 0 here does nothing.
    TKeyPressEvent OnKeyPress;

    // Called by its widget; returns true when Qt's own handling should follow
    // (it moves the caret).
    bool KeyDownFromQt(uint16_t key, TShiftState shift, char character);
    void KeyUpFromQt(uint16_t key, TShiftState shift);
    void SetVisible(bool visible) override;
    void FormShown() override;
    void SetFocus() override;  // entered by the program

private:
    int maxLength_ = 0;
    bool paramsApplied_ = false;
};

}  // namespace cl
