#include "TrainerRun.h"

#include <filesystem>
#include <system_error>

#include "SuiteProtocol.h"
#include "SuiteServices.h"

namespace common {

namespace {

// Whether anything (a file, a folder, a link) may still be at the path; a
// path that cannot be looked at counts as taken.
bool SomethingAt(const cl::String& path) {
    std::error_code error;
    return std::filesystem::symlink_status(cl::NativePath(path), error).type() != std::filesystem::file_type::not_found;
}

// True when no answer is left at the path, erased now or never there.
bool EraseOldAnswer(const cl::String& path) { return cl::EraseFile(path) || !SomethingAt(path); }

}  // namespace

bool RunTrainer(const cl::String& program, const cl::String& arguments) {
    const bool noOldAnswer = EraseOldAnswer(AnswerFileOf(program));
    const bool started = RunAndWait(program, arguments, SW_SHOWNORMAL);
    return started && noOldAnswer;
}

}  // namespace common
