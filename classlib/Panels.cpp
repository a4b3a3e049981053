/*
 * Three container controls. TPanel paints its own fill, bevels and centred caption through a
 * painted widget. TScrollBox puts its children on a page inside a QScrollArea and sizes that page
 * to cover them, so the scroll bars follow the children. TToolBar paints its fill with a bottom
 * line, sits along the top, and places its visible children in a row.
 */
#include "Panels.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "CaptionPainting.h"
#include "QtBridge.h"
#include "Widgets.h"

namespace cl {

TPanel::TPanel(TWinControl* parent) : TWinControl(parent) {
    SetBounds(0, 0, 185, 41);
    // Every repaint goes through PaintOn.
    qt::MakeWidget<qt::PaintedWidget>(this, this, [this](detail::Painter& p) { PaintOn(p); });
    TabStop = false;
}

void TPanel::SetCaption(const String& caption) {
    caption_ = caption;
    // Invalidate schedules a repaint that shows the new caption.
    Invalidate();
}

void TPanel::SetBevels(TBevelCut inner, TBevelCut outer) {
    inner_ = inner;
    outer_ = outer;
    Invalidate();
}

void TPanel::PaintOn(detail::Painter& target) {
    QPainter& painter = target.qt;
    painter.fillRect(0, 0, Width(), Height(), qt::ToQColor(ShownColor()));
    const QColor light(255, 255, 255), dark(160, 160, 160);
    auto bevel = [&](TBevelCut cut, int inset) {
        if (cut == bvNone) return;
        const QColor topLeft = cut == bvRaised ? light : dark;
        const QColor bottomRight = cut == bvRaised ? dark : light;
        // r and b are the last pixel column and row at this inset; for example, with Width 185 and
        // inset 1, r is 183.
        const int r = Width() - 1 - inset, b = Height() - 1 - inset;
        painter.setPen(topLeft);
        painter.drawLine(inset, inset, r, inset);
        painter.drawLine(inset, inset, inset, b);
        painter.setPen(bottomRight);
        painter.drawLine(r, inset, r, b);
        painter.drawLine(inset, b, r, b);
    };
    bevel(outer_, 0);
    // The inner bevel sits one pixel inside the outer one, or on the edge when there is no outer
    // bevel.
    bevel(inner_, outer_ == bvNone ? 0 : 1);
    if (!caption_.empty())
        qt::DrawCaption(painter,
                        QRect(0, (Height() - QFontMetrics(qt::ToQFont(Font())).height()) / 2, Width(), Height()),
                        Font(), caption_, taCenter, false, false);
}

void TPanel::ColorChanged() { Invalidate(); }

TScrollBox::TScrollBox(TWinControl* parent) : TWinControl(parent) {
    SetBounds(0, 0, 185, 41);
    auto* area = qt::MakeWidget<qt::Bound<QScrollArea>>(this, this);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto page = std::make_unique<QWidget>();
    // The page starts at 1 by 1 until ChildGeometryChanged sizes it to the children.
    page->resize(1, 1);
    // Children are placed on the page, not on the scroll area.
    detail::Access::SetClientWidget(this, page.get());
    area->setWidget(page.release());  // the area owns its page
    // The area does not resize the page, so the page keeps the size set by ChildGeometryChanged,
    // and that size drives the scroll bars.
    area->setWidgetResizable(false);
}

void TScrollBox::ChildGeometryChanged() {
    // The page reaches from the origin to the farthest right and bottom child edges. A child at
    // Left 10 with Width 50 needs 60, and with no children the page becomes 0 by 0.
    int right = 0, bottom = 0;
    for (TControl* c : Controls()) {
        right = std::max(right, c->Left() + c->Width());
        bottom = std::max(bottom, c->Top() + c->Height());
    }
    qt::ClientWidgetOf(this)->resize(right, bottom);
}

int TScrollBox::VertScrollPosition() const {
    return static_cast<QScrollArea*>(qt::WidgetOf(this))->verticalScrollBar()->value();
}

void TScrollBox::SetVertScrollPosition(int position) {
    static_cast<QScrollArea*>(qt::WidgetOf(this))->verticalScrollBar()->setValue(position);
}

int TScrollBox::HorzScrollPosition() const {
    return static_cast<QScrollArea*>(qt::WidgetOf(this))->horizontalScrollBar()->value();
}

void TScrollBox::SetHorzScrollPosition(int position) {
    static_cast<QScrollArea*>(qt::WidgetOf(this))->horizontalScrollBar()->setValue(position);
}

TToolBar::TToolBar(TWinControl* parent) : TWinControl(parent) {
    SetBounds(0, 0, 150, 29);
    qt::MakeWidget<qt::PaintedWidget>(this, this, [this](detail::Painter& target) {
        QPainter& p = target.qt;
        p.fillRect(0, 0, Width(), Height(), qt::ToQColor(ShownColor()));
        p.setPen(QColor(160, 160, 160));
        p.drawLine(0, Height() - 1, Width(), Height() - 1);
    });
    TabStop = false;
    SetAlign(alTop);
}

void TToolBar::ArrangeButtons() {
    int x = 0;
    for (TControl* c : Controls()) {
        if (!c->Visible()) continue;
        // Each child keeps its size, 2 pixels from the top. Hidden children take no room, so
        // widths 23 and 40 give x positions 0 and 23.
        c->SetBounds(x, 2, c->Width(), c->Height());
        x += c->Width();
    }
}

}  // namespace cl
