// Private to the layer and its test kit: the calls between the layer's own
// units that no program makes.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "Host.h"
#include "Runtime.h"

namespace cl {
class TForm;
}

namespace cl::detail {

// The real host: Qt's loops and boxes, real sleeps, program starts, the
// desktop, Qt timers and the sound module. The layer installs it as the
// default.
Host& RealHost();

// While it lives, the program's end leaves the running loop through
// `leave`; with a form, so does the form's modal result.
class LoopScope {
public:
    explicit LoopScope(std::function<void()> leave, TForm* form = nullptr);
    ~LoopScope();
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

private:
    TForm* form_;
};

// The form whose window has the keys, or else the program's first shown
// form (decided by the program's window policy).
TForm* FormWithTheKeys();

// While it lives a box, a modal form or a started program may take the
// keys; at its end the window that had them is activated again and its
// active control has the keys, whatever the window manager did meanwhile.
class GiveBackActivation {
public:
    // afterStartedProgram: the keys were the started program's, whose
    // pupil input is newer than any of this program's.
    explicit GiveBackActivation(bool afterStartedProgram = false);
    ~GiveBackActivation();
    GiveBackActivation(const GiveBackActivation&) = delete;
    GiveBackActivation& operator=(const GiveBackActivation&) = delete;
    TForm* Form() const { return window_ ? form_ : nullptr; }  // the one that had the keys

private:
    TForm* form_;
    QPointer<QWidget> window_;  // gone when the form is
    bool afterStartedProgram_;
};

// Records the box, shows what was drawn so far and asks the host.
int AskBox(const BoxCall& call);

// Starts the program (never through a shell, no search path) in the folder
// and waits for its end; false when it could not be started.
bool SpawnAndWait(const String& program, const std::vector<String>& args, const String& folder);

// The dispatch point's ends, defined with the application object.
void ShowDefaultErrorBox(const String& message);
// The application's title, or the program's name while it has none.
String ApplicationTitle();
void HaltApplication();
bool ApplicationTerminated();

// Work that waits until the outermost handler has finished (the paint boxes
// show what was drawn on their canvases outside their paint handler).
std::vector<std::function<void()>>& AfterDispatchActions();
void AfterOutermostDispatch();

// Destroys the forms the program created and clears its end, so that a test
// can start the next program in the same process.
void ResetApplication();

}  // namespace cl::detail
