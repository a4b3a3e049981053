// Starts a program and prints how many milliseconds pass until its first
// top-level window is mapped, and its resident memory a moment later:
//   wait_for_map program [args...]
//   -> "12.3 ms to the window, 45 MB resident"
// Used by scripts/measure-startup.sh; not part of the suite.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The program's resident memory in kB, or -1 when it cannot be read.
long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Told of every window mapped on the root window's children.
bool WatchMaps(xcb_connection_t* connection) {
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(connection, cookie), &std::free);
    return !error;
}

// Waits for the first MapNotify; false when the connection ends first.
bool WaitForMap(xcb_connection_t* connection) {
    for (;;) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(connection), &std::free);
        if (!event) return false;
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) return true;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: wait_for_map program [args...]\n");
        return 2;
    }
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                            &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) || !WatchMaps(connection.get())) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::perror("spawn");
        return 2;
    }
    const bool mapped = WaitForMap(connection.get());
    const Clock::time_point shown = Clock::now();
    // The memory a moment after the window is on screen, once the first
    // paint has settled.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const long kb = ResidentKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (!mapped) {
        std::fprintf(stderr, "the display closed before a window was mapped\n");
        return 2;
    }
    const double ms = std::chrono::duration<double, std::milli>(shown - start).count();
    std::printf("%.1f ms to the window, %ld MB resident\n", ms, kb / 1024);
    return 0;
}
