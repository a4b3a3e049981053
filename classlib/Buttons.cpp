/*
 * Wraps Qt push and tool buttons as the layer's button controls. Each constructor sizes the
 * control, makes its bound Qt widget and connects the widget's clicked signal to Click through
 * Dispatch, so program handlers run at the dispatch point. TButton::Click hands its ModalResult to
 * the parent form before the inherited OnClick fires. Caption, glyph, flat and font changes are
 * pushed straight to the widget. The speed button reapplies its caption after every glyph or font
 * change, because both its shown text and its tool-button style depend on them.
 */
#include "Buttons.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

#include "QtBridge.h"
#include "Widgets.h"

namespace cl {

namespace {

// Only the button-text role of the palette is changed, so the font's colour reaches the caption
// while the other roles stay as the widget had them.
void ApplyTextColour(QWidget* widget, const TFont& font) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::ButtonText, qt::ToQColor(font.Color()));
    widget->setPalette(palette);
}

// An empty glyph gives a null icon, which clears any icon set before. For a glyph 16 pixels high
// the pixel read is (0, 15).
QIcon IconOf(const TBitmap& glyph) {
    if (glyph.Empty()) return QIcon();
    // Glyphs leave out the colour of their bottom-left pixel.
    const QImage& image = qt::ImageOf(glyph);
    return QIcon(QPixmap::fromImage(qt::WithoutColour(image, image.pixel(0, image.height() - 1))));
}

}  // namespace

namespace {

// Enter presses the focused button; the form's default button is pressed
// only while no button has the focus.
class ButtonWidget : public qt::Bound<QPushButton> {
public:
    explicit ButtonWidget(TButton* button) : Bound<QPushButton>(button) {}

protected:
    // Only a bare Return or Enter clicks here; with Shift or Ctrl held the key goes on to
    // QPushButton's own handling. Returning after click() keeps the key from also reaching the
    // form's default button.
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
};

}  // namespace

TButton::TButton(TWinControl* parent) : TWinControl(parent) {
    SetBounds(0, 0, 75, 25);
    auto* widget = qt::MakeWidget<ButtonWidget>(this, this);
    widget->forwardMouse = true;
    // With auto-default off, Qt does not make a button the default on its own when it gets the
    // focus; the default is set only through SetDefault.
    widget->setAutoDefault(false);
    // The click goes through Dispatch, so an exception from OnClick is handled at the dispatch
    // point and never escapes through Qt's signal.
    QObject::connect(widget, &QPushButton::clicked, [this] { Dispatch([this] { Click(); }); });
}

void TButton::SetCaption(const String& caption) {
    caption_ = caption;
    static_cast<QPushButton*>(qt::WidgetOf(this))->setText(qt::ToQt(caption));
}

void TButton::SetDefault(bool isDefault) {
    default_ = isDefault;
    static_cast<QPushButton*>(qt::WidgetOf(this))->setDefault(isDefault);
    // The form hears of the button only when it becomes the default and only if it sits on a form.
    if (TForm* form = ParentForm(); form && isDefault)
        form->RegisterDefaultButton(this, [this] { Dispatch([this] { Click(); }); });
}

void TButton::Click() {
    // Any ModalResult other than mrNone reaches the form before OnClick, so the handler already
    // runs with the form's result set.
    if (ModalResult != mrNone)
        if (TForm* form = ParentForm()) form->SetModalResult(ModalResult);
    TWinControl::Click();
}

void TButton::FontChanged() {
    TWinControl::FontChanged();
    ApplyTextColour(qt::WidgetOf(this), Font());
}

TBitBtn::TBitBtn(TWinControl* parent) : TButton(parent) {}

void TBitBtn::GlyphChanged() { static_cast<QPushButton*>(qt::WidgetOf(this))->setIcon(IconOf(glyph_)); }

TSpeedButton::TSpeedButton(TWinControl* parent) : TGraphicControl(parent) {
    SetBounds(0, 0, 23, 22);
    auto* widget = qt::MakeWidget<qt::Bound<QToolButton>>(this, this);
    widget->forwardMouse = true;
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QObject::connect(widget, &QToolButton::clicked, [this] { Dispatch([this] { Click(); }); });
}

void TSpeedButton::SetCaption(const String& caption) {
    caption_ = caption;
    auto* button = static_cast<QToolButton*>(qt::WidgetOf(this));
    // A speed button shows "&" as typed.
    QString text = qt::MapFontText(Font(), caption);
    // Qt reads a single "&" as a mnemonic marker; doubling it shows it literally, so "A&B" is set
    // as "A&&B".
    button->setText(text.replace("&", "&&"));
    // No glyph gives text only, a glyph with an empty caption gives icon only, and both give text
    // beside the icon.
    button->setToolButtonStyle(glyph_.Empty()    ? Qt::ToolButtonTextOnly
                               : caption.empty() ? Qt::ToolButtonIconOnly
                                                 : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::GlyphChanged() {
    auto* button = static_cast<QToolButton*>(qt::WidgetOf(this));
    button->setIcon(IconOf(glyph_));
    // The icon size follows the glyph's own pixel size, so Qt does not scale it; SetCaption then
    // picks the style again, since the glyph may have become empty or non-empty.
    if (!glyph_.Empty()) button->setIconSize(QSize(glyph_.Width(), glyph_.Height()));
    SetCaption(caption_);
}

void TSpeedButton::SetFlat(bool flat) {
    flat_ = flat;
    static_cast<QToolButton*>(qt::WidgetOf(this))->setAutoRaise(flat);
}

void TSpeedButton::FontChanged() {
    TGraphicControl::FontChanged();
    ApplyTextColour(qt::WidgetOf(this), Font());
    // The caption is set again because the text MapFontText makes depends on the font.
    SetCaption(caption_);
}

}  // namespace cl
