// The real host: what a program does when it runs for real on the desktop.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QEventLoop>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <thread>

#include "DesktopWindow.h"
#include "Forms.h"
#include "LayerDetail.h"
#include "MediaBackend.h"
#include "Native.h"
#include "QtBridge.h"

namespace cl {

namespace {

// A box stands in front of the active window, a box too, or else of the
// window the program's policy names.
QWidget* ActiveWindowForBox() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    TForm* form = detail::FormWithTheKeys();
    return form ? qt::WidgetOf(form) : nullptr;
}

QMessageBox::Icon IconOf(unsigned icon) {
    switch (icon) {
        case MB_ICONERROR: return QMessageBox::Critical;
        case MB_ICONQUESTION: return QMessageBox::Question;
        case MB_ICONWARNING: return QMessageBox::Warning;
        case MB_ICONINFORMATION: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

// Qt centres a box on its owner before the box has laid out its text, at the
// larger size it had then; on an X server the box then stands some 40 pixels
// above the middle, over whatever the owner shows there (the games' banners).
// So it is centred again once it has its size, before it is mapped.
class CentredBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        const QRect screenArea = screen()->availableGeometry();
        const QRect around = owner && owner->isVisible() ? owner->frameGeometry() : screenArea;
        QRect place = frameGeometry();
        place.moveCenter(around.center());
        const int left = std::clamp(place.left(), screenArea.left(),
                                    std::max(screenArea.left(), screenArea.right() + 1 - place.width()));
        const int top = std::clamp(place.top(), screenArea.top(),
                                   std::max(screenArea.top(), screenArea.bottom() + 1 - place.height()));
        move(left, top);
    }
};

// The buttons of a box, the one that Escape presses, and the answers in the
// Windows numbers for Qt's buttons.
struct BoxButtons {
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton escape = QMessageBox::Ok;
    int ok, cancel, yes, no;
};

BoxButtons MessageBoxButtons(unsigned flags) {
    BoxButtons b{QMessageBox::Ok, QMessageBox::Ok, IDOK, IDCANCEL, IDYES, IDNO};
    switch (flags & 0x0F) {
        case MB_OKCANCEL:
            b.buttons = QMessageBox::Ok | QMessageBox::Cancel;
            b.escape = QMessageBox::Cancel;
            break;
        case MB_YESNOCANCEL:
            b.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            b.escape = QMessageBox::Cancel;
            break;
        case MB_YESNO:
            b.buttons = QMessageBox::Yes | QMessageBox::No;
            b.escape = QMessageBox::No;
            break;
        default: break;
    }
    return b;
}

BoxButtons DialogButtons(TMsgDlgButtons buttons) {
    BoxButtons b{{}, QMessageBox::Ok, mrOk, mrCancel, mrYes, mrNo};
    if (buttons & mbYes) b.buttons |= QMessageBox::Yes;
    if (buttons & mbNo) b.buttons |= QMessageBox::No;
    if (buttons & mbOK) b.buttons |= QMessageBox::Ok;
    if (buttons & mbCancel) b.buttons |= QMessageBox::Cancel;
    b.escape = (buttons & mbCancel) ? QMessageBox::Cancel : (buttons & mbNo) ? QMessageBox::No : QMessageBox::Ok;
    return b;
}

int WindowsAnswer(const BoxButtons& b, int qtAnswer) {
    switch (qtAnswer) {
        case QMessageBox::Yes: return b.yes;
        case QMessageBox::No: return b.no;
        case QMessageBox::Cancel: return b.cancel;
        default: return b.ok;
    }
}

class QtClock final : public Clock {
public:
    explicit QtClock(std::function<void()> tick) { QObject::connect(&timer_, &QTimer::timeout, std::move(tick)); }
    void Start(int milliseconds) override { timer_.start(milliseconds); }
    void Stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

// A program that plays its first voice while its window is being shown would
// load the sound libraries (tens of milliseconds) before the window is on the
// screen. While a shown window waits to be drawn, the voice is held and the
// libraries are loaded from the event loop once the window is drawn.
bool AWindowWaitsToBeDrawn() {
    for (TForm* form : Application->Forms()) {
        const QWidget* widget = qt::WidgetOf(form);
        if (!widget->isVisible()) continue;
        const QWindow* window = widget->windowHandle();
        if (!window || !window->isExposed()) return true;
    }
    return false;
}

class SoundAfterFirstDraw final : public media::Backend {
public:
    SoundAfterFirstDraw() { StartWhenDrawn(); }

