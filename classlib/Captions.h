// The controls that show a caption: labels (drawn on their parent) and
// static texts (a window of their own). Every caption is plain text.
#pragma once

#include "Controls.h"
#include "Graphics.h"

namespace cl {

namespace detail {
struct Painter;
}

// The size a caption needs in a font: one line per line break, or wrapped
// at the given width.
void CaptionExtent(const TFont& font, const String& caption, bool wordWrap, int width, int& outWidth, int& outHeight);

// A control that shows a caption: the label (drawn on its parent) and the
// static text (a window of its own) share it.
template <class Base>
class TCaptionControl : public Base {
public:
    const String& Caption() const { return caption_; }
    void SetCaption(const String& caption);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    // A one-line caption wider than the control ends in an ellipsis at the
    // control's right edge instead of being cut off; the caption is kept whole.
    bool EndEllipsis() const { return endEllipsis_; }
    void SetEndEllipsis(bool endEllipsis);

    void PaintOn(detail::Painter& painter);  // called by its widget

protected:
    TCaptionControl(TWinControl* parent, int width, int height);
    void FontChanged() override;

private:
    void AdjustSize();
    String caption_;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool transparent_ = false;
    bool endEllipsis_ = false;
};

extern template class TCaptionControl<TGraphicControl>;
extern template class TCaptionControl<TWinControl>;

class TLabel : public TCaptionControl<TGraphicControl> {
public:
    explicit TLabel(TWinControl* parent) : TCaptionControl(parent, 65, 13) {}
};

class TStaticText : public TCaptionControl<TWinControl> {
public:
    explicit TStaticText(TWinControl* parent) : TCaptionControl(parent, 65, 17) { TabStop = false; }
};

}  // namespace cl
