#include "TestHost.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <typeinfo>

#include "Input.h"
#include "Journal.h"
#include "KitDetail.h"
#include "LayerDetail.h"
#include "MediaBackend.h"
#include "Process.h"
#include "RunTimeDetail.h"
#include "Screen.h"
#include "TestProgram.h"
#include "WindowFocus.h"

namespace testkit {

void StartProgram(const std::function<void()>& mainBlock, const String& exePath, const std::vector<String>& args) {
    cl::SetCommandLine(exePath, args);
    mainBlock();
    ProcessEvents();
}

bool ProgramEnded() { return cl::Application->Terminated(); }

void ResetProgram() { cl::detail::ResetApplication(); }

namespace {

std::deque<int>& BoxAnswers() {
    static std::deque<int> answers;
    return answers;
}
std::deque<std::function<void(cl::TForm&)>>& ModalActions() {
    static std::deque<std::function<void(cl::TForm&)>> actions;
    return actions;
}

// An unanswered opening fails the test and ends the program, so that code
// which opens the form or box again in a loop cannot keep the test running.
void EndProgramUnanswered() { cl::Application->Terminate(); }

// The form's class ("TForm2") and caption, so that the failure says which.
String FormName(const cl::TForm& form) {
    const char* mangled = typeid(form).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    const String type = status == 0 && plain ? plain.get() : mangled;
    return type + " \"" + form.Caption() + "\"";
}

int AnswerBox(const cl::BoxCall& call) {
    if (BoxAnswers().empty()) {
        ADD_FAILURE() << "unanswered " << call.kind << " \"" << call.caption << "\": " << call.text;
        EndProgramUnanswered();
        throw cl::EProgramHalt{};
    }
    const int answer = BoxAnswers().front();
    BoxAnswers().pop_front();
    return answer;
}

bool ActOnModal(cl::TForm& form) {
    if (ModalActions().empty()) {
        ADD_FAILURE() << "unanswered modal form " << FormName(form);
        EndProgramUnanswered();
        return false;
    }
    auto action = std::move(ModalActions().front());
    ModalActions().pop_front();
    action(form);
    ProcessEvents();
    return true;
}

cl::ProcessStandIn& StandIn() {
    static cl::ProcessStandIn standIn;
    return standIn;
}

// Plays nothing; it only knows whether it would be playing.
class SilentSound final : public cl::media::Backend {
public:
    void Open(const char*) override { playing_ = false; }
    void Play() override { playing_ = true; }
    void Stop() override { playing_ = false; }
    bool Playing() const override { return playing_; }

private:
    bool playing_ = false;
};

// Its ticks come only from Tick().
class StillClock final : public cl::Clock {
public:
    void Start(int) override {}
    void Stop() override {}
};

// The host of a test program: forms and boxes are answered from the queues,
// sleeps, minimising and desktop links do nothing (the journalling host in
// front of it records them), programs are started by the stand-in when
// there is one.
class TestHost final : public cl::Host {
public:
    int ShowBox(const cl::BoxCall& call) override { return AnswerBox(call); }
    void RunModal(cl::TForm& form) override { ActOnModal(form); }
    void RunMainLoop() override {}  // the test drives the program after Run
    void SetMinimized(bool) override {}
    void Sleep(int) override {}
    bool StartProgram(const String& program, const std::vector<String>& args, const String& folder) override {
        if (StandIn()) return StandIn()(program, args, folder);
        return cl::detail::SpawnAndWait(program, args, folder);
    }
    void OpenWithDesktop(const String&) override {}
    String DesktopSelection() override { return selection; }
    std::unique_ptr<cl::Clock> MakeClock(std::function<void()>) override { return std::make_unique<StillClock>(); }
    std::unique_ptr<cl::media::Backend> MakeSoundOutput() override { return std::make_unique<SilentSound>(); }

    String selection;  // UTF-8, as the desktop holds it
};

TestHost& TheTestHost() {
    static TestHost host;
    return host;
}

String JoinWithBlanks(const std::vector<String>& words) {
    String joined;
    for (const String& word : words) {
        if (!joined.empty()) joined += ' ';
        joined += word;
    }
    return joined;
}

// The host a test program's layer calls: it records in the journal what the
// layer asks (boxes, modal showings, sleeps, minimising, program starts,
// desktop links) and lets the host behind it answer, the test host or, in a
// real run, the real one.
class JournallingHost final : public cl::Host {
public:
    void AnswerWith(cl::Host& host) { answering_ = &host; }

