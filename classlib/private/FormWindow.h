// Private to the layer: the form's window. It carries out what the
// window's policy asks of the window manager and brings its answers in,
// and hands the desktop's closes, states, keys and focus to its form.
#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>
#include <optional>

#include "Widgets.h"
#include "WindowPolicy.h"

namespace cl {

class TForm;

class FormWidget : public qt::Bound<QWidget> {
public:
    explicit FormWidget(TForm* form);

    // Places the window: Left and Top (the corner) are the frame's corner,
    // placed against the program's main form if given. The window
    // manager's part is decided by the window's policy; this window only
    // carries the requests out and the answers in.
    void Place(const policy::FormKind& kind, QPoint corner, QSize client,
               const std::optional<policy::Reference>& against);

    const policy::WindowPolicy& Policy() const { return policy_; }

    // The form asks to be minimised, restored or hidden; the policy decides
    // when the change goes out.
    void AskState(policy::WindowState state);

    void setVisible(bool visible) override;

private:
    static bool ListenToTheDesktop();
    static FormWidget* OfWindow(WId window);
    void TellFrame(const policy::Frame& frame);
    bool OnScreen() const;
    void Carry(const policy::Requests& requests);
    void Carry(const policy::Request& request);
    void SetState(policy::WindowState state);
    void NoteFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    TForm* form_;
    policy::WindowPolicy policy_;
    bool awaitingMapping_ = false;
};

FormWidget* FormWidgetOf(const TForm* form);

}  // namespace cl
