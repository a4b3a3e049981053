// The standard controls: labels, edits, memos, buttons, group boxes, radio
// buttons and groups, panels, scroll boxes and tool bars. Every text is
// shown as plain text.
#pragma once

#include <functional>
#include <vector>

#include "Controls.h"
#include "Forms.h"
#include "Graphics.h"

namespace cl {

namespace detail {
struct Painter;
}

// A list of lines (memo lines, radio group items).
class TStrings {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const String& operator[](int index) const { return items_.at(static_cast<size_t>(index)); }
    void Add(const String& line);
    // Appends every line with one change, so a long text is laid out once.
    void AddStrings(const std::vector<String>& lines);
    void Clear();
    void Delete(int index);
    void Set(int index, const String& line);
    String Text() const;  // lines joined with CR LF
    std::function<void()> OnChange;

private:
    void Changed();
    std::vector<String> items_;
};

// The size a caption needs in a font: one line per line break, or wrapped
// at the given width.
void CaptionExtent(const TFont& font, const String& caption, bool wordWrap, int width, int& outWidth, int& outHeight);

// A control that shows a caption: the label (drawn on its parent) and the
// static text (a window of its own) share it.
template <class Base>
class TCaptionControl : public Base {
public:
    const String& Caption() const { return caption_; }
    void SetCaption(const String& caption);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    // A one-line caption wider than the control ends in an ellipsis at the
    // control's right edge instead of being cut off; the caption is kept whole.
    bool EndEllipsis() const { return endEllipsis_; }
    void SetEndEllipsis(bool endEllipsis);

    void PaintOn(detail::Painter& painter);  // called by its widget

protected:
    TCaptionControl(TWinControl* parent, int width, int height);
    void FontChanged() override;

private:
    void AdjustSize();
    String caption_;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool transparent_ = false;
    bool endEllipsis_ = false;
};

extern template class TCaptionControl<TGraphicControl>;
extern template class TCaptionControl<TWinControl>;

class TLabel : public TCaptionControl<TGraphicControl> {
public:
    explicit TLabel(TWinControl* parent) : TCaptionControl(parent, 65, 13) {}
};

class TStaticText : public TCaptionControl<TWinControl> {
public:
    explicit TStaticText(TWinControl* parent) : TCaptionControl(parent, 65, 17) { TabStop = false; }
};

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

class TMemo : public TWinControl {
public:
    explicit TMemo(TWinControl* parent);
    TStrings& Lines() { return lines_; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    void SetWordWrap(bool wordWrap);
    void SetAlignment(TAlignment alignment);

protected:
    void ColorChanged() override;
    void FontChanged() override;
    void ApplyGeometry() override;

private:
    void ShowLines();
    void FitScrollBars();
    TStrings lines_;
    bool readOnly_ = false;
    TAlignment alignment_ = taLeftJustify;
};

class TButton : public TWinControl {
public:
    explicit TButton(TWinControl* parent);
    const String& Caption() const { return caption_; }
    void SetCaption(const String& caption);
    TModalResult ModalResult = mrNone;
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel = false;
    void Click() override;  // sets the form's modal result, then fires OnClick

protected:
    void FontChanged() override;

private:
    String caption_;
    bool default_ = false;
};

// A button with a picture beside its caption.
class TBitBtn : public TButton {
public:
    explicit TBitBtn(TWinControl* parent);
    TBitmap& Glyph() { return glyph_; }
    void GlyphChanged();

private:
    TBitmap glyph_;
};

// A button that never takes the focus.
class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TWinControl* parent);
    const String& Caption() const { return caption_; }
    void SetCaption(const String& caption);
    TBitmap& Glyph() { return glyph_; }
    void GlyphChanged();  // after loading or drawing the glyph
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    bool ClicksOnMouseUp() const override { return false; }

protected:
    void FontChanged() override;

private:
    String caption_;
    TBitmap glyph_;
    bool flat_ = false;
};

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TWinControl* parent);
    const String& Caption() const { return caption_; }
    void SetCaption(const String& caption);

protected:
    void FontChanged() override;

private:
    String caption_;
};

class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TWinControl* parent);
    const String& Caption() const { return caption_; }
    void SetCaption(const String& caption);
    bool Checked() const;
    void SetChecked(bool checked);

private:
    String caption_;
};

// A group box whose items are radio buttons; ItemIndex -1 means none.
class TRadioGroup : public TWinControl {
public:
    explicit TRadioGroup(TWinControl* parent);
    const String& Caption() const { return caption_; }
    void SetCaption(const String& caption);
    TStrings& Items() { return items_; }
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);  // does not fire OnClick
    void SetBounds(int left, int top, int width, int height) override;
    // The radio button of an item (tests click it as a user would).
    TRadioButton* Button(int index) const;

protected:
    void FontChanged() override;

private:
    void RebuildButtons();
    void ArrangeButtons();
    void ItemClicked(int index);
    String caption_;
    TStrings items_;
    std::vector<TRadioButton*> buttons_;
    int itemIndex_ = -1;
};

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
public:
    explicit TPanel(TWinControl* parent);
    const String& Caption() const { return caption_; }
    void SetCaption(const String& caption);
    void SetBevels(TBevelCut inner, TBevelCut outer);
    void PaintOn(detail::Painter& painter);

protected:
    void ColorChanged() override;

private:
    String caption_;
    TBevelCut inner_ = bvNone;
    TBevelCut outer_ = bvRaised;
};

class TScrollBox : public TWinControl {
public:
    explicit TScrollBox(TWinControl* parent);
    int VertScrollPosition() const;
    void SetVertScrollPosition(int position);
    int HorzScrollPosition() const;
    void SetHorzScrollPosition(int position);
    void ChildGeometryChanged() override;
};

// A bar along the top of its form that holds buttons in a row.
class TToolBar : public TWinControl {
public:
    explicit TToolBar(TWinControl* parent);
    // Lays the buttons out left to right in creation order.
    void ArrangeButtons();
};

}  // namespace cl
