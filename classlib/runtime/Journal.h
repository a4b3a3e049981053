// What a test program's layer did, for the tests to read. What the layer
// asks of the host (boxes, modal showings, sleeps, minimise/restore, process
// starts, desktop links) the test kit's host records as it is asked. Two
// calls stay recorded where they happen, as no host sees them: a halt (it
// only ends the loops, which the layer does itself) and the media player's
// calls (the host makes a player's sound output on its first Open only, and
// the output is told the absolute path, not the file name the program set).
// Only a test program switches recording on; in a real run it records
// nothing.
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

// Run by Sleep, Minimize, boxes and process starts so that drawing shows
// step by step. The forms code installs it. It stays the layer's rather
// than each host's, as a test program draws step by step as a real run does.
void SetFlushDrawing(std::function<void()> flush);
void FlushDrawing();

}  // namespace cl::journal