    int ShowBox(const cl::BoxCall& call) override {
        cl::journal::Record({call.kind, call.caption, call.text, cl::IntToStr(call.flags)});
        return answering_->ShowBox(call);
    }
    // Once for each time the layer asks, as the test host answers each
    // time anew (a showing whose OnClose keeps it open is asked again).
    void RunModal(cl::TForm& form) override {
        cl::journal::Record({"ShowModal", form.Caption(), "", ""});
        answering_->RunModal(form);
    }
    void RunMainLoop() override { answering_->RunMainLoop(); }
    void SetMinimized(bool minimized) override {
        cl::journal::Record({minimized ? "Minimize" : "Restore", "", "", ""});
        answering_->SetMinimized(minimized);
    }
    void Sleep(int milliseconds) override {
        cl::journal::Record({"Sleep", "", cl::IntToStr(milliseconds), ""});
        answering_->Sleep(milliseconds);
    }
    bool StartProgram(const String& program, const std::vector<String>& args, const String& folder) override {
        cl::journal::Record({"Process", program, JoinWithBlanks(args), folder});
        return answering_->StartProgram(program, args, folder);
    }
    void OpenWithDesktop(const String& link) override {
        cl::journal::Record({"Shell", "", link, ""});
        answering_->OpenWithDesktop(link);
    }
    String DesktopSelection() override { return answering_->DesktopSelection(); }
    std::unique_ptr<cl::Clock> MakeClock(std::function<void()> tick) override {
        return answering_->MakeClock(std::move(tick));
    }
    std::unique_ptr<cl::media::Backend> MakeSoundOutput() override { return answering_->MakeSoundOutput(); }

private:
    cl::Host* answering_ = &TheTestHost();
};

JournallingHost& TheJournallingHost() {
    static JournallingHost host;
    return host;
}

// The layer calls the journalling host, which the given host answers.
void AnswerWith(cl::Host& host) {
    TheJournallingHost().AnswerWith(host);
    cl::SetHost(&TheJournallingHost());
}

WindowSize& FirstScreenSize() {
    static WindowSize size{};
    return size;
}

// What the layer holds between tests, put back as a new process has it:
// no forms and no end, no command line or title, an empty journal, no
// responders or stand-in, the test host, the generator as at start and
// the screen's first size.
void StartLayerAfresh() {
    ResetProgram();
    cl::SetCommandLine(String(), {});
    cl::journal::Clear();
    BoxAnswers().clear();
    ModalActions().clear();
    StandIn() = nullptr;
    TheTestHost().selection.clear();
    AnswerWith(TheTestHost());
    cl::detail::ResetRandom();
    const WindowSize first = FirstScreenSize();
    if (cl::Screen->Width() != first.Width || cl::Screen->Height() != first.Height)
        SetScreenSize(first.Width, first.Height);
}

std::vector<std::function<void()>>& ProgramResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

// Every test starts so, also when all the tests of a binary run in one
// process, so that none sees what an earlier one left behind.
class FreshStart final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        StartLayerAfresh();
        for (const auto& reset : ProgramResets()) reset();
    }
};

}  // namespace

void detail::BecomeTestProgram() {
    cl::journal::SetRecording(true);
    AnswerWith(TheTestHost());
    FirstScreenSize() = {cl::Screen->Width(), cl::Screen->Height()};
    // Owned by the listener list from here on.
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
}

bool ResetBeforeEachTest(std::function<void()> reset) {
    ProgramResets().push_back(std::move(reset));
    return true;
}

RealRun::RealRun() { AnswerWith(cl::detail::RealHost()); }
RealRun::~RealRun() { AnswerWith(TheTestHost()); }

void AnswerNextBox(int answer) { BoxAnswers().push_back(answer); }
void OnNextModal(std::function<void(cl::TForm&)> action) { ModalActions().push_back(std::move(action)); }
size_t UnusedResponders() { return BoxAnswers().size() + ModalActions().size(); }

String& DesktopSelection() { return TheTestHost().selection; }

}  // namespace testkit

namespace cl {
void SetProcessStandIn(ProcessStandIn standIn) { testkit::StandIn() = std::move(standIn); }
}  // namespace cl
