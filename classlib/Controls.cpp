/*
 * Implements the dispatch point and the base classes of every control. Dispatch counts how deeply
 * handlers are nested: only the outermost call catches exceptions, shows errors or halts, and then
 * runs the after-dispatch actions; NestedLoopScope starts the count again for a nested event loop.
 * TControl keeps geometry, visibility, colour and font on its own side and mirrors them onto its
 * Qt widget once Access::Attach has given it one. Font and colour changes pass down to children
 * that follow their parent. TWinControl keeps its children as raw pointers in creation order,
 * deletes them when it goes, stacks graphic controls below windowed ones and lays out aligned
 * children in passes.
 */
#include "Controls.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "Forms.h"
#include "Journal.h"
#include "LayerDetail.h"
#include "Native.h"
#include "QtBridge.h"
#include "Widgets.h"

namespace cl {

// ---- the dispatch point -----------------------------------------------------

namespace {
// Counts the Dispatch calls now on the stack: 0 when idle, 1 inside the outermost handler.
int g_dispatchDepth = 0;

// The box itself may end the program (a test's unanswered box does).
void ShowErrorBox(const String& message) {
    // Catching the halt here keeps it from leaving Dispatch's catch block, where nothing would
    // catch it before Qt.
    try {
        detail::ShowDefaultErrorBox(message);
    } catch (const EProgramHalt&) {
        detail::HaltApplication();
    }
}
}  // namespace

void Dispatch(const std::function<void()>& handler) {
    // A null handler or a terminated application runs nothing and leaves the depth unchanged.
    if (!handler || detail::ApplicationTerminated()) return;
    ++g_dispatchDepth;
    // The guard lowers the depth on every way out, including an exception leaving an inner call.
    struct DepthGuard {
        ~DepthGuard() { --g_dispatchDepth; }
    } guard;
    if (g_dispatchDepth > 1) {
        handler();  // an inner call: errors go on to the outermost dispatch
        return;
    }
    // The halt is caught before the error cases, so it goes to HaltApplication.
    try {
        handler();
    } catch (const EProgramHalt&) {
        detail::HaltApplication();
    } catch (const Exception& e) {
        ShowErrorBox(e.Message());
    } catch (const std::exception& e) {
        ShowErrorBox(e.what());
    }
    // Runs once the handler has returned or its error has been handled, and only at the outermost
    // level.
    detail::AfterOutermostDispatch();
}

void Fire(const TNotifyEvent& event, TObject* sender) {
    // Capturing by reference holds, because Dispatch runs the lambda before it returns.
    if (event) Dispatch([&] { event(sender); });
}

// With the depth at 0, handlers in the nested loop are outermost, so their errors are handled
// there and do not unwind into the handler that opened the loop; the destructor puts the outer
// depth back.
NestedLoopScope::NestedLoopScope() : savedDepth_(g_dispatchDepth) { g_dispatchDepth = 0; }
NestedLoopScope::~NestedLoopScope() { g_dispatchDepth = savedDepth_; }

namespace qt {

// Shift with the left button held gives 1 | 8 = 9.
TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState s = 0;
    if (modifiers & Qt::ShiftModifier) s |= ssShift;
    if (modifiers & Qt::AltModifier) s |= ssAlt;
    if (modifiers & Qt::ControlModifier) s |= ssCtrl;
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

// Other buttons return false and leave button untouched, so the caller can drop the event.
bool ButtonFromQt(Qt::MouseButton qtButton, TMouseButton& button) {
    switch (qtButton) {
        case Qt::LeftButton: button = mbLeft; return true;
        case Qt::RightButton: button = mbRight; return true;
        case Qt::MiddleButton: button = mbMiddle; return true;
        default: return false;
    }
}

}  // namespace qt

// ---- TControl ---------------------------------------------------------------

TControl::TControl(TWinControl* parent) : parent_(parent) {
    // The font is copied from the parent and the control joins the end of the parent's children,
    // which is its place in the stacking order.
    if (parent_) {
        font_.Assign(parent_->Font());
        parent_->AddChild(this);
    }
    // applyingParentFont_ tells a copy from the parent apart from a program's change; any other
    // change stops the font from following the parent.
    font_.OnChange = [this] {
        if (!applyingParentFont_) parentFont_ = false;
        FontChanged();
    };
}

TControl::~TControl() {
    if (parent_) parent_->RemoveChild(this);
}

// The control takes ownership of the widget. Delete-on-close is turned off so Qt never deletes a
// widget the control owns; the stored font and geometry are applied, then visibility and
// restacking put the new widget into its band.
void detail::Access::Attach(TControl* control, std::unique_ptr<QWidget> widget) {
    control->native_ = std::make_unique<NativeWidget>();
    QWidget* w = (control->native_->widget = std::move(widget)).get();
    TWinControl* parent = control->parent_;
    if (parent) w->setParent(qt::ClientWidgetOf(parent));
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->setFont(qt::ToQFont(control->font_));
    control->ApplyGeometry();
    if (parent) {
        w->setVisible(control->visible_);
        parent->Restack();
    }
}

TForm* TControl::ParentForm() const {
    const TControl* c = this;
    while (c) {
        // The walk starts at the control itself and returns the first form on the way up, or null
        // when there is none.
        if (auto* form = dynamic_cast<const TForm*>(c)) return const_cast<TForm*>(form);
        c = c->parent_;
    }
    return nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Negative sizes are clamped to 0, so a layout that overruns its space gives an empty control.
    width = std::max(0, width);
    height = std::max(0, height);
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
    // Only a change of size relays out the control's own children; an aligned control also makes
    // its parent relay out, with re-entry stopped by realigning_.
    if (resized)
        if (auto* wc = dynamic_cast<TWinControl*>(this)) wc->RealignChildren();
    if (parent_ && align_ != alNone) parent_->RealignChildren();
}

void TControl::ApplyGeometry() {
    // Without a widget or a parent nothing reaches Qt; the stored values stay.
    if (qt::WidgetOf(this) && parent_) {
        qt::WidgetOf(this)->setGeometry(left_, top_, width_, height_);
        parent_->ChildGeometryChanged();
    }
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    if (QWidget* w = qt::WidgetOf(this)) w->setVisible(visible);
    // Hiding an aligned control gives its space to the others.
    if (parent_ && align_ != alNone) parent_->RealignChildren();
}

void TControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (QWidget* w = qt::WidgetOf(this)) w->setEnabled(enabled);
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    if (parent_) parent_->RealignChildren();
}

