// Panels, scroll boxes and tool bars: the controls that hold others.
#pragma once

#include "Controls.h"

namespace cl {

namespace detail {
struct Painter;
}

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
public:
    explicit TPanel(TWinControl* parent);
    const String& Caption() const { return caption_; }
    void SetCaption(const String& caption);
    void SetBevels(TBevelCut inner, TBevelCut outer);
    void PaintOn(detail::Painter& painter);

protected:
    void ColorChanged() override;

private:
    String caption_;
    TBevelCut inner_ = bvNone;
    TBevelCut outer_ = bvRaised;
};

class TScrollBox : public TWinControl {
public:
    explicit TScrollBox(TWinControl* parent);
    int VertScrollPosition() const;
    void SetVertScrollPosition(int position);
    int HorzScrollPosition() const;
    void SetHorzScrollPosition(int position);
    void ChildGeometryChanged() override;
};

// A bar along the top of its form that holds buttons in a row.
class TToolBar : public TWinControl {
public:
    explicit TToolBar(TWinControl* parent);
    // Lays the buttons out left to right in creation order.
    void ArrangeButtons();
};

}  // namespace cl
