// Controls of the layer: the common base of every visible thing, the event
// types, and the one dispatch point through which every call from the
// toolkit into program code goes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Graphics.h"
#include "Runtime.h"

namespace cl {

namespace detail {
struct Access;        // the layer's own way to the toolkit's side
struct NativeWidget;  // the toolkit's widget of a control
}  // namespace detail

class TObject {
public:
    virtual ~TObject() = default;
    int Tag = 0;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64
};
using TShiftState = unsigned;

using TNotifyEvent = std::function<void(TObject* sender)>;
using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;
using TKeyEvent = std::function<void(TObject* sender, uint16_t& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;

// Virtual-key codes the programs compare with.
enum : uint16_t {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_MENU = 18,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 33,
    VK_NEXT = 34,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_INSERT = 45,
    VK_DELETE = 46,
    VK_NUMPAD0 = 96,
    VK_F1 = 112
};

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TCursor { crDefault, crHandPoint };

// ---- the dispatch point -----------------------------------------------------

// Runs program code called from the toolkit. Exceptions propagate through
// nested calls up to the outermost dispatch of the running event loop; there
// an Exception is shown in the default error box and only that handler is
// abandoned, and EProgramHalt ends the program (every loop is left). No
// exception ever crosses Qt's event loop.
void Dispatch(const std::function<void()>& handler);
// Calls a notify handler, if set, through the dispatch point.
void Fire(const TNotifyEvent& event, TObject* sender);

// Keeps the dispatch depth of an outer loop apart from a nested loop's.
class NestedLoopScope {
public:
    NestedLoopScope();
    ~NestedLoopScope();

private:
    int savedDepth_;
};

class TWinControl;
class TForm;

// ---- controls ---------------------------------------------------------------

class TControl : public TObject {
public:
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    TWinControl* Parent() const { return parent_; }
    TForm* ParentForm() const;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    virtual int ClientWidth() const { return width_; }
    virtual int ClientHeight() const { return height_; }

    // The control's own flag: a control inside a hidden form stays Visible.
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    // The colour the control shows: its own, or its parent's while ParentColor.
    TColor ShownColor() const;

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }

    const String& Hint() const { return hint_; }
    void SetHint(const String& hint);
    bool ShowHint = true;
    void SetCursor(TCursor cursor);

    // Graphic controls lie below windowed ones; these work within each band.
    void BringToFront();
    void SendToBack();

    void Invalidate();       // repaint later
    virtual void Repaint();  // repaint now

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    virtual bool IsWindowed() const { return false; }
    // Graphic controls click on a left press and release; a speed button's
    // own widget reports its clicks instead.
    virtual bool ClicksOnMouseUp() const { return !IsWindowed(); }

    // Called by the toolkit's side of the layer.
    virtual void ParentFontChanged(const TFont& parentFont);
    virtual void ParentColorChanged() { ColorChanged(); }
    void MouseDownFromQt(TMouseButton button, TShiftState shift, int x, int y);
    void MouseUpFromQt(TMouseButton button, TShiftState shift, int x, int y, bool inside);
    void MouseMoveFromQt(TShiftState shift, int x, int y);
    virtual void Click();  // fires OnClick

protected:
    explicit TControl(TWinControl* parent);
    virtual void FontChanged();
    virtual void ColorChanged() { Invalidate(); }
    virtual void ApplyGeometry();
    void SetVisibleFlag(bool visible) { visible_ = visible; }
    bool parentFont_ = true;

private:
    friend class TWinControl;
    friend struct detail::Access;
    TWinControl* parent_;
    std::unique_ptr<detail::NativeWidget> native_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    TAlign align_ = alNone;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    TFont font_;
    String hint_;
    bool applyingParentFont_ = false;
};

// A control drawn on its parent: label, image, paint box, speed button.
class TGraphicControl : public TControl {
protected:
    using TControl::TControl;
};

struct TCreateParams {
    unsigned Style = 0;
};
constexpr unsigned ES_RIGHT = 2;

// A control with a window of its own; it can hold other controls.
class TWinControl : public TControl {
public:
    ~TWinControl() override;
    bool IsWindowed() const override { return true; }
    const std::vector<TControl*>& Controls() const { return children_; }
    bool TabStop = true;
    int TabOrder = 0;
    virtual void SetFocus();
    bool Focused() const;
    bool CanFocus() const;

    // Called when its form is shown with this control active.
    virtual void FormShown() {}
    void RealignChildren();
    void Restack();
    virtual void ChildGeometryChanged() {}

protected:
    using TControl::TControl;
    // Subclasses may ask for window styles before the first showing.
    virtual void CreateParams(TCreateParams& params) {}
    void FontChanged() override;

private:
    friend class TControl;
    void AddChild(TControl* child);
    void RemoveChild(TControl* child);
    std::vector<TControl*> children_;  // creation order = stacking order within a band
    bool realigning_ = false;
};

}  // namespace cl
