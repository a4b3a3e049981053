/*
 * Gives tests a headless world to run the programs in. It provides a temporary folder tree, a
 * lowered file-size limit, watchdogs and child processes, and a test host that answers boxes and
 * modal forms from queued responders. It also reads the journal, sends Qt mouse, key and drag
 * events, and sets the offscreen screen's size. BecomeTestProgram installs the test host and a
 * gtest listener whose StartLayerAfresh puts all the shared static state back to its first values
 * before each test. Each input helper sends its events straight to the control's widget, then runs
 * ProcessEvents, so the program's handlers have acted before the helper returns.
 */
#include "TestKit.h"

#include <cxxabi.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonObject>
#include <QMimeData>
#include <QDropEvent>
#include <qpa/qplatformnativeinterface.h>
#include <private/qwindow_p.h>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <typeinfo>

#include "Keys.h"
#include "LayerDetail.h"
#include "MediaBackend.h"
#include "Process.h"
#include "Native.h"
#include "QtBridge.h"
#include "RunTimeDetail.h"
#include "TestProgram.h"

namespace testkit {

namespace fs = std::filesystem;

// ---- the temporary suite ----------------------------------------------------

TempSuite::TempSuite() : TempSuite(String()) {}

// mkdtemp replaces the XXXXXX in place and needs a writable, NUL-terminated buffer, so the pattern
// is first copied into a vector. base_ is the folder it made, which the destructor removes. root_
// ends in a slash and, with a folder name, also names a subfolder: base /tmp/suite-ab12CD with
// name X gives root_ /tmp/suite-ab12CD/X/.
TempSuite::TempSuite(const String& folderName) {
    String pattern = (fs::temp_directory_path() / "suite-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot make a temporary folder");
    base_ = buffer.data();
    root_ = base_ + "/";
    if (folderName.empty()) return;
    root_ += folderName + "/";
    fs::create_directories(root_);
}

// Errors go into an error_code, so a failed removal cannot throw out of the destructor; the whole
// base goes, any named subfolder with it.
TempSuite::~TempSuite() {
    std::error_code ignored;
    fs::remove_all(base_, ignored);
}

// Parent folders are made first, so a nested relative name needs no MakeFolder call. The file is
// opened binary and truncated, so earlier content is replaced and the bytes are written unchanged.
void TempSuite::WriteFile(const String& relative, const String& bytes) const {
    const fs::path path(cl::NativePath(Path(relative)));
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The result of cl::ReadWholeFile is not checked; content starts empty and is returned as that
// call left it.
String TempSuite::ReadFile(const String& relative) const {
    String content;
    cl::ReadWholeFile(Path(relative), content);
    return content;
}

bool TempSuite::Exists(const String& relative) const { return fs::exists(cl::NativePath(Path(relative))); }

void TempSuite::MakeFolder(const String& relative) const { fs::create_directories(cl::NativePath(Path(relative))); }

// Mode 0444 gives read permission to all and write permission to none; the result of chmod is not
// checked.
void TempSuite::MakeReadOnly(const String& relative) const { chmod(cl::NativePath(Path(relative)).c_str(), 0444); }

// Removes a file or a whole folder tree; a missing path or a failure is absorbed by the error_code
// instead of throwing.
void TempSuite::Remove(const String& relative) const {
    std::error_code ignored;
    fs::remove_all(cl::NativePath(Path(relative)), ignored);
}

const std::vector<String> ForeignFolderNames = {
    "Sch\xC3\xBCler suite",                                           // Schüler suite
    "\xD0\xA3\xD1\x87\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xBA",               // Ученик
    "\xE5\xAD\xA6\xE7\x94\x9F \xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF",  // 学生 データ
};

// Past the limit a write raises SIGXFSZ, which would end the process: it is
// ignored, so that the write fails with an error instead.
FullDisk::FullDisk(size_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, and its earlier value is kept in previous_ for the
    // destructor; the hard limit is left as it was.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    previous_ = limit.rlim_cur;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Puts back the soft limit saved by the constructor; SIGXFSZ stays ignored after this.
FullDisk::~FullDisk() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = previous_;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// The stream is a temporary, so its one byte is flushed and the file closed at the end of that
// statement, before resize_file. resize_file then extends the file with zeros without writing
// them: 4 GiB with first 'M' gives 'M' and then zeros.
void MakeHugeFile(const String& path, uintmax_t bytes, char first) {
    std::ofstream(cl::NativePath(path), std::ios::binary).put(first);
    fs::resize_file(cl::NativePath(path), bytes);
}

// The count is the difference of cl::FileBytesRead around the action, so reads by anything else in
// the process during that time are counted too; if action throws, nothing is returned.
uint64_t BytesReadBy(const std::function<void()>& action) {
    const uint64_t before = cl::FileBytesRead();
    action();
    return cl::FileBytesRead() - before;
}

// ---- waits that must not come ------------------------------------------------

struct Watchdog::State {
    // Shared by the test's thread and the watchdog thread: finished is read and written only under
    // mutex, and done wakes the watchdog early once the destructor sets finished.
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread thread;
};

// The name is built here, on the test's own thread, where current_test_info is the running test:
// suite Foo, test Bar with value param 3 gives "Foo.Bar (3)". The thread waits up to seconds, with
// the predicate guarding against spurious wakeups. On timeout it writes the name to stderr and
// calls _Exit(3), which ends the process without destructors or atexit handlers, so a blocked main
// thread cannot hold it up.
Watchdog::Watchdog(int seconds) : state_(std::make_unique<State>()) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    String name = test ? String(test->test_suite_name()) + "." + test->name() : "the test";
    if (test && test->value_param()) name += String(" (") + test->value_param() + ")";
    state_->thread = std::thread([state = state_.get(), seconds, name] {
        std::unique_lock<std::mutex> lock(state->mutex);
        if (!state->done.wait_for(lock, std::chrono::seconds(seconds), [state] { return state->finished; })) {
            std::fprintf(stderr, "%s is still blocked after %d seconds: abandoned\n", name.c_str(), seconds);
            std::_Exit(3);
        }
    });
}

// finished is set under the lock before the notify, so the watchdog either finds it in its
// predicate or is woken by the notify. The join must come before state_ is freed, because the
// thread holds a raw pointer to it.
Watchdog::~Watchdog() {
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->finished = true;
    }
    state_->done.notify_one();
    state_->thread.join();
}

// The child (pid_ 0) sits in pause forever and never returns into the test code; only a signal,
// such as the destructor's SIGKILL, ends it. A failed fork gives -1, which throws.
LingeringChild::LingeringChild() : pid_(fork()) {
    if (pid_ == 0) {
        for (;;) pause();
    }
    if (pid_ < 0) throw std::runtime_error("no child process could be made");
}

// The waitpid after the kill reaps the child, so no zombie is left behind.
LingeringChild::~LingeringChild() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

// With WNOHANG, waitpid returns 0 at once while the child lives. Once the child has ended, it
// returns the pid and reaps it here; once it is already gone, it returns -1. Both of those count
// as not running.
bool LingeringChild::Running() const {
    int status = 0;
    return waitpid(pid_, &status, WNOHANG) == 0;
}

// In the child, argv points into the strings' own buffers, with the program as argv[0] and a null
// at the end, as execv needs. The working folder becomes /, and QT_QPA_PLATFORM is forced to
// offscreen for that child only. _exit(127) is reached only when chdir or execv fails, and it
// skips the atexit handlers and stream flushes inherited from the parent.
int RunRealProgram(const String& program, const std::vector<String>& args) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const String& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (chdir("/") == 0) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            execv(program.c_str(), argv.data());
        }
        _exit(127);
    }
    int status = 0;
    // -1 covers a failed fork, a failed wait and an end by signal; otherwise the exit code is
    // returned, for example 127 when the exec failed.
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// ---- the stand-in program -------------------------------------------------------

