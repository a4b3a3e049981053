// The event model on Qt's real event loop: nothing answers the modal forms
// and boxes here but timers posted into the running loops, as a user's input
// would arrive. A loop that is never left ends the test program at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "ExtCtrls.h"
#include "Native.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "TestKit.h"

using namespace cl;

namespace {

class ButtonForm : public TForm {
public:
    explicit ButtonForm(const String& caption) {
        SetCaption(caption);
        Action = new TButton(this);
        Action->SetBounds(0, 0, 60, 25);
        Ok = new TButton(this);
        Ok->SetBounds(70, 0, 60, 25);
        Ok->ModalResult = mrOk;
    }
    TButton* Action;
    TButton* Ok;
};

class RealEventLoop : public ::testing::Test {
protected:
    RealEventLoop() {
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, [] {
            std::fprintf(stderr, "FAILED: an event loop was not left within %d ms\n", kPatienceMs);
            std::fflush(stderr);
            std::_Exit(1);
        });
        watchdog_.start(kPatienceMs);
        // Answers every message box that opens, as a user clicking its
        // first button, and keeps its text.
        boxCloser_.setInterval(10);
        QObject::connect(&boxCloser_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->buttons().isEmpty()) return;
            boxTexts.push_back(box->text().toStdString());
            box->buttons().front()->click();
        });
        boxCloser_.start();
    }
    ~RealEventLoop() override { testkit::ResetProgram(); }

    // Runs the action from the running event loop once it is idle.
    static void Post(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

    std::vector<std::string> boxTexts;

private:
    static constexpr int kPatienceMs = 5000;
    testkit::RealRun realRun_;
    QTimer watchdog_;
    QTimer boxCloser_;
};

TEST_F(RealEventLoop, AModalResultEndsShowModal) {
    ButtonForm form("Modal");
    TTimer timer;
    timer.SetInterval(20);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) {
        if (++ticks < 3) return;
        timer.SetEnabled(false);
        testkit::Click(form.Ok);
    };
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(form.Visible());
}

// Halt two modal showings deep, inside the main loop or before it runs (a
// main block may show a form modally before Application->Run).
enum class MainLoop { Running, NotYetRunning };
const char* NameOf(MainLoop loop) { return loop == MainLoop::Running ? "InsideTheMainLoop" : "BeforeTheMainLoop"; }
void PrintTo(MainLoop loop, std::ostream* out) { *out << NameOf(loop); }

class HaltFromNestedLoops : public RealEventLoop, public ::testing::WithParamInterface<MainLoop> {};

TEST_P(HaltFromNestedLoops, LeavesEveryLoop) {
    TForm* main = nullptr;
    ButtonForm outer("Outer"), inner("Inner");
    bool mainGoesOn = false, outerGoesOn = false, innerShown = false;
    Application->CreateForm(main);
    auto* start = new TButton(main);
    start->OnClick = [&](TObject*) {
        outer.ShowModal();
        mainGoesOn = true;
    };
    outer.Action->OnClick = [&](TObject*) {
        inner.ShowModal();
        outerGoesOn = true;
    };
    inner.Action->OnClick = [](TObject*) { Halt(); };
    main->OnShow = [&](TObject*) { Post([&] { testkit::Click(start); }); };
    outer.OnShow = [&](TObject*) { Post([&] { testkit::Click(outer.Action); }); };
    inner.OnShow = [&](TObject*) {
        innerShown = true;
        Post([&] { testkit::Click(inner.Action); });
    };
    if (GetParam() == MainLoop::Running) {
        Application->Run();  // returns only once every loop is left
    } else {
        EXPECT_THROW(outer.ShowModal(), EProgramHalt);
        Application->Run();  // shows nothing
        EXPECT_FALSE(main->Visible());
    }
    EXPECT_TRUE(innerShown);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(outerGoesOn);
    EXPECT_FALSE(mainGoesOn);
    EXPECT_FALSE(inner.Visible());
    EXPECT_FALSE(outer.Visible());
}

