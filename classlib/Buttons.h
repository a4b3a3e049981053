// Buttons: the push button, the one with a glyph, and the speed button
// that never takes the focus.
#pragma once

#include "Controls.h"
#include "Forms.h"
#include "Graphics.h"

namespace cl {

class TButton : public TWinControl {
public:
    explicit TButton(TWinControl* parent);
    const String& Caption() const { return caption_; }
    void SetCaption(const String& caption);
    TModalResult ModalResult = mrNone;
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel = false;
    void Click() override;  // sets the form's modal result, then fires OnClick

protected:
    void FontChanged() override;

private:
    String caption_;
    bool default_ = false;
};

// A button with a picture beside its caption.
class TBitBtn : public TButton {
public:
    explicit TBitBtn(TWinControl* parent);
    TBitmap& Glyph() { return glyph_; }
    void GlyphChanged();

private:
    TBitmap glyph_;
};

// A button that never takes the focus.
class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TWinControl* parent);
    const String& Caption() const { return caption_; }
    void SetCaption(const String& caption);
    TBitmap& Glyph() { return glyph_; }
    void GlyphChanged();  // after loading or drawing the glyph
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    bool ClicksOnMouseUp() const override { return false; }

protected:
    void FontChanged() override;

private:
    String caption_;
    TBitmap glyph_;
    bool flat_ = false;
};

}  // namespace cl
