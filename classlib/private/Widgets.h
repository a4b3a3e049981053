// Private to the layer: Qt widgets that report their input to the control
// that owns them.
#pragma once

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>

#include "Controls.h"
#include "Native.h"

namespace cl::qt {

TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
bool ButtonFromQt(Qt::MouseButton qtButton, TMouseButton& button);

// A Qt widget class whose mouse input goes to its control's events.
template <class Base>
class Bound : public Base {
public:
    template <class... Args>
    explicit Bound(TControl* owner, Args&&... args) : Base(std::forward<Args>(args)...), owner_(owner) {}
    TControl* Owner() const { return owner_; }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        TMouseButton b;
        if (ButtonFromQt(e->button(), b))
            owner_->MouseDownFromQt(b, ShiftFromQt(e->modifiers(), e->buttons()), e->position().toPoint().x(),
                                    e->position().toPoint().y());
        if (forwardMouse) Base::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        TMouseButton b;
        const QPoint p = e->position().toPoint();
        if (ButtonFromQt(e->button(), b))
            owner_->MouseUpFromQt(b, ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y(), this->rect().contains(p));
        if (forwardMouse) Base::mouseReleaseEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        owner_->MouseMoveFromQt(ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y());
        if (forwardMouse) Base::mouseMoveEvent(e);
    }

public:
    // Buttons and edits keep their own Qt mouse behaviour too.
    bool forwardMouse = false;

private:
    TControl* owner_;
};

// A widget whose look is painted by its control.
class PaintedWidget : public Bound<QWidget> {
public:
    PaintedWidget(TControl* owner, std::function<void(detail::Painter&)> paint)
        : Bound<QWidget>(owner), paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        detail::Painter target{painter};
        paint_(target);
    }

private:
    std::function<void(detail::Painter&)> paint_;
};

}  // namespace cl::qt
