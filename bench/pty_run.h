// One run of a program in an 80x25 pseudo-terminal read by libvterm, timed
// for the benchmark: the moment the child calls execve, the moment every
// chunk of output arrives, and how many bytes each stretch of output takes.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

#include "floor/menu_screens.h"

struct VTerm;
struct VTermScreen;

// What one stretch of output cost, from a start until the screen showed
// what was awaited and then nothing more came for the quiet time.
struct Stretch {
    bool reached = false;   // the awaited screen appeared in time
    std::size_t bytes = 0;  // bytes read in the stretch, the trailing ones too
    double last_byte = 0;   // clock time of the chunk holding the last byte
};

class PtyRun {
public:
    explicit PtyRun(const std::string& program);
    ~PtyRun();
    PtyRun(const PtyRun&) = delete;
    PtyRun& operator=(const PtyRun&) = delete;

    pid_t pid() const { return pid_; }
    // Monotonic clock time (seconds) at which the child called execve.
    double exec_time() const { return exec_time_; }

    // Writes bytes to the terminal as typed keys; returns the clock time
    // just before the write.
    double type(const std::string& bytes);

    // Reads output until `done()` holds and then `quiet` seconds pass with
    // no byte, or `limit` seconds pass in all.
    Stretch read_until(const std::function<bool()>& done, double quiet, double limit);
    Stretch read_until_screen(menu_screens::Screen screen, double quiet = 0.2, double limit = 10);
    // Keeps reading for `seconds`; returns the bytes that came.
    std::size_t listen(double seconds);

    // The emulator shows exactly this screen: every cell's text and, when
    // `in_colour`, every cell in light grey on black. (What a program leaves
    // in the terminal after it ends is plain text in the terminal's colours.)
    bool shows(menu_screens::Screen screen, bool in_colour = true) const;
    std::string row_text(int row) const;  // UTF-8, trailing blanks removed
    std::string screen_dump() const;

    // Waits for the child to end; its exit status, or -1 when it was
    // killed or did not end in time.
    int wait_for_exit(double seconds);

    static double clock_now();

private:
    void feed(const char* bytes, std::size_t length);

    int master_ = -1;
    pid_t pid_ = -1;
    bool ended_ = false;
    double exec_time_ = 0;
    VTerm* vterm_ = nullptr;
    VTermScreen* screen_ = nullptr;
};