void InstallStandIn(const String& program, const StandInPlan& plan) {
    // Copies the file named by TESTKIT_STAND_IN over the program's path and adds owner read, write
    // and execute so it can be started. Then it writes the plan into the same folder.
    const fs::path target(cl::NativePath(program));
    fs::create_directories(target.parent_path());
    fs::copy_file(TESTKIT_STAND_IN, target, fs::copy_options::overwrite_existing);
    fs::permissions(target, fs::perms::owner_all, fs::perm_options::add);
    PlanStandIn(program, plan);
}

// The plan goes into the program's own folder, beside the installed copy; a failure throws with
// the program's path in the message.
void PlanStandIn(const String& program, const StandInPlan& plan) {
    if (!standin::WritePlan(cl::ExtractFilePath(cl::NativePath(program)), plan))
        throw std::runtime_error("cannot write the stand-in's plan beside " + program);
}

// Starts are read from the file named standin::RecordFileName in the program's folder, the same
// folder that PlanStandIn writes the plan to.
std::vector<StandInStart> StandInStarts(const String& program) {
    return standin::ReadStarts(cl::ExtractFilePath(cl::NativePath(program)) + standin::RecordFileName);
}

// ---- running a program ---------------------------------------------------

void StartProgram(const std::function<void()>& mainBlock, const String& exePath, const std::vector<String>& args) {
    // The command line is set before mainBlock runs, so the program reads exePath and args as its
    // own; pending events are processed once afterwards, so work mainBlock queued has run when
    // this returns.
    cl::SetCommandLine(exePath, args);
    mainBlock();
    ProcessEvents();
}

