// A regression check of the waiting model, run by `make test`: the program
// waits 3 s at MainMenu in a pseudo-terminal and must spend less than 20 ms
// of CPU on it, with fewer than 10 wakeups. A blocking wait uses neither; a
// spin or a sleep-and-poll loop fails by far. Nothing here is timed against
// the clock, so a loaded machine does not make it fail.
//
// Usage: idle_check PROGRAM
#include <cstdio>
#include <exception>

#include "proc_stats.h"
#include "pty_session.h"
#include "screen_match.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM\n", argv[0]);
        return 2;
    }
    try {
        Launch launch;
        launch.program = argv[1];
        PtySession run(launch);
        if (!read_until_screen(run, menu_screens::Screen::main_menu, 0.2, 30).reached) {
            std::fprintf(stderr, "MainMenu did not appear; the terminal shows:\n%s", run.screen_dump().c_str());
            return 1;
        }
        const ProcessUsage before = process_usage(run.pid());
        run.listen(3.0);
        const ProcessUsage after = process_usage(run.pid());
        const double cpu_ms = (after.cpu_seconds - before.cpu_seconds) * 1e3;
        const long wakeups = after.wakeups - before.wakeups;
        std::printf("waiting 3 s at MainMenu: %.3f ms of CPU, %ld wakeups\n", cpu_ms, wakeups);

        run.type("7");
        run.wait_for_end(5);
        bool passed = true;
        if (cpu_ms >= 20) {
            std::fprintf(stderr, "FAILED: waiting at a menu costs %.3f ms of CPU in 3 s (limit 20 ms)\n", cpu_ms);
            passed = false;
        }
        if (wakeups >= 10) {
            std::fprintf(stderr, "FAILED: waiting at a menu woke the program %ld times in 3 s (limit 10)\n", wakeups);
            passed = false;
        }
        return passed ? 0 : 1;
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "idle_check: %s\n", problem.what());
        return 1;
    }
}
