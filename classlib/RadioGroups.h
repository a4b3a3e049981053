// Group boxes, radio buttons and the radio group of items.
#pragma once

#include "Controls.h"
#include "StringList.h"

namespace cl {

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

}  // namespace cl
