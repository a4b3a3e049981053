/*
 * Measures and draws the captions of labels and static texts. TCaptionControl makes a painted
 * widget whose paint callback calls PaintOn, which fills the background unless Transparent and
 * draws the caption through DrawCaption. The setters store a property and then either repaint or,
 * for those that change the needed size, call AdjustSize. AdjustSize, while AutoSize is on and the
 * control has no alignment, resizes the control to what CaptionExtent measures. The template is
 * built here for the graphic and the windowed base, matching the header's extern declarations.
 */
#include "Captions.h"

#include <QPainter>
#include <algorithm>

#include "CaptionPainting.h"
#include "QtBridge.h"
#include "Widgets.h"

namespace cl {

namespace {

// The size a caption needs: one line per line break, or wrapped at width.
QSize CaptionSize(const TFont& font, const String& caption, bool wordWrap, int width) {
    QFontMetrics metrics(qt::ToQFont(font));
    // "\r" becomes "\n" so that each line break starts a new measured line.
    const QString text = qt::MapFontText(font, caption).replace('\r', '\n');
    const int flags = wordWrap ? Qt::TextWordWrap : 0;
    // Without word wrap the box is 100000 wide, so no line wraps; with it the width is clamped to
    // at least 1, so a zero-width control still measures.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, wordWrap ? std::max(width, 1) : 100000, 100000),
                                              flags | Qt::AlignLeft | Qt::AlignTop, text);
    // The height is at least one line of the font, so an empty caption still gets one line's
    // height.
    const int height = std::max(bounds.height(), metrics.height());
    // With word wrap the control keeps the width it was given and only the height follows the
    // text.
    return {wordWrap ? width : bounds.width(), height};
}

}  // namespace

namespace qt {

// Only the horizontal flag is mapped, and any other value gives left; callers add the vertical
// placement themselves.
int QtAlignment(TAlignment alignment) {
    switch (alignment) {
        case taRightJustify: return Qt::AlignRight;
        case taCenter: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

void DrawCaption(QPainter& painter, const QRect& rect, const TFont& font, const String& caption, TAlignment alignment,
                 bool wordWrap, bool endEllipsis) {
    painter.setFont(qt::ToQFont(font));
    painter.setPen(qt::ToQColor(font.Color()));
    QString text = qt::MapFontText(font, caption);
    // "\r\n" is replaced first, so such a pair makes one break and not two.
    text.replace("\r\n", "\n").replace('\r', '\n');
    int flags = QtAlignment(alignment) | Qt::AlignTop;
    if (wordWrap) flags |= Qt::TextWordWrap;
    // Only a single unwrapped line is elided: elidedText shortens it to the rectangle's width with
    // an ellipsis at the right end.
    if (endEllipsis && !wordWrap && !text.contains('\n'))
        text = painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, flags, text);
}

}  // namespace qt

void CaptionExtent(const TFont& font, const String& caption, bool wordWrap, int width, int& outWidth, int& outHeight) {
    const QSize size = CaptionSize(font, caption, wordWrap, width);
    outWidth = size.width();
    outHeight = size.height();
}

static void FillBackground(QPainter& painter, int width, int height, TColor color) {
    painter.fillRect(QRect(0, 0, width, height), qt::ToQColor(color));
}

template <class Base>
TCaptionControl<Base>::TCaptionControl(TWinControl* parent, int width, int height) : Base(parent) {
    this->SetBounds(0, 0, width, height);
    // The bounds set above are applied to the widget when it is attached; AdjustSize then replaces
    // the size while AutoSize is on.
    qt::MakeWidget<qt::PaintedWidget>(this, this, [this](detail::Painter& p) { PaintOn(p); });
    AdjustSize();
}

// A centred caption is centred in the part of the control that its parent
// shows, so that a control wider than the parent's client area keeps both
// ends of its caption in sight.
static QRect CaptionRect(const TControl& control, TAlignment alignment) {
    const QRect whole(0, 0, control.Width(), control.Height());
    if (alignment != taCenter || !control.Parent()) return whole;
    const TWinControl& parent = *control.Parent();
    // For a control at Left -20, 200 wide, in a parent 100 wide, the shown part runs from x 20 to
    // 119, so the caption is centred in those 100 columns.
    const QRect shown =
        whole.intersected(QRect(-control.Left(), -control.Top(), parent.ClientWidth(), parent.ClientHeight()));
    // A control wholly out of the parent's view centres in its full width.
    return shown.isEmpty() ? whole : QRect(shown.left(), 0, shown.width(), control.Height());
}

template <class Base>
void TCaptionControl<Base>::PaintOn(detail::Painter& target) {
    QPainter& painter = target.qt;
    if (!transparent_) FillBackground(painter, this->Width(), this->Height(), this->ShownColor());
    qt::DrawCaption(painter, CaptionRect(*this, alignment_), this->Font(), caption_, alignment_, wordWrap_,
                    endEllipsis_);
}

template <class Base>
void TCaptionControl<Base>::SetCaption(const String& caption) {
    // An unchanged caption returns early, with no resize and no repaint.
    if (caption == caption_) return;
    caption_ = caption;
    AdjustSize();
    this->Invalidate();
}

template <class Base>
void TCaptionControl<Base>::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    this->Invalidate();
}

template <class Base>
void TCaptionControl<Base>::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustSize();
}

template <class Base>
void TCaptionControl<Base>::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    AdjustSize();
    this->Invalidate();
}

template <class Base>
void TCaptionControl<Base>::SetTransparent(bool transparent) {
    transparent_ = transparent;
    this->Invalidate();
}

template <class Base>
void TCaptionControl<Base>::SetEndEllipsis(bool endEllipsis) {
    endEllipsis_ = endEllipsis;
    this->Invalidate();
}

template <class Base>
void TCaptionControl<Base>::FontChanged() {
    Base::FontChanged();
    AdjustSize();
}

template <class Base>
void TCaptionControl<Base>::AdjustSize() {
    // An aligned control gets its size from its parent's realignment, so it is not resized here.
    if (!autoSize_ || this->Align() != alNone) return;
    int width = 0, height = 0;
    // The current width is passed as the wrapping width, so a wrapped caption keeps its width and
    // grows only in height.
    CaptionExtent(this->Font(), caption_, wordWrap_, this->Width(), width, height);
    this->SetBounds(this->Left(), this->Top(), width, height);
}

// These instantiations supply the code for the extern template declarations in the header.
template class TCaptionControl<TGraphicControl>;
template class TCaptionControl<TWinControl>;

}  // namespace cl