bool ProgramEnded() { return cl::Application->Terminated(); }

void ResetProgram() { cl::detail::ResetApplication(); }

// ---- responders -----------------------------------------------------------

namespace {

// Function-local statics give one queue each for the process, made on first use; StartLayerAfresh
// empties both before each test.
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
    // typeid on the reference gives the dynamic class. __cxa_demangle returns malloc'd memory,
    // which the std::free deleter releases. When demangling fails (status not 0), the mangled name
    // is used.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    const String type = status == 0 && plain ? plain.get() : mangled;
    return type + " \"" + form.Caption() + "\"";
}

// Answers are taken in the order AnswerNextBox queued them, one per box. With none queued, the
// test gets a failure, the program is told to end, and EProgramHalt is thrown out of the box call,
// so code after it never runs without an answer.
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

// Unlike AnswerBox, an unanswered modal form returns false instead of throwing, so RunModal
// returns and the caller goes on with the program already marked to end. The action is moved out
// and popped before it runs, so an action that opens another modal form gets the next queued
// action.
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

// Empty at first. SetProcessStandIn fills it, StartLayerAfresh empties it, and while it is set
// TestHost::StartProgram calls it in place of a real spawn.
cl::ProcessStandIn& StandIn() {
    static cl::ProcessStandIn standIn;
    return standIn;
}

// Plays nothing; it only knows whether it would be playing.
class SilentSound final : public cl::media::Backend {
public:
    // Open puts playing back to false, so a newly opened sound starts out stopped.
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
// sleeps, minimising and desktop links are only journalled, programs are
// started by the stand-in when there is one.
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
    // Returns the text SetSelectionText stored; it is empty after each reset.
    String DesktopSelection() override { return selection; }
    // The callback is dropped and StillClock never calls it, so the program's timers fire only
    // through the test's Tick.
    std::unique_ptr<cl::Clock> MakeClock(std::function<void()>) override { return std::make_unique<StillClock>(); }
    std::unique_ptr<cl::media::Backend> MakeSoundOutput() override { return std::make_unique<SilentSound>(); }

    String selection;  // UTF-8, as the desktop holds it
};

TestHost& TheTestHost() {
    static TestHost host;
    return host;
}

