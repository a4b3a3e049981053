// Private to the layer: the toolkit's side of controls, bitmaps and paint
// boxes, which the public headers keep opaque.
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>

#include "Controls.h"
#include "ExtCtrls.h"
#include "Graphics.h"

namespace cl::detail {

// The widget of a control, owned by the control.
struct NativeWidget {
    std::unique_ptr<QWidget> widget;
    QWidget* client = nullptr;  // where the children's widgets live, when not in the widget itself
};

// The pixels of a bitmap or a paint box's surface.
class Pixels : public QImage {
public:
    using QImage::QImage;
    Pixels() = default;
    Pixels(const QImage& image) : QImage(image) {}
    Pixels& operator=(const QImage& image) {
        QImage::operator=(image);
        return *this;
    }
};

// What a control paints its look with.
struct Painter {
    QPainter& qt;
};

struct Access {
    static QWidget* Widget(const TControl* control) {
        return control && control->native_ ? control->native_->widget.get() : nullptr;
    }
    static QWidget* ClientWidget(const TControl* control) {
        if (!control || !control->native_) return nullptr;
        return control->native_->client ? control->native_->client : control->native_->widget.get();
    }
    static void SetClientWidget(TControl* control, QWidget* client) { control->native_->client = client; }
    // Hands the control its widget (once): parent, font, place and visibility.
    static void Attach(TControl* control, std::unique_ptr<QWidget> widget);

    static QImage& Image(TBitmap& bitmap) { return *bitmap.image_; }
    static const QImage& Image(const TBitmap& bitmap) { return *bitmap.image_; }
    static const QImage& Surface(const TPaintBox& box) { return *box.surface_; }
};

}  // namespace cl::detail

namespace cl::qt {

inline QWidget* WidgetOf(const TControl* control) { return detail::Access::Widget(control); }
inline QWidget* ClientWidgetOf(const TControl* control) { return detail::Access::ClientWidget(control); }

// Makes the control's widget and hands it over; the control owns it.
template <class W, class... Args>
W* MakeWidget(TControl* owner, Args&&... args) {
    auto widget = std::make_unique<W>(std::forward<Args>(args)...);
    W* made = widget.get();
    detail::Access::Attach(owner, std::move(widget));
    return made;
}

inline QImage& ImageOf(TBitmap& bitmap) { return detail::Access::Image(bitmap); }
inline const QImage& ImageOf(const TBitmap& bitmap) { return detail::Access::Image(bitmap); }
inline const QImage& SurfaceOf(const TPaintBox& box) { return detail::Access::Surface(box); }

}  // namespace cl::qt