void TControl::SetColor(TColor color) {
    color_ = color;
    // An explicit colour stops following the parent; children still following it repaint.
    parentColor_ = false;
    ColorChanged();
    if (auto* wc = dynamic_cast<TWinControl*>(this))
        for (TControl* child : wc->Controls())
            if (child->parentColor_) child->ParentColorChanged();
}

TColor TControl::ShownColor() const {
    // Follows parents up while ParentColor holds; a control without a parent shows its own colour.
    if (parentColor_ && parent_) return parent_->ShownColor();
    return color_;
}

void TControl::SetHint(const String& hint) {
    hint_ = hint;
    if (QWidget* w = qt::WidgetOf(this)) w->setToolTip(qt::ToQt(hint));
}

void TControl::SetCursor(TCursor cursor) {
    // Only the hand point gets its own shape; every other cursor is the arrow.
    if (QWidget* w = qt::WidgetOf(this)) w->setCursor(cursor == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TControl::BringToFront() {
    if (!parent_) return;
    // Restack raises in list order, so the last child in the list ends on top of its band.
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.push_back(this);
    parent_->Restack();
}

void TControl::SendToBack() {
    if (!parent_) return;
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.insert(list.begin(), this);
    parent_->Restack();
}

void TControl::Invalidate() {
    if (QWidget* w = qt::WidgetOf(this)) w->update();
}

void TControl::Repaint() {
    if (QWidget* w = qt::WidgetOf(this)) w->repaint();
}

void TControl::FontChanged() {
    if (QWidget* w = qt::WidgetOf(this)) w->setFont(qt::ToQFont(font_));
    Invalidate();
}

// Assign fires the font's OnChange, so FontChanged runs; for a windowed child that passes the font
// on to its own children.
void TControl::ParentFontChanged(const TFont& parentFont) {
    if (!parentFont_) return;
    applyingParentFont_ = true;
    font_.Assign(parentFont);
    applyingParentFont_ = false;
}

namespace {
// Shared by all controls: set by any left press, cleared by any left release.
bool g_pressedInside = false;
}

void TControl::MouseDownFromQt(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) g_pressedInside = true;
    if (OnMouseDown) Dispatch([&] { OnMouseDown(this, button, shift, x, y); });
}

void TControl::MouseUpFromQt(TMouseButton button, TShiftState shift, int x, int y, bool inside) {
    // A click is a left press and release on the same control; the click
    // comes before the release event. Buttons report their clicks themselves.
    const bool click = button == mbLeft && g_pressedInside && inside && ClicksOnMouseUp();
    if (button == mbLeft) g_pressedInside = false;
    // A disabled control does not click, but its OnMouseUp still fires.
    if (click && enabled_) Click();
    if (OnMouseUp) Dispatch([&] { OnMouseUp(this, button, shift, x, y); });
}

void TControl::MouseMoveFromQt(TShiftState shift, int x, int y) {
    if (OnMouseMove) Dispatch([&] { OnMouseMove(this, shift, x, y); });
}

void TControl::Click() { Fire(OnClick, this); }

// ---- TWinControl ------------------------------------------------------------

TWinControl::~TWinControl() {
    // Children delete themselves from the list as they go.
    while (!children_.empty()) delete children_.back();
}

// A new child goes to the end, so it stacks above its older siblings in the same band.
void TWinControl::AddChild(TControl* child) { children_.push_back(child); }

void TWinControl::RemoveChild(TControl* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

// Each raise puts a widget on top, so the last one raised is topmost; graphic controls go first,
// so windowed ones end above them.
void TWinControl::Restack() {
    // Graphic controls first (lowest), then windowed ones, each band in order.
    for (int band = 0; band < 2; ++band)
        for (TControl* child : children_)
            if (child->IsWindowed() == (band == 1) && qt::WidgetOf(child)) qt::WidgetOf(child)->raise();
}

void TWinControl::RealignChildren() {
    // Placing a child calls SetBounds, which calls back into this; the flag stops that re-entry,
    // and Done clears it on every way out.
    if (realigning_) return;
    realigning_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{realigning_};
    // The free rectangle shrinks as each pass uses up an edge. In a 300x200 client with one top
    // child 30 high and one left child 50 wide, they get (0,0,300,30) and (0,30,50,170), and a
    // client child gets (50,30,250,170).
    int left = 0, top = 0, right = ClientWidth(), bottom = ClientHeight();
    // Through SetBounds, so that a paint box's surface follows its size.
    auto place = [](TControl* c, int l, int t, int w, int h) { c->SetBounds(l, t, w, h); };
    for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* c : children_) {
            if (c->align_ != pass || !c->visible_) continue;
            switch (pass) {
                case alTop:
                    place(c, left, top, right - left, c->height_);
                    top += c->height_;
                    break;
                case alBottom:
                    bottom -= c->height_;
                    place(c, left, bottom, right - left, c->height_);
                    break;
                case alLeft:
                    place(c, left, top, c->width_, bottom - top);
                    left += c->width_;
                    break;
                case alRight:
                    right -= c->width_;
                    place(c, right, top, c->width_, bottom - top);
                    break;
                case alClient: place(c, left, top, right - left, bottom - top); break;
                default: break;
            }
        }
    }
}

void TWinControl::FontChanged() {
    TControl::FontChanged();
    for (TControl* child : children_) child->ParentFontChanged(Font());
}

void TWinControl::SetFocus() {
    // The form records the control as active first, so it counts as focused even while its widget
    // cannot take the focus.
    if (TForm* form = ParentForm()) form->SetActiveControl(this);
    if (QWidget* w = qt::WidgetOf(this)) w->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
    TForm* form = ParentForm();
    // True when the Qt widget has the focus or when the control is its form's active control.
    if (qt::WidgetOf(this) && qt::WidgetOf(this)->hasFocus()) return true;
    return form && form->ActiveControl() == this;
}

bool TWinControl::CanFocus() const {
    // The control itself and every ancestor must be Visible and Enabled; these are the controls'
    // own flags, not whether the window is shown.
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

}  // namespace cl
