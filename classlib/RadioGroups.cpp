/*
 * Builds group boxes, radio buttons and radio groups on Qt widgets made through MakeWidget, with
 * each caption kept locally and also pushed into the widget. A radio group owns one TRadioButton
 * per entry of items_. Any change to the items fires OnChange, which deletes and recreates every
 * button, drops an index that no longer exists, reapplies the checks and lays the buttons out
 * again. A button's click reaches the group through ItemClicked, which moves ItemIndex and then
 * fires the group's Click. SetItemIndex called by the program only updates the checks.
 */
#include "RadioGroups.h"

#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>

#include "QtBridge.h"
#include "Widgets.h"

namespace cl {

TGroupBox::TGroupBox(TWinControl* parent) : TWinControl(parent) {
    SetBounds(0, 0, 185, 105);
    qt::MakeWidget<qt::Bound<QGroupBox>>(this, this);
    TabStop = false;
}

void TGroupBox::SetCaption(const String& caption) {
    caption_ = caption;
    static_cast<QGroupBox*>(qt::WidgetOf(this))->setTitle(qt::ToQt(caption));
}

void TGroupBox::FontChanged() { TWinControl::FontChanged(); }

TRadioButton::TRadioButton(TWinControl* parent) : TWinControl(parent) {
    SetBounds(0, 0, 113, 17);
    auto* widget = qt::MakeWidget<qt::Bound<QRadioButton>>(this, this);
    widget->forwardMouse = true;
    // Qt's clicked signal reaches the control's Click through Dispatch, so the program's OnClick
    // runs the way it does for other input.
    QObject::connect(widget, &QRadioButton::clicked, [this] { Dispatch([this] { Click(); }); });
}

void TRadioButton::SetCaption(const String& caption) {
    caption_ = caption;
    static_cast<QRadioButton*>(qt::WidgetOf(this))->setText(qt::ToQt(caption));
}

bool TRadioButton::Checked() const { return static_cast<QRadioButton*>(qt::WidgetOf(this))->isChecked(); }

void TRadioButton::SetChecked(bool checked) {
    auto* button = static_cast<QRadioButton*>(qt::WidgetOf(this));
    // Unchecking the checked button of an exclusive group needs the group off.
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(true);
    // Auto-exclusivity was off while this button was checked, so Qt unchecked no one; every other
    // radio button under the same parent is unchecked here by hand.
    if (checked && Parent())
        for (TControl* sibling : Parent()->Controls())
            if (auto* other = dynamic_cast<TRadioButton*>(sibling); other && other != this) {
                auto* w = static_cast<QRadioButton*>(qt::WidgetOf(other));
                w->setAutoExclusive(false);
                w->setChecked(false);
                w->setAutoExclusive(true);
            }
}

TRadioGroup::TRadioGroup(TWinControl* parent) : TWinControl(parent) {
    SetBounds(0, 0, 185, 105);
    qt::MakeWidget<qt::Bound<QGroupBox>>(this, this);
    items_.OnChange = [this] { RebuildButtons(); };
}

void TRadioGroup::SetCaption(const String& caption) {
    caption_ = caption;
    static_cast<QGroupBox*>(qt::WidgetOf(this))->setTitle(qt::ToQt(caption));
}

void TRadioGroup::RebuildButtons() {
    for (TRadioButton* b : buttons_) delete b;
    buttons_.clear();
    for (int i = 0; i < items_.Count(); ++i) {
        auto* button = new TRadioButton(this);
        button->SetCaption(items_[i]);
        button->OnClick = [this, i](TObject*) { ItemClicked(i); };
        buttons_.push_back(button);
    }
    // An index past the new item count is dropped; index 3 becomes -1 once the list shrinks to two
    // items.
    if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
    SetItemIndex(itemIndex_);
    ArrangeButtons();
}

void TRadioGroup::ArrangeButtons() {
    if (buttons_.empty()) return;
    // The items share the height inside the frame evenly. The style draws the
    // caption above the frame line, so the items start below that line.
    const int captionHeight = QFontMetrics(qt::ToQFont(Font())).height();
    const int top = std::max(captionHeight, qt::WidgetOf(this)->contentsRect().top());
    // With Height 105, a top of 16 and 3 items, each row is (105 - 16 - 4) / 3 = 28 pixels; the
    // floor of 1 keeps a tiny group from getting rows of zero or negative height.
    const int rowHeight = std::max(1, (Height() - top - 4) / static_cast<int>(buttons_.size()));
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->SetBounds(8, top + static_cast<int>(i) * rowHeight, std::max(0, Width() - 16), rowHeight);
}

void TRadioGroup::SetBounds(int left, int top, int width, int height) {
    TWinControl::SetBounds(left, top, width, height);
    ArrangeButtons();
}

void TRadioGroup::FontChanged() {
    TWinControl::FontChanged();
    ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int index) {
    itemIndex_ = (index >= 0 && index < items_.Count()) ? index : -1;
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (static_cast<int>(i) != itemIndex_) buttons_[i]->SetChecked(false);
    if (itemIndex_ >= 0) buttons_[static_cast<size_t>(itemIndex_)]->SetChecked(true);
}

TRadioButton* TRadioGroup::Button(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<size_t>(index)] : nullptr;
}

void TRadioGroup::ItemClicked(int index) {
    // Clicking the item already chosen fires no Click.
    if (index == itemIndex_) return;
    SetItemIndex(index);
    Click();
}

}  // namespace cl
