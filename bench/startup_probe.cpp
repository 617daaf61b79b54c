// SPDX-License-Identifier: GPL-3.0-or-later

// Starts one program as its own process and times it as a user waits for it: from the
// start of the process to the moment its first window is mapped on the X display,
// seen as a MapNotify event on the root window (no polling). Then it answers the
// message that window shows with Enter (xdotool) once it has the keyboard focus,
// waits for the next window (the main window) and a moment more, reads the peak
// resident size (VmHWM) from /proc, ends the process and gives the processor time it
// took in all (user and system).
//
//   startup_probe [--settle-ms N] -- program [arguments]
//
// prints one line: first_window_ms=… main_window_ms=… vmhwm_kib=… cpu_ms=…

#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <ctime>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long vmHwmKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Waits until a window is mapped on the root window, or until `deadline` (ms); gives
// that window in `mapped`.
bool waitForMap(xcb_connection_t *c, xcb_window_t root, double deadline, xcb_window_t *mappedWindow = nullptr)
{
    const int fd = xcb_get_file_descriptor(c);
    while (nowMs() < deadline) {
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(e);
            const bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY && map->event == root;
            if (mapped && mappedWindow)
                *mappedWindow = map->window;
            std::free(e);
            if (mapped)
                return true;
        }
        if (xcb_connection_has_error(c))
            return false;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, std::max(1, int(deadline - nowMs())));
    }
    return false;
}

// Waits until `window` has the keyboard focus (the message can take its Enter).
void waitForFocus(xcb_connection_t *c, xcb_window_t window, double deadline)
{
    while (nowMs() < deadline) {
        xcb_get_input_focus_reply_t *r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        const bool focused = r && r->focus == window;
        std::free(r);
        if (focused)
            return;
        usleep(2000);
    }
}

void pressEnter()
{
    const pid_t pid = fork();
    if (pid == 0) {
        execlp("xdotool", "xdotool", "key", "Return", static_cast<char *>(nullptr));
        _exit(127);
    }
    if (pid > 0)
        waitpid(pid, nullptr, 0);
}
} // namespace

int main(int argc, char *argv[])
{
    int settleMs = 500;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--settle-ms") == 0 && first + 1 < argc)
            settleMs = std::atoi(argv[++first]);
        else if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--settle-ms N] -- program [arguments]\n", argv[0]);
        return 2;
    }

    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // the mask is in place

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }
    if (pid < 0)
        return 2;

    double firstMs = -1, mainMs = -1;
    xcb_window_t message = 0;
    if (waitForMap(c, root, start + 30000, &message)) {
        firstMs = nowMs() - start;
        waitForFocus(c, message, nowMs() + 5000);
        // Enter again should a key have come before the message could take it.
        for (int tries = 0; tries < 5 && mainMs < 0; ++tries) {
            pressEnter();
            if (waitForMap(c, root, nowMs() + 2000))
                mainMs = nowMs() - start;
        }
    }
    const double settleUntil = nowMs() + settleMs;
    while (nowMs() < settleUntil)
        usleep(10000);
    const long hwm = vmHwmKib(pid);
    kill(pid, SIGTERM);
    rusage usage{};
    wait4(pid, nullptr, 0, &usage);
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                         + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    xcb_disconnect(c);
    std::printf("first_window_ms=%.1f main_window_ms=%.1f vmhwm_kib=%ld cpu_ms=%.1f\n", firstMs, mainMs, hwm, cpuMs);
    return firstMs < 0 || mainMs < 0 || hwm < 0 ? 1 : 0;
}