// Holds the screen size as it was when BecomeTestProgram ran; it stays zero until then.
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
    // A test may have swapped the host, for example through RealRun, so the test host is set
    // again.
    cl::SetHost(&TheTestHost());
    cl::detail::ResetRandom();
    // The screen is resized only when it differs, because SetScreenSize runs the event loop and
    // throws when the platform cannot change its screen.
    const WindowSize first = FirstScreenSize();
    if (cl::Screen->Width() != first.Width || cl::Screen->Height() != first.Height)
        SetScreenSize(first.Width, first.Height);
}

// Filled through ResetBeforeEachTest; the resets run after the layer's own reset, in the order
// they were registered.
std::vector<std::function<void()>>& ProgramResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

// Every test starts so, also when all the tests of a binary run in one
// process, so that none sees what an earlier one left behind.
class FreshStart final : public ::testing::EmptyTestEventListener {
    // The layer is reset first, so each registered program reset already sees the test host, an
    // empty journal and no responders.
    void OnTestStart(const ::testing::TestInfo&) override {
        StartLayerAfresh();
        for (const auto& reset : ProgramResets()) reset();
    }
};

}  // namespace

// Reads cl::Screen and appends the listener, so it must run once, after the QApplication exists
// and before the tests run, as main does. Recording is switched on so the journal readers below
// have entries to find.
void detail::BecomeTestProgram() {
    cl::journal::SetRecording(true);
    cl::SetHost(&TheTestHost());
    FirstScreenSize() = {cl::Screen->Width(), cl::Screen->Height()};
    // Owned by the listener list from here on.
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
}

// Returns true so that the call can initialize a namespace-scope variable, which registers the
// reset during static initialization.
bool ResetBeforeEachTest(std::function<void()> reset) {
    ProgramResets().push_back(std::move(reset));
    return true;
}

// The real host holds only for this object's lifetime; the destructor sets the test host, not
// whichever host was set before.
RealRun::RealRun() { cl::SetHost(&cl::detail::RealHost()); }
RealRun::~RealRun() { cl::SetHost(&TheTestHost()); }

void AnswerNextBox(int answer) { BoxAnswers().push_back(answer); }
void OnNextModal(std::function<void(cl::TForm&)> action) { ModalActions().push_back(std::move(action)); }
// Counts the responders queued but never used, boxes and modal forms together.
size_t UnusedResponders() { return BoxAnswers().size() + ModalActions().size(); }

// ---- the journal ------------------------------------------------------------

const std::vector<cl::journal::Entry>& Journal() { return cl::journal::Entries(); }

// A filtered copy, in journal order.
std::vector<cl::journal::Entry> JournalOf(const String& kind) {
    std::vector<cl::journal::Entry> out;
    for (const auto& e : Journal())
        if (e.kind == kind) out.push_back(e);
    return out;
}

void ClearJournal() { cl::journal::Clear(); }

std::vector<cl::journal::Entry> Boxes() { return JournalOf("MessageBox"); }

std::vector<String> BoxTexts() {
    std::vector<String> texts;
    for (const auto& box : Boxes()) texts.push_back(box.text);
    return texts;
}

// Empty when the journal holds no box.
String LastBoxText() {
    const std::vector<cl::journal::Entry> boxes = Boxes();
    return boxes.empty() ? "" : boxes.back().text;
}

// Each voice becomes a file under programFolder/Sounds holding only the four bytes RIFF.
void InstallVoices(const TempSuite& suite, const String& programFolder, std::span<const char* const> voices) {
    const String sounds = programFolder + "/Sounds/";
    suite.MakeFolder(programFolder + "/Sounds");
    for (const char* voice : voices) suite.WriteFile(sounds + voice, "RIFF");
}

// Media entries whose text is Play count as plays. Their caption is reduced to its file name, so a
// caption of /x/Sounds/hi.wav gives hi.wav.
std::vector<String> VoicesPlayed() {
    std::vector<String> voices;
    for (const auto& entry : JournalOf("Media"))
        if (entry.text == "Play") voices.push_back(cl::ExtractFileName(entry.caption));
    return voices;
}

