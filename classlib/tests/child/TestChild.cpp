// A program for the process tests: after a short pause it writes its
// arguments (argv[0] first), one to a line, and then its current directory
// as "cwd=<dir>" into the file named by CLASSLIB_CHILD_OUT, or into
// "child.out" in its current directory.
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <thread>

int main(int argc, char** argv) {
    // The pause lets the tests see that the caller really waited.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const char* named = std::getenv("CLASSLIB_CHILD_OUT");
    std::ofstream out(named ? named : "child.out");
    for (int i = 0; i < argc; ++i) out << argv[i] << '\n';
    char cwd[PATH_MAX];
    out << "cwd=" << (getcwd(cwd, sizeof cwd) ? cwd : "?") << '\n';
    return out ? 0 : 1;
}
