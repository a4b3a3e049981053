/*
 * Holds one journal for the whole process. Entries are stored only while test mode is on, and the
 * single flush callback runs from FlushDrawing if one is set.
 */
#include "Journal.h"

namespace cl::journal {

namespace {
bool g_testMode = false;
std::vector<Entry> g_entries;
std::function<void()> g_flush;
}  // namespace

bool TestMode() { return g_testMode; }
void SetTestMode(bool on) { g_testMode = on; }

void Record(const Entry& entry) {
    if (g_testMode) g_entries.push_back(entry);
}
const std::vector<Entry>& Entries() { return g_entries; }
void Clear() { g_entries.clear(); }

void SetFlushDrawing(std::function<void()> flush) { g_flush = std::move(flush); }
void FlushDrawing() {
    if (g_flush) g_flush();
}

}  // namespace cl::journal
