// One run of a program in a pseudo-terminal whose output is read by
// libvterm, a real terminal emulator: type keys, send signals, resize, and
// read back the text, colours, bells and terminal settings; and, for the
// benchmark, the moment the program was started, when each chunk of output
// came and how many bytes it took. Every wait has a time limit, so a hang
// fails instead of blocking. Used by the end-to-end tests and the benchmark.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

struct Launch {
    int rows = 25;
    int columns = 80;
    // The program's whole environment.
    std::vector<std::string> environment = {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "PATH=/usr/bin:/bin"};
    bool output_to_pipe = false;  // standard output is a pipe, not the terminal
    bool input_from_null = false;  // standard input is /dev/null
    // Run the program as a job of a small shell, in its own process group in
    // the foreground, so that Ctrl-Z stops it as it would under a real shell.
    bool as_job = false;
    // The program's arguments, after its name.
    std::vector<std::string> arguments = {};
    // A command the program runs under (its full path first, then its own
    // arguments), such as a memory checker; empty: the program runs itself.
    std::vector<std::string> run_under = {};
    // The program's path; empty: antenna-calc as built here.
    std::string program = {};
};

struct Ending {
    bool exited = false;  // by exit (else killed by a signal)
    int status = -1;      // exit status, or the signal that killed it
};

// What one stretch of output cost, from a start until the awaited screen
// showed and then nothing more came for the quiet time.
struct Stretch {
    bool reached = false;   // the awaited screen appeared in time
    std::size_t bytes = 0;  // bytes read in the stretch, the trailing ones too
    double last_byte = 0;   // clock time of the chunk holding the last byte
};

class PtySession {
public:
    // Starts the program; throws when it cannot be started (execve fails).
    explicit PtySession(const Launch& launch = {});
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    pid_t pid() const { return pid_; }
    // Monotonic clock time (seconds), as the benchmark's times are taken.
    static double clock_now();
    // Clock time at which the program (or the command it runs under) was
    // handed to execve.
    double exec_time() const { return exec_time_; }

    // Writes bytes to the terminal as typed keys; returns the clock time
    // just before the write.
    double type(std::string_view bytes);
    void send_signal(int signo);
    // To the terminal's foreground process group: the program, also when it
    // runs as a job (where pid() is its shell).
    void signal_foreground(int signo);
    // Output from another program on the same terminal (a message, a
    // background job), written past the program.
    void write_to_terminal(std::string_view bytes);
    // Sets the terminal's settings, as a shell does while the program is
    // stopped.
    void set_settings(const termios& settings);
    void resize(int rows, int columns);
    // Closes the terminal's other end, as when its window is closed.
    void hang_up();

    // Reads the program's output until the condition holds or the time is up.
    bool wait_until(const std::function<bool()>& condition, double seconds = 5);
    bool wait_for_text(int row, int column, std::string_view text, double seconds = 5);
    // Keeps reading for a while (to see that nothing more happens).
    void settle(double seconds);
    // Reads until `done()` holds and then `quiet` seconds pass with no byte,
    // or `limit` seconds pass in all, noting the bytes and when the last
    // came. `done()` is asked again after each chunk read.
    Stretch read_until(const std::function<bool()>& done, double quiet, double limit);
    // Keeps reading for `seconds`; returns the bytes that came.
    std::size_t listen(double seconds);

    // The screen as the emulator shows it, rows and columns from 1.
    std::string text(int row, int column, int length) const;
    std::string row_text(int row) const;  // trailing blanks removed
    // The first character in a cell, a blank for an empty one.
    char32_t character(int row, int column) const;
    // Every row's text, one a line, to show what the screen held when a
    // wait failed.
    std::string screen_dump() const;
    int foreground(int row, int column) const;  // palette index, -1 default
    int background(int row, int column) const;
    bool cursor_visible() const { return cursor_visible_; }
    int cursor_row() const;  // from 1
    int cursor_column() const;
    // Waits until the cursor is shown at (row, column) and the program has
    // written nothing for a moment: a field is open there. (The cursor is
    // shown before the screen is drawn, and passes the place while drawing.)
    bool wait_for_field(int row, int column, double seconds = 5);
    // Waits until the program has written nothing for `quiet` seconds, so
    // the screen it drew is complete.
    bool wait_for_quiet(double quiet = 0.05, double seconds = 5);
    // Every cell's text and colours, to compare two moments of the screen.
    std::string snapshot() const;
    int bells() const { return bells_; }
    // True while the terminal is in keypad (application cursor key) mode.
    bool application_cursor_keys();
    // True when text written now would come out without colours or
    // attributes: nothing the program set is left in force.
    bool pen_is_plain() const;

    // The terminal settings of the pseudo-terminal right now, and as they
    // were before the program started.
    termios settings() const;
    const termios& settings_before() const { return settings_before_; }

    // Waits for the program to end, reading its last output.
    std::optional<Ending> wait_for_end(double seconds = 5);

    // All the program wrote to standard error (and, with output_to_pipe, to
    // standard output) so far.
    std::string standard_error();
    std::string standard_output();

    // With as_job: waits until the program has stopped (Ctrl-Z) and its
    // shell has taken the terminal back; then puts it in the foreground
    // again and continues it, as "fg" does.
    bool wait_for_stop(double seconds = 5);
    void continue_job();

    // CPU seconds the program has used (user and system time, counted in
    // clock ticks).
    double cpu_seconds() const;

private:
    // Waits up to `timeout` seconds for output, then reads all there is and
    // only then hands it to the emulator, so that its work does not delay
    // the reads; returns the bytes read.
    std::size_t pump(double timeout);
    static std::string drain(int fd);
    void release();

    int master_ = -1;
    int slave_ = -1;  // kept open, so the settings can be read after the program ends
    termios settings_before_{};
    int error_pipe_ = -1;
    int output_pipe_ = -1;
    int stop_notices_ = -1;     // the job shell writes a byte when the program stops
    int continue_orders_ = -1;  // and continues it when we write one
    std::string error_text_;
    std::string output_text_;
    pid_t pid_ = -1;
    bool ended_ = false;
    double exec_time_ = 0;
    VTerm* vterm_ = nullptr;
    VTermScreen* screen_ = nullptr;
    int bells_ = 0;
    bool capturing_keys_ = false;  // the emulator's key bytes go to captured_keys_
    std::string captured_keys_;
    double last_output_ = 0;  // clock time of the last output read
    bool cursor_visible_ = true;
    int rows_;
    int columns_;

    friend struct PtySessionCallbacks;
};

// True when two terminal settings agree in every flag and control character.
bool same_settings(const termios& a, const termios& b, std::string& difference);
