// The paint box, the image and the timer.
#pragma once

#include <memory>

#include "Controls.h"
#include "Graphics.h"

namespace cl {

class Clock;
namespace detail {
class Pixels;
struct Painter;
}  // namespace detail

// A drawing surface. It owns an off-screen image: OnPaint draws on it
// through Canvas, and Qt's paint event only copies it to the screen, so a
// paint handler may move and show other controls.
class TPaintBox : public TGraphicControl {
public:
    explicit TPaintBox(TWinControl* parent);
    ~TPaintBox() override;
    TCanvas* Canvas() { return canvas_.get(); }
    TNotifyEvent OnPaint;

    // Clears the surface to the parent's colour, runs OnPaint and shows the
    // result at once.
    void Repaint() override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;

    void PaintOn(detail::Painter& painter);  // called by its widget
    // Shows what was drawn on the canvas since the last copy.
    void Flush();

private:
    friend struct detail::Access;
    void RunPaint();
    void RequestPaint();
    std::unique_ptr<detail::Pixels> surface_;
    std::unique_ptr<TCanvas> canvas_;
    bool paintPending_ = false;
};

class TImage : public TGraphicControl {
public:
    explicit TImage(TWinControl* parent);
    TPicture& Picture() { return picture_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool Center() const { return center_; }
    void SetCenter(bool center);
    void PaintOn(detail::Painter& painter);

private:
    TPicture picture_;
    bool stretch_ = false;
    bool transparent_ = false;
    bool center_ = false;
};

// Whether the picture of that name is built into the program (its pictures
// library is linked in), so that TBitmap::LoadFromResource finds it.
bool HasBuiltInPicture(const String& name);

// A clock whose ticks go through the dispatch point; the host makes the clock
// (in a test it never ticks by itself: the test kit fires its ticks).
class TTimer : public TObject {
public:
    TTimer();
    ~TTimer() override;
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    TNotifyEvent OnTimer;
    void Tick();  // fires OnTimer through the dispatch point

private:
    void Apply();
    int interval_ = 1000;
    bool enabled_ = true;
    std::unique_ptr<Clock> clock_;
};

}  // namespace cl
