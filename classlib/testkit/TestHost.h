// The test host: a program's main block run in the test, the layer put back
// before every test, and the responders that answer its boxes and modal forms.
#pragma once

#include <functional>
#include <vector>

#include "Forms.h"
#include "Runtime.h"

namespace testkit {

using cl::String;

// Runs a program's main block with the given executable path and
// arguments. In test mode Run shows the main form and returns, so the test
// goes on driving the program's forms afterwards.
void StartProgram(const std::function<void()>& mainBlock, const String& exePath, const std::vector<String>& args);
// Whether the program has ended (halted, or its main form closed).
bool ProgramEnded();
// Destroys the forms the program made and clears its end, so that the next
// test can start a program afresh in the same test process.
void ResetProgram();
// Every test starts with the layer as in a new process (no forms, journal,
// responders, stand-in or scripted draws; the first seed and screen size),
// also when all the tests of a binary run in one process. A program's tests
// add what the program itself keeps (its state object, its form variables):
// the reset runs before every test, after the layer's. For a namespace-scope
// `const bool registered = testkit::ResetBeforeEachTest(...);`.
bool ResetBeforeEachTest(std::function<void()> reset);

// For its lifetime the layer runs on the real host, as in a real run: Qt's
// loops and boxes answered by nobody but the user, real sleeps, ticking
// timers, real program starts and sound. The journal still records.
class RealRun {
public:
    RealRun();
    ~RealRun();
    RealRun(const RealRun&) = delete;
    RealRun& operator=(const RealRun&) = delete;
};

// The next message box (or error box, or message dialog) is answered so.
void AnswerNextBox(int answer);
// The next modal showing of a form runs this action (clicks, keys) on it;
// the showing ends once the form's ModalResult is set.
void OnNextModal(std::function<void(cl::TForm&)> action);
size_t UnusedResponders();

}  // namespace testkit
