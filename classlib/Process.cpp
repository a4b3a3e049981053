#include "Process.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "Host.h"
#include "Journal.h"
#include "LayerDetail.h"

extern char** environ;

namespace cl {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The child changes its directory before exec, so a relative program path
// would be looked up from the wrong place; the child's own argv[0] must also
// still name it after the change.
String AbsolutePath(const String& path) {
    if (!path.empty() && path[0] == '/') return path;
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) == nullptr) return path;
    return String(cwd) + "/" + path;
}

bool IsExecutableFile(const String& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Blocks until the child has ended; signals that interrupt the wait do not end it.
void WaitForEnd(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

// posix_spawn (never a shell, no PATH search): in glibc an exec failure in the
// child comes back as the call's error, so false covers both cases.
bool detail::SpawnAndWait(const String& program, const std::vector<String>& args, const String& folder) {
    String executable = AbsolutePath(program);
    if (!IsExecutableFile(executable)) return false;

    std::vector<char*> argv;
    argv.push_back(executable.data());
    std::vector<String> argCopies = args;
    for (String& arg : argCopies) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    // The child starts with no blocked signals and default signal actions,
    // whatever the toolkit set up in this process.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals, allSignals;
    sigemptyset(&noSignals);
    sigfillset(&allSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setsigdefault(&attributes, &allSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    int error = posix_spawn(&pid, executable.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;
    WaitForEnd(pid);
    return true;
}

// Blanks and tabs separate words. A double quote starts or ends a quoted
// part, in which blanks are kept; inside quotes "" stands for one quote.
// Quotes are removed, backslashes are ordinary characters, and a quoted
// empty part ("") is an empty word of its own.
std::vector<String> SplitCommandLine(const String& commandLine) {
    std::vector<String> words;
    String word;
    bool inWord = false;
    bool quoted = false;
    for (size_t i = 0; i < commandLine.size(); ++i) {
        char c = commandLine[i];
        if (c == '"') {
            inWord = true;
            bool doubled = i + 1 < commandLine.size() && commandLine[i + 1] == '"';
            if (quoted && doubled) {
                word += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (IsBlank(c) && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

bool StartProgramAndWait(const String& program, const std::vector<String>& args) {
    journal::FlushDrawing();
    if (program.empty()) return false;
    const String native = NativePath(program);
    const String folder = ExtractFilePath(native);
    detail::GiveBackActivation giveBack(true);  // the started program's window had the keys
    return TheHost().StartProgram(native, args, folder);
}

void OpenWithDesktop(const String& link) { TheHost().OpenWithDesktop(link); }

}  // namespace cl