String LastVoice() {
    const std::vector<String> voices = VoicesPlayed();
    return voices.empty() ? "" : voices.back();
}

// Splits at each CR LF and keeps no terminator: "a\r\nb\r\n" gives a and b, with start ending at
// 6, the size. Text after the last CR LF is left out and fails the expectation, so "a\r\nb" gives
// only a. Empty text gives no lines and passes.
std::vector<String> CrLfLines(const String& text) {
    std::vector<String> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != String::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "a line without CR LF at the end";
    return lines;
}

std::vector<String> MemoLines(cl::TMemo& memo) {
    std::vector<String> lines;
    for (int i = 0; i < memo.Lines().Count(); ++i) lines.push_back(memo.Lines()[i]);
    return lines;
}

// ---- input ------------------------------------------------------------------

namespace {

// Throws when the control is null or has no widget, so input cannot silently go nowhere.
QWidget* WidgetOf(cl::TControl* control) {
    if (!control || !cl::qt::WidgetOf(control)) throw std::logic_error("control has no window");
    return cl::qt::WidgetOf(control);
}

// Any button other than right or middle becomes the left button.
Qt::MouseButton QtButton(cl::TMouseButton button) {
    switch (button) {
        case cl::mbRight: return Qt::RightButton;
        case cl::mbMiddle: return Qt::MiddleButton;
        default: return Qt::LeftButton;
    }
}

Qt::KeyboardModifiers QtModifiers(cl::TShiftState shift) {
    Qt::KeyboardModifiers m;
    if (shift & cl::ssShift) m |= Qt::ShiftModifier;
    if (shift & cl::ssCtrl) m |= Qt::ControlModifier;
    if (shift & cl::ssAlt) m |= Qt::AltModifier;
    return m;
}

// A zero from QtKeyFromVirtualKey means there is no mapping and throws, so no key is sent that Qt
// would not know.
Qt::Key QtKey(uint16_t vk) {
    if (const int key = cl::qt::QtKeyFromVirtualKey(vk)) return static_cast<Qt::Key>(key);
    throw std::logic_error("no Qt key for virtual key " + std::to_string(vk));
}

// The text X11 gives a key press: Delete "\x7f", a letter with Ctrl its
// control character, no text for the caret and function keys.
QString X11Text(uint16_t vk, cl::TShiftState shift) {
    switch (vk) {
        case cl::VK_BACK: return "\b";
        case cl::VK_TAB: return "\t";
        case cl::VK_RETURN: return "\r";
        case cl::VK_ESCAPE: return "\x1b";
        case cl::VK_SPACE: return " ";
        case cl::VK_DELETE: return "\x7f";
        default: break;
    }
    // Ctrl takes precedence over Shift. With Ctrl, a letter gives its control character: 'C' (67)
    // gives 67 - 65 + 1 = 3. With Shift, it gives the capital; otherwise the lowercase letter.
    if (vk >= 'A' && vk <= 'Z') {
        if (shift & cl::ssCtrl) return QString(QChar(vk - 'A' + 1));
        return QString(QChar(shift & cl::ssShift ? vk : vk - 'A' + 'a'));
    }
    if (vk >= '0' && vk <= '9') return QString(QChar(vk));
    return QString();
}

// The Click action sends a press and then a release; events are processed afterwards so the
// handlers have run.
void SendKey(QWidget* widget, uint16_t virtualKey, cl::TShiftState shift) {
    QTest::sendKeyEvent(QTest::Click, widget, QtKey(virtualKey), X11Text(virtualKey, shift), QtModifiers(shift));
    ProcessEvents();
}

}  // namespace

// Clicks the middle by integer division: a 75 by 25 control is clicked at (37, 12).
void Click(cl::TControl* control) { Click(control, control->Width() / 2, control->Height() / 2); }