    void Open(const char* absolutePath) override {
        if (loaded_) return Real([&](media::Backend& b) { b.Open(absolutePath); });
        file_ = absolutePath;
        playing_ = false;
    }
    void Play() override {
        if (loaded_) return Real([](media::Backend& b) { b.Play(); });
        playing_ = !file_.empty();
    }
    void Stop() override {
        if (loaded_) return Real([](media::Backend& b) { b.Stop(); });
        playing_ = false;
    }
    bool Playing() const override { return loaded_ ? real_ && real_->Playing() : playing_; }

private:
    static constexpr int kPollMs = 10;
    static constexpr int kMostPolls = 100;  // a window never drawn does not keep the voice back for long

    void Real(const std::function<void(media::Backend&)>& call) {
        if (real_) call(*real_);
    }
    void StartWhenDrawn() {
        if (AWindowWaitsToBeDrawn() && polls_++ < kMostPolls) {
            QTimer::singleShot(kPollMs, &guard_, [this] { StartWhenDrawn(); });
            return;
        }
        loaded_ = true;
        real_ = media::LoadModuleBackend();
        if (!real_ || file_.empty()) return;
        real_->Open(file_.c_str());
        if (playing_) real_->Play();
    }

    QObject guard_;  // ends the pending poll with the backend
    std::unique_ptr<media::Backend> real_;
    bool loaded_ = false;
    bool playing_ = false;
    std::string file_;
    int polls_ = 0;
};

class QtHost final : public Host {
public:
    int ShowBox(const BoxCall& call) override {
        const BoxButtons b = call.kind == "MessageDlg" ? DialogButtons(call.flags) : MessageBoxButtons(call.flags);
        CentredBox box(IconOf(call.icon), qt::ToQtMultiline(call.caption), qt::ToQtMultiline(call.text), b.buttons,
                       ActiveWindowForBox());
        box.setTextFormat(Qt::PlainText);
        box.setEscapeButton(b.escape);
        qt::ApplyDesktopRole(&box, {});  // a box has no task bar entry
        // A button pressed hides the box right after.
        QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&box] { qt::LeavesTheScreen(&box); });
        NestedLoopScope scope;
        const int answer = box.exec();
        qt::LeavesTheScreen(&box);  // closed otherwise
        return WindowsAnswer(b, answer);
    }

    void RunModal(TForm& form) override {
        QEventLoop loop;
        detail::LoopScope scope([&loop] { loop.quit(); }, &form);
        loop.exec();
    }

    void RunMainLoop() override {
        // Leaving the main loop through Qt ends the boxes' own loops too.
        detail::LoopScope scope([] { QCoreApplication::exit(0); });
        QApplication::exec();
    }

    void SetMinimized(bool minimized) override {
        for (TForm* form : Application->Forms()) minimized ? form->Minimize() : form->Restore();
    }

    void Sleep(int milliseconds) override {
        if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }

    bool StartProgram(const String& program, const std::vector<String>& args, const String& folder) override {
        return detail::SpawnAndWait(program, args, folder);
    }

    void OpenWithDesktop(const String& link) override { QDesktopServices::openUrl(QUrl(qt::ToQt(link))); }

    String DesktopSelection() override {
        const QClipboard& clipboard = *QGuiApplication::clipboard();
        if (!clipboard.supportsSelection()) return String();
        return clipboard.text(QClipboard::Selection).toStdString();
    }

    std::unique_ptr<Clock> MakeClock(std::function<void()> tick) override {
        return std::make_unique<QtClock>(std::move(tick));
    }

    std::unique_ptr<media::Backend> MakeSoundOutput() override {
        if (AWindowWaitsToBeDrawn()) return std::make_unique<SoundAfterFirstDraw>();
        return media::LoadModuleBackend();
    }
};

}  // namespace

Host& detail::RealHost() {
    static QtHost host;
    return host;
}

}  // namespace cl
