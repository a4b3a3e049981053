#include "Journal.h"

namespace cl::journal {

namespace {
// Function-local, so that the application object may set them while the
// program's statics are still being made.
struct State {
    bool recording = false;
    std::vector<Entry> entries;
    std::function<void()> flush;
};
State& TheState() {
    static State state;
    return state;
}
}  // namespace

void SetRecording(bool on) { TheState().recording = on; }

void Record(const Entry& entry) {
    if (TheState().recording) TheState().entries.push_back(entry);
}
const std::vector<Entry>& Entries() { return TheState().entries; }
void Clear() { TheState().entries.clear(); }

void SetFlushDrawing(std::function<void()> flush) { TheState().flush = std::move(flush); }
void FlushDrawing() {
    if (TheState().flush) TheState().flush();
}

}  // namespace cl::journal