void Click(cl::TControl* control, int x, int y) {
    QTest::mouseClick(WidgetOf(control), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    ProcessEvents();
}

void MouseDown(cl::TControl* control, cl::TMouseButton button, int x, int y, cl::TShiftState shift) {
    QTest::mousePress(WidgetOf(control), QtButton(button), QtModifiers(shift), QPoint(x, y));
    ProcessEvents();
}

void MouseUp(cl::TControl* control, cl::TMouseButton button, int x, int y, cl::TShiftState shift) {
    QTest::mouseRelease(WidgetOf(control), QtButton(button), QtModifiers(shift), QPoint(x, y));
    ProcessEvents();
}

void MouseMove(cl::TControl* control, int x, int y, cl::TShiftState buttonsHeld) {
    QWidget* widget = WidgetOf(control);
    Qt::MouseButtons buttons;
    if (buttonsHeld & cl::ssLeft) buttons |= Qt::LeftButton;
    if (buttonsHeld & cl::ssRight) buttons |= Qt::RightButton;
    if (buttonsHeld & cl::ssMiddle) buttons |= Qt::MiddleButton;
    // The move has no button of its own but carries the held buttons in its state, as a drag does.
    // The global position comes from mapToGlobal, and sendEvent delivers the event at once.
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), widget->mapToGlobal(QPointF(x, y)), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    ProcessEvents();
}

void PressKey(cl::TControl* control, uint16_t virtualKey, cl::TShiftState shift) {
    SendKey(WidgetOf(control), virtualKey, shift);
}

// Letters, digits and space get their Qt key; anything else gets Key_unknown, with the character
// still as the event's text, so widgets that read the text take it. Both cases of a letter use
// Key_A to Key_Z with no Shift modifier.
void TypeText(cl::TControl* control, const String& text) {
    QWidget* widget = WidgetOf(control);
    for (char c : text) {
        const QString ch = cl::qt::ToQt(String(1, c));
        const char16_t u = ch.at(0).unicode();
        int key = Qt::Key_unknown;
        if (u >= 'a' && u <= 'z')
            key = Qt::Key_A + (u - 'a');
        else if (u >= 'A' && u <= 'Z')
            key = Qt::Key_A + (u - 'A');
        else if (u >= '0' && u <= '9')
            key = Qt::Key_0 + (u - '0');
        else if (u == ' ')
            key = Qt::Key_Space;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, ch);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, ch);
        QApplication::sendEvent(widget, &release);
        ProcessEvents();
    }
}

void PressEnter(cl::TControl* control) { PressKey(control, cl::VK_RETURN); }

void SetClipboardText(const String& text) { QGuiApplication::clipboard()->setText(cl::qt::ToQt(text)); }
String ClipboardText() { return cl::qt::FromQt(QGuiApplication::clipboard()->text()); }

// The selection is stored as UTF-8 bytes by way of QString, the form DesktopSelection returns.
void SetSelectionText(const String& text) { TheTestHost().selection = cl::qt::ToQt(text).toStdString(); }

// Plays the drag as Qt delivers one: enter, then move only if enter was accepted, then drop if
// both were accepted, otherwise leave so the widget drops any drag state. Returns whether the drop
// happened. The mime data lives on the stack for the whole sequence, because each event only
// points to it.
bool DropText(cl::TControl* control, const String& text, int x, int y) {
    QWidget* widget = WidgetOf(control);
    QMimeData data;
    data.setText(cl::qt::ToQt(text));
    const QPointF at(x, y);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(at.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
    if (enter.isAccepted()) QApplication::sendEvent(widget, &move);
    const bool accepted = enter.isAccepted() && move.isAccepted();
    if (accepted) {
        QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
    } else {
        QDragLeaveEvent leave;
        QApplication::sendEvent(widget, &leave);
    }
    ProcessEvents();
    return accepted;
}

// Calls the timer's handler directly, as a fired tick would, then processes the events it caused.
void Tick(cl::TTimer* timer) {
    timer->Tick();
    ProcessEvents();
}

void ProcessEvents() { QCoreApplication::processEvents(); }

// ---- windows and the keyboard focus ------------------------------------------

bool ActivateWindow(cl::TForm* form) {
    // qWaitForWindowActive processes events while it waits, up to QTest's default timeout, for the
    // window to report itself active.
    QWidget* window = WidgetOf(form);
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

bool HasKeyboardFocus(cl::TControl* control) { return QApplication::focusWidget() == WidgetOf(control); }

void PressKeyOnFocus(uint16_t virtualKey, cl::TShiftState shift) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused) throw std::logic_error("no window holds the keyboard focus");
    SendKey(focused, virtualKey, shift);
}

