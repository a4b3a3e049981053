/*
 * Keeps a paint box's drawing on an off-screen image that OnPaint fills through the canvas, while
 * the widget's paint only copies that image to the screen. A resize replaces the image and queues
 * one paint on a zero-delay timer, with paintPending_ folding repeated requests into one; Repaint
 * runs OnPaint at once through Dispatch. A shared list of live boxes, hooked once into the
 * after-dispatch actions, invalidates every box after each handler. The image draws its picture's
 * bitmap stretched, centred or at the corner, and the timer starts or stops the host's clock
 * whenever its interval or enabled flag changes.
 */
#include "ExtCtrls.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "Host.h"
#include "Journal.h"
#include "LayerDetail.h"
#include "QtBridge.h"
#include "Widgets.h"

namespace cl {

namespace {

// Every paint box, so that drawing shows before a sleep, a minimise or a
// process start, and after every handler.
std::vector<TPaintBox*>& LivePaintBoxes() {
    static std::vector<TPaintBox*> boxes;
    static bool hooked = false;
    // The hook is added on the first call only, so a single action walks the list however many
    // boxes are made.
    if (!hooked) {
        hooked = true;
        detail::AfterDispatchActions().push_back([] {
            for (TPaintBox* box : LivePaintBoxes()) box->Invalidate();
        });
    }
    return boxes;
}

QImage NewSurface(int width, int height) {
    // A zero or negative size still gives at least one pixel each way, so the canvas always has a
    // target: 0 by 30 becomes 1 by 30.
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

}  // namespace

// ---- TPaintBox --------------------------------------------------------------

TPaintBox::TPaintBox(TWinControl* parent)
    : TGraphicControl(parent),
      surface_(std::make_unique<detail::Pixels>(NewSurface(105, 105))),
      canvas_(std::make_unique<TCanvas>(surface_.get())) {
    canvas_->Font.Assign(Font());
    SetBounds(0, 0, 105, 105);
    qt::MakeWidget<qt::PaintedWidget>(this, this, [this](detail::Painter& p) { PaintOn(p); });
    // The destructor takes the box out of this list again, so the after-dispatch action never
    // reaches a destroyed box.
    LivePaintBoxes().push_back(this);
}

TPaintBox::~TPaintBox() {
    auto& boxes = LivePaintBoxes();
    boxes.erase(std::remove(boxes.begin(), boxes.end(), this), boxes.end());
}

void TPaintBox::SetBounds(int left, int top, int width, int height) {
    const bool resized = width != Width() || height != Height();
    TGraphicControl::SetBounds(left, top, width, height);
    // Only a change of size replaces the image; a mere move keeps what was drawn.
    if (!resized || !surface_) return;
    *surface_ = NewSurface(Width(), Height());
    surface_->fill(qt::ToQColor(ShownColor()));
    canvas_->SetTarget(surface_.get());
    RequestPaint();
}

void TPaintBox::SetVisible(bool visible) {
    TGraphicControl::SetVisible(visible);
    if (visible) RequestPaint();
}

void TPaintBox::RequestPaint() {
    // While a paint is queued, further requests add nothing, and without a widget there is nothing
    // to queue the timer on.
    if (paintPending_ || !qt::WidgetOf(this)) return;
    paintPending_ = true;
    QTimer::singleShot(0, qt::WidgetOf(this), [this] {
        // RunPaint clears the flag, so a Repaint that runs before the timer fires makes this
        // queued paint do nothing.
        if (!paintPending_) return;
        Dispatch([this] { RunPaint(); });
        paintPending_ = false;
    });
}

void TPaintBox::RunPaint() {
    paintPending_ = false;
    surface_->fill(qt::ToQColor(ShownColor()));
    canvas_->Font.Assign(Font());
    if (OnPaint) OnPaint(this);
    // update only schedules the copy to the screen; Repaint and Flush call repaint to copy at
    // once.
    if (QWidget* w = qt::WidgetOf(this)) w->update();
}

void TPaintBox::Repaint() {
    Dispatch([this] { RunPaint(); });
    if (qt::WidgetOf(this) && qt::WidgetOf(this)->isVisible()) qt::WidgetOf(this)->repaint();
}

void TPaintBox::Flush() {
    if (qt::WidgetOf(this) && qt::WidgetOf(this)->isVisible()) qt::WidgetOf(this)->repaint();
}

void TPaintBox::PaintOn(detail::Painter& painter) { painter.qt.drawImage(0, 0, *surface_); }

// ---- TImage -----------------------------------------------------------------

TImage::TImage(TWinControl* parent) : TGraphicControl(parent) {
    SetBounds(0, 0, 105, 105);
    qt::MakeWidget<qt::PaintedWidget>(this, this, [this](detail::Painter& p) { PaintOn(p); });
    picture_.OnChange = [this] { Invalidate(); };
}

void TImage::SetStretch(bool stretch) {
    stretch_ = stretch;
    Invalidate();
}
void TImage::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Invalidate();
}
void TImage::SetCenter(bool center) {
    center_ = center;
    Invalidate();
}

bool HasBuiltInPicture(const String& name) { return !name.empty() && QFileInfo(":/images/" + qt::ToQt(name)).isFile(); }

void TImage::PaintOn(detail::Painter& target) {
    QPainter& painter = target.qt;
    const TBitmap& bitmap = picture_.Bitmap();
    if (bitmap.Empty()) return;
    QImage image = qt::ImageOf(bitmap);
    // The top-left pixel's colour becomes transparent when either the control or the bitmap asks
    // for it.
    if (transparent_ || bitmap.Transparent) image = qt::WithoutColour(image, image.pixel(0, 0));
    if (stretch_) {
        painter.drawImage(QRect(0, 0, Width(), Height()), image);
    } else if (center_) {
        // Halving the difference gives a negative offset for a larger image: 200 wide in a 105
        // wide control starts at -47.
        painter.drawImage((Width() - image.width()) / 2, (Height() - image.height()) / 2, image);
    } else {
        painter.drawImage(0, 0, image);
    }
}

// ---- TTimer -----------------------------------------------------------------

TTimer::TTimer() { Apply(); }

TTimer::~TTimer() = default;

void TTimer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    Apply();
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Apply();
}

void TTimer::Apply() {
    // The clock is made on first use, from the constructor's Apply, so it exists before any later
    // start or stop.
    if (!clock_) clock_ = TheHost().MakeClock([this] { Tick(); });
    // An interval of zero or less stops the clock just as disabling does.
    if (enabled_ && interval_ > 0) {
        clock_->Start(interval_);
    } else {
        clock_->Stop();
    }
}

void TTimer::Tick() {
    // A tick that arrives after disabling fires nothing.
    if (enabled_) Fire(OnTimer, this);
}

}  // namespace cl
