// Starting programs and handing links to the desktop.
#pragma once

#include <functional>
#include <vector>

#include "Runtime.h"

namespace cl {

// Splits a Windows-style argument text by its rules: blanks separate words,
// a leading blank gives no empty word, double quotes group.
std::vector<String> SplitCommandLine(const String& commandLine);

// Starts the program (a path taken whole, never split or cut, and never
// through a shell: "\" in it is "/") with these argument words, each passed
// whole, with the program's own folder as current directory; waits for its
// end without processing events and tells whether it was started (an exec
// failure is a failed start). Pending drawing is flushed first.
bool StartProgramAndWait(const String& program, const std::vector<String>& args);

// Hands a web or mail link to the desktop without waiting; the result is ignored.
void OpenWithDesktop(const String& link);

// In a test program only (the test kit defines it): a stand-in for the
// started program. It gets the program path (native), the arguments and the
// working folder, and returns whether the start succeeded. Without a
// stand-in the program is really started.
using ProcessStandIn =
    std::function<bool(const String& program, const std::vector<String>& args, const String& folder)>;
void SetProcessStandIn(ProcessStandIn standIn);

}  // namespace cl