void ResizeByFrame(cl::TForm* form, int clientWidth, int clientHeight) {
    QWindow* window = WidgetOf(form)->windowHandle();
    if (!window) throw std::logic_error("the form's window is not shown");
    // The QWindow is resized rather than the form, so the change reaches the program through Qt's
    // resize path.
    window->resize(clientWidth, clientHeight);
    ProcessEvents();
}

WindowSize ShownClientSize(cl::TForm* form) {
    const QWidget* window = WidgetOf(form);
    return {window->width(), window->height()};
}

// ---- the screen -------------------------------------------------------------

void SetScreenSize(int width, int height) {
    // The setConfiguration function is looked up by name on the platform's native interface;
    // without it, nothing changes and the call throws. One screen is described with the requested
    // size, 96 dpi and ratio 1. After events are processed, the layer's Screen must report the new
    // size, or the call throws.
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    void* function = native ? native->nativeResourceForIntegration("setConfiguration") : nullptr;
    if (!function) throw std::logic_error("the platform cannot change its screen (run on \"offscreen\")");
    const QJsonObject screen{{"name", ""},           {"x", 0},           {"y", 0},
                             {"width", width},       {"height", height}, {"logicalDpi", 96},
                             {"logicalBaseDpi", 96}, {"dpr", 1.0}};
    const QJsonObject configuration{{"screens", QJsonArray{screen}}};
    using SetConfiguration = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    reinterpret_cast<SetConfiguration>(function)(configuration, native);
    ProcessEvents();
    if (cl::Screen->Width() != width || cl::Screen->Height() != height)
        throw std::logic_error("the screen did not take its new size");
}

bool WhollyOnScreen(const cl::TForm& form) {
    // Edges may touch the screen's edges: Left 0 with Width equal to the screen's width passes.
    return form.Left() >= 0 && form.Top() >= 0 && form.Left() + form.Width() <= cl::Screen->Width() &&
           form.Top() + form.Height() <= cl::Screen->Height();
}

// True when Qt counts the window's position as including the frame. Otherwise true only when the
// window sits exactly the frame margins inside the form's Left and Top: Left 100 with a left
// margin of 4 puts the window at x 104. A window without margins counts as not placed by its
// corner.
bool PlacedByFrameCorner(const cl::TForm& form) {
    QWindow* window = cl::qt::WidgetOf(&form)->windowHandle();
    if (!window) return false;
    if (QWindowPrivate::get(window)->positionPolicy == QWindowPrivate::WindowFrameInclusive) return true;
    const QMargins frame = window->frameMargins();
    return !frame.isNull() && window->position() == QPoint(form.Left() + frame.left(), form.Top() + frame.top());
}

// ---- pictures ---------------------------------------------------------------

QImage Grab(cl::TControl* control) {
    // Events are processed first, so pending layout and painting show in the grab.
    ProcessEvents();
    return WidgetOf(control)->grab().toImage();
}

QImage Surface(cl::TPaintBox* box) { return cl::qt::SurfaceOf(*box); }

QImage Picture(const cl::TBitmap& bitmap) { return cl::qt::ImageOf(bitmap); }

void SaveScreenshot(cl::TControl* control, const String& path) { Grab(control).save(cl::qt::PathToQt(path)); }

}  // namespace testkit

namespace cl {
// Sets the function that TestHost::StartProgram consults; an empty function clears it.
void SetProcessStandIn(ProcessStandIn standIn) { testkit::StandIn() = std::move(standIn); }
}  // namespace cl