INSTANTIATE_TEST_SUITE_P(TwoDeep, HaltFromNestedLoops, ::testing::Values(MainLoop::Running, MainLoop::NotYetRunning),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

// The handler that fails inside a modal showing is abandoned after the error
// box; the form stays open and the handler that opened it goes on afterwards.
TEST_F(RealEventLoop, AnErrorInAHandlerOfAModalFormAbandonsOnlyThatHandler) {
    TForm* main = nullptr;
    ButtonForm modal("Modal");
    bool afterThrow = false, openerGoesOn = false, openAfterError = false;
    Application->CreateForm(main);
    auto* open = new TButton(main);
    open->OnClick = [&](TObject*) {
        EXPECT_EQ(modal.ShowModal(), mrOk);
        openerGoesOn = true;
        Post([&] { main->Close(); });
    };
    modal.Action->OnClick = [&](TObject*) {
        throw EConvertError("'x' is not a valid integer value");
        afterThrow = true;
    };
    main->OnShow = [&](TObject*) { Post([&] { testkit::Click(open); }); };
    modal.OnShow = [&](TObject*) {
        Post([&] {
            testkit::Click(modal.Action);  // returns once the error box is closed
            openAfterError = modal.Visible();
            testkit::Click(modal.Ok);
        });
    };
    Application->Run();
    EXPECT_EQ(boxTexts, std::vector<std::string>{"'x' is not a valid integer value"});
    EXPECT_FALSE(afterThrow);
    EXPECT_TRUE(openAfterError);
    EXPECT_TRUE(openerGoesOn);
}

// An error raised by a handler that another handler called (a click made by
// program code) abandons the calling handler too: only the outermost
// handler of a loop shows the error box.
TEST_F(RealEventLoop, AnErrorInAnInnerCallAbandonsTheWholeHandler) {
    ButtonForm modal("Modal");
    auto* caller = new TButton(&modal);
    bool callerGoesOn = false;
    modal.Action->OnClick = [](TObject*) { throw EConvertError("inner"); };
    caller->OnClick = [&](TObject*) {
        modal.Action->Click();
        callerGoesOn = true;
    };
    modal.OnShow = [&](TObject*) {
        Post([&] {
            testkit::Click(caller);
            testkit::Click(modal.Ok);
        });
    };
    EXPECT_EQ(modal.ShowModal(), mrOk);
    EXPECT_EQ(boxTexts, std::vector<std::string>{"inner"});
    EXPECT_FALSE(callerGoesOn);
}

TEST_F(RealEventLoop, CloseActionNoneKeepsAModalForm) {
    ButtonForm modal("Modal");
    int closes = 0;
    bool openAfterRefusal = false;
    modal.OnClose = [&](TObject*, TCloseAction& action) {
        if (++closes == 1) action = caNone;
    };
    modal.OnShow = [&](TObject*) {
        Post([&] {
            testkit::Click(modal.Ok);  // refused by OnClose
            Post([&] {
                openAfterRefusal = modal.Visible() && modal.ModalResult() == mrNone;
                testkit::Click(modal.Ok);
            });
        });
    };
    EXPECT_EQ(modal.ShowModal(), mrOk);
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(openAfterRefusal);
}

TEST_F(RealEventLoop, CloseActionNoneKeepsTheMainFormAndTheProgram) {
    TForm* main = nullptr;
    int closes = 0;
    bool runningAfterRefusal = false;
    Application->CreateForm(main);
    main->OnClose = [&](TObject*, TCloseAction& action) {
        if (++closes == 1) action = caNone;
    };
    main->OnShow = [&](TObject*) {
        Post([&] {
            main->Close();
            Post([&] {
                runningAfterRefusal = main->Visible() && !Application->Terminated();
                main->Close();
            });
        });
    };
    Application->Run();
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(runningAfterRefusal);
    EXPECT_TRUE(Application->Terminated());
}

}  // namespace
