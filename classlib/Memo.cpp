#include "Memo.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "CaptionPainting.h"
#include "QtBridge.h"
#include "Widgets.h"

namespace cl {

TMemo::TMemo(TWinControl* parent) : TWinControl(parent) {
    SetBounds(0, 0, 185, 89);
    SetColor(clWindow);
    auto* widget = qt::MakeWidget<qt::Bound<QPlainTextEdit>>(this, this);
    widget->forwardMouse = true;
    widget->setLineWrapMode(QPlainTextEdit::NoWrap);
    widget->setTabChangesFocus(true);  // Tab leaves a memo, as it leaves a form's other controls
    lines_.OnChange = [this] { ShowLines(); };
    QObject::connect(widget->document(), &QTextDocument::contentsChanged, widget, [this] { FitScrollBars(); });
    ColorChanged();
}

namespace {

// Whether every line shows whole in the memo without scroll bars.
bool LinesFit(const QPlainTextEdit& edit, int width, int height) {
    const QFontMetricsF metrics(edit.font());
    const QTextDocument& document = *edit.document();
    const qreal margins = 2 * document.documentMargin(), frames = 2 * edit.frameWidth();
    const qreal cursor = 1;
    qreal widest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        widest = std::max(widest, metrics.horizontalAdvance(block.text()));
    return widest + margins + cursor <= width - frames &&
           document.blockCount() * metrics.lineSpacing() + margins <= height - frames;
}

}  // namespace

// Qt's scroll bars "as needed" each take room that the other then misses,
// so that lines that fit the whole memo still got both. Unwrapped lines
// that fit show without any; the rest keep them as needed.
void TMemo::FitScrollBars() {
    auto* edit = static_cast<QPlainTextEdit*>(qt::WidgetOf(this));
    if (!edit) return;
    const bool fit = edit->lineWrapMode() == QPlainTextEdit::NoWrap && LinesFit(*edit, Width(), Height());
    const Qt::ScrollBarPolicy policy = fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    edit->setHorizontalScrollBarPolicy(policy);
    edit->setVerticalScrollBarPolicy(policy);
}

void TMemo::FontChanged() {
    TWinControl::FontChanged();
    FitScrollBars();
}

void TMemo::ApplyGeometry() {
    TWinControl::ApplyGeometry();
    FitScrollBars();
}

void TMemo::ShowLines() {
    auto* edit = static_cast<QPlainTextEdit*>(qt::WidgetOf(this));
    QStringList lines;
    for (int i = 0; i < lines_.Count(); ++i) lines << qt::ToQt(lines_[i]);
    edit->setPlainText(lines.join('\n'));
    QTextCursor cursor(edit->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(static_cast<Qt::Alignment>(qt::QtAlignment(alignment_)));
    cursor.mergeBlockFormat(format);
}

void TMemo::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    static_cast<QPlainTextEdit*>(qt::WidgetOf(this))->setReadOnly(readOnly);
}

void TMemo::SetWordWrap(bool wordWrap) {
    static_cast<QPlainTextEdit*>(qt::WidgetOf(this))
        ->setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    FitScrollBars();
}

void TMemo::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    ShowLines();
}

void TMemo::ColorChanged() {
    if (!qt::WidgetOf(this)) return;  // the constructor sets the colour before the widget exists
    QPalette palette = qt::WidgetOf(this)->palette();
    palette.setColor(QPalette::Base, qt::ToQColor(ShownColor()));
    palette.setColor(QPalette::Disabled, QPalette::Base, qt::ToQColor(ShownColor()));
    palette.setColor(QPalette::Disabled, QPalette::Text, qt::ToQColor(Font().Color()));
    qt::WidgetOf(this)->setPalette(palette);
}

}  // namespace cl
