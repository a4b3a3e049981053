// What the layer records for the test kit: every modal opening, message box,
// sleep, process start, shell open, minimise/restore and media-player call.
// Only a test program switches it on; in a real run it records nothing.
#pragma once

#include <functional>
#include <vector>

#include "Runtime.h"

namespace cl::journal {

struct Entry {
    String kind;     // "MessageBox", "ShowModal", "Sleep", "Process", "Shell",
                     // "Minimize", "Restore", "Media", "ErrorBox", "Halt", ...
    String caption;  // caption or file name
    String text;     // message text, argument text or media operation
    String detail;   // buttons, working folder, ...
};

void SetRecording(bool on);

void Record(const Entry& entry);
const std::vector<Entry>& Entries();
void Clear();

// Run by Sleep, Minimize and process starts so that drawing shows step by
// step. The forms code installs it.
void SetFlushDrawing(std::function<void()> flush);
void FlushDrawing();

}  // namespace cl::journal
