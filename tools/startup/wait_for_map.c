/* Starts a program and prints how many milliseconds pass until its first
 * top-level window is mapped, and its resident memory a moment later.
 * Used by measure-startup.sh; not part of the suite. */
#include <X11/Xlib.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    /* CLOCK_MONOTONIC is used, so a change to the wall clock cannot skew the measured interval. */
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

/* Returns -1 when the status file cannot be opened or has no VmRSS line. atol skips the spaces
   after "VmRSS:" and stops at " kB". */
static long resident_kb(pid_t pid) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    long kb = -1;
    if (!f) return -1;
    while (fgets(line, sizeof line, f))
        if (strncmp(line, "VmRSS:", 6) == 0) kb = atol(line + 6);
    fclose(f);
    return kb;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: wait_for_map program [args...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "no display\n");
        return 2;
    }
    /* Subscribes to map events on the root window before spawning, and XSync makes the server
       apply it first, so an early map is not missed. */
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    pid_t pid;
    double start = now_ms();
    if (posix_spawn(&pid, argv[1], NULL, NULL, argv + 1, environ) != 0) {
        perror("spawn");
        return 2;
    }
    for (;;) {
        XEvent e;
        XNextEvent(display, &e);
        /* The loop ends on the first MapNotify from any child of the root window. */
        if (e.type == MapNotify) break;
    }
    double mapped = now_ms();
    usleep(300 * 1000);
    long kb = resident_kb(pid);
    /* kb / 1024 turns kB into whole MB. */
    printf("%.1f ms to the window, %ld MB resident\n", mapped - start, kb / 1024);
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    return 0;
}
