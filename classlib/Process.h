// Starting programs and handing links to the desktop.
#pragma once

#include <functional>
#include <vector>

#include "Runtime.h"

namespace cl {

constexpr size_t MaxCommandLine = 255;

// Builds the Windows-style command line: the quoted path, one blank, the
// arguments, cut to 255 characters in all.
String BuildCommandLine(const String& program, const String& arguments);

// Splits a Windows-style command line by its rules: blanks separate words, a
// leading blank gives no empty word, double quotes group.
std::vector<String> SplitCommandLine(const String& commandLine);

// Starts the program of the command line (never through a shell: "\" in its
// path is "/"), with its own folder as current directory, waits for its end
// without processing events, and tells whether it was started (an exec
// failure is a failed start). Pending drawing is flushed first.
bool StartProgramAndWait(const String& commandLine);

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
