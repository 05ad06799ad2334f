// The pseudo-terminal harness: forks the program on a new pty, notes when it
// reaches execve, feeds its output to libvterm with the arrival time of
// every chunk, and answers questions about the screen.
#include "pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <sstream>
#include <stdexcept>

#include "console/utf8.h"
#include "proc_stats.h"

namespace {

// Tells the parent the clock time at which execve is called. The note's
// pipe closes on exec, so a second note (written when execve returns) means
// the program could not be started.
[[noreturn]] void exec_noting_time(char* program, char** arguments, char** environment, int exec_note) {
    // Taken right before execve, so the fork and the descriptor setup do not count towards the
    // program's start time.
    const double time = PtySession::clock_now();
    [[maybe_unused]] ssize_t written = write(exec_note, &time, sizeof time);
    execve(program, arguments, environment);
    written = write(exec_note, &time, sizeof time);
    // _exit skips the exit handlers and stdio buffers that fork copied from the test process. 127
    // is the shells' status for a command that cannot be run.
    _exit(127);
}

// The job shell: runs the program in its own foreground process group,
// and when it stops, takes the terminal back, says so, and waits for the
// order to continue it. Ends with the program's exit status.
[[noreturn]] void run_as_job(char* program, char** arguments, char** environment, int exec_note, int notices,
                             int orders) {
    signal(SIGTTOU, SIG_IGN);  // the shell may set the foreground group from the background
    const pid_t job = fork();
    if (job == 0) {
        // Job and shell both set the group and the foreground, so it does not matter which of them
        // runs first after the fork.
        setpgid(0, 0);
        tcsetpgrp(STDIN_FILENO, getpid());
        // Restored only after tcsetpgrp, which would otherwise stop this background process. An
        // ignored signal stays ignored across execve, so the program would inherit it.
        signal(SIGTTOU, SIG_DFL);
        // These two descriptors are not close-on-exec and would stay open in the program.
        close(notices);
        close(orders);
        exec_noting_time(program, arguments, environment, exec_note);
    }
    close(exec_note);  // else the parent would wait on it for as long as the shell runs
    setpgid(job, job);
    tcsetpgrp(STDIN_FILENO, job);
    for (;;) {
        int status = 0;
        // WUNTRACED makes waitpid return for a stopped job too, not just for an ended one.
        if (waitpid(job, &status, WUNTRACED) != job) _exit(126);
        if (WIFSTOPPED(status)) {
            // The terminal is taken back before the notice goes out, so a test that has seen the
            // notice finds the shell in the foreground.
            tcsetpgrp(STDIN_FILENO, getpgrp());
            const char byte = 'S';
            [[maybe_unused]] ssize_t written = write(notices, &byte, 1);
            char order;
            // Blocks until continue_job() writes a byte. End of file means the session closed its
            // end, and the shell gives up.
            if (read(orders, &order, 1) != 1) _exit(125);
            // Foreground first, then SIGCONT: a job woken in the background would be stopped again
            // when it reads the terminal.
            tcsetpgrp(STDIN_FILENO, job);
            kill(-job, SIGCONT);
            continue;
        }
        // A death by signal is reported the way shells do it: SIGTERM (15) gives 143.
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }
}

timespec timespec_of(double seconds) {
    // A deadline already passed gives a negative wait, which ppoll would reject; it becomes a wait
    // of zero.
    if (seconds < 0) seconds = 0;
    timespec time{};
    time.tv_sec = static_cast<time_t>(seconds);
    // 1.25 seconds become 1 s and 250000000 ns.
    time.tv_nsec = static_cast<long>((seconds - static_cast<double>(time.tv_sec)) * 1e9);
    return time;
}

}  // namespace

// Static functions with the plain signatures libvterm's C interface takes; `user` is the session
// given at registration. They run inside the libvterm calls the session makes, not on another
// thread.
struct PtySessionCallbacks {
    static int bell(void* user) {
        ++static_cast<PtySession*>(user)->bells_;
        return 1;
    }
    static int set_property(VTermProp property, VTermValue* value, void* user) {
        if (property == VTERM_PROP_CURSORVISIBLE) static_cast<PtySession*>(user)->cursor_visible_ = value->boolean;
        return 1;
    }
    static void answer(const char* bytes, size_t length, void* user) {
        PtySession& session = *static_cast<PtySession*>(user);
        // Set while application_cursor_keys() probes the emulator, so that the probe's key does
        // not reach the program as typing.
        if (session.capturing_keys_) {
            session.captured_keys_.append(bytes, length);
            return;
        }
        // The emulator's replies to queries go back to the program.
        [[maybe_unused]] ssize_t written = write(session.master_, bytes, length);
    }
};

namespace {

// The entries go by position. A null entry is an event the session does not follow: it reads cells
// from the emulator when asked.
const VTermScreenCallbacks screen_callbacks = {
    nullptr, nullptr, nullptr, PtySessionCallbacks::set_property, PtySessionCallbacks::bell,
    nullptr, nullptr, nullptr,
};

// The program built here, run when the launch names no other.
const char* const default_program = ANTENNA_CALC_PATH;

}  // namespace

double PtySession::clock_now() {
    timespec time{};
    // The monotonic clock does not jump when the system time is set, and it is shared by all
    // processes, so the child's exec time compares with times taken here.
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

PtySession::PtySession(const Launch& launch) : rows_(launch.rows), columns_(launch.columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(launch.rows);
    size.ws_col = static_cast<unsigned short>(launch.columns);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
    // Read before the fork, while the program cannot have changed anything yet.
    tcgetattr(slave_, &settings_before_);
    // -1 marks an end that is not open; close_all skips it.
    int error_fds[2] = {-1, -1};
    int output_fds[2] = {-1, -1};
    int notice_fds[2] = {-1, -1};
    int order_fds[2] = {-1, -1};
    int exec_note[2] = {-1, -1};
    // For failures during construction: the destructor does not run when the constructor throws,
    // so the pipes and the terminal are closed here.
    const auto close_all = [&] {
        for (int* ends : {error_fds, output_fds, notice_fds, order_fds, exec_note}) {
            for (int end = 0; end < 2; ++end) {
                if (ends[end] >= 0) close(ends[end]);
            }
        }
        release();
    };
    // Of these pipes only exec_note is close-on-exec: its closing is what tells the parent that
    // execve succeeded.
    if (pipe(error_fds) != 0 || (launch.output_to_pipe && pipe(output_fds) != 0) ||
        (launch.as_job && (pipe(notice_fds) != 0 || pipe(order_fds) != 0)) || pipe2(exec_note, O_CLOEXEC) != 0) {
        close_all();
        throw std::runtime_error("pipe failed");
    }

    // Both pointer lists borrow their strings, from launch and from `command`. Neither may change
    // between here and the execve in the child.
    std::vector<char*> environment;
    for (const std::string& entry : launch.environment) environment.push_back(const_cast<char*>(entry.c_str()));
    // An empty sound configuration unless the launch gives its own: no
    // device opens, so every tone rings the terminal bell the tests count,
    // on machines with sound hardware too.
    static char no_sound_device[] = "ALSA_CONFIG_PATH=/dev/null";
    bool sound_configured = false;
    for (const std::string& entry : launch.environment) sound_configured |= entry.starts_with("ALSA_CONFIG_PATH=");
    if (!sound_configured) environment.push_back(no_sound_device);
    environment.push_back(nullptr);
    // The words of run_under come first, so a wrapper becomes argument 0 and the program one of
    // its arguments. execve does not search PATH, so the first word has to be a path.
    std::vector<std::string> command = launch.run_under;
    command.push_back(launch.program.empty() ? default_program : launch.program);
    command.insert(command.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<char*> argument_list;
    for (std::string& word : command) argument_list.push_back(word.data());
    argument_list.push_back(nullptr);
    char* program = argument_list[0];
    char** arguments = argument_list.data();

    pid_ = fork();
    if (pid_ < 0) {
        close_all();
        throw std::runtime_error("fork failed");
    }
    if (pid_ == 0) {
        // A new session has no controlling terminal, which the next call needs in order to make
        // the pty one. Ctrl-C and hang-ups then reach the program as signals.
        setsid();
        ioctl(slave_, TIOCSCTTY, 0);
        // Even with input from /dev/null the pty stays the controlling terminal.
        const int input = launch.input_from_null ? open("/dev/null", O_RDONLY) : slave_;
        dup2(input, STDIN_FILENO);
        dup2(launch.output_to_pipe ? output_fds[1] : slave_, STDOUT_FILENO);
        dup2(error_fds[1], STDERR_FILENO);
        // Every signal at its default and none blocked, whatever the test
        // runner set: the program starts as it would from a login shell.
        for (int signo = 1; signo < NSIG; ++signo) signal(signo, SIG_DFL);
        // The signal mask survives execve, as ignored signals do, so it has to be cleared as well.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        // Keep only the note of the exec and, for a job, the shell's two
        // pipes open past the standard three.
        const int note = fcntl(exec_note[1], F_DUPFD_CLOEXEC, 252);
        const int notices = launch.as_job ? fcntl(notice_fds[1], F_DUPFD, 250) : -1;
        const int orders = launch.as_job ? fcntl(order_fds[0], F_DUPFD, 251) : -1;
        // This also closes the child's copy of the master; if it stayed open, hang_up() would not
        // hang up the terminal.
        for (int fd = 3; fd < 256; ++fd) {
            if (fd != note && fd != notices && fd != orders) close(fd);
        }
        if (launch.as_job) run_as_job(program, arguments, environment.data(), note, notices, orders);
        exec_noting_time(program, arguments, environment.data(), note);
    }
    // While the parent held this write end, the read below would never see end of file.
    close(exec_note[1]);
    exec_note[1] = -1;
    double notes[2] = {0, 0};
    std::size_t note_bytes = 0;
    // Reads to end of file. 8 bytes, one note, mean that the program started; 16 mean that execve
    // returned; 0 mean that the child ended before it got there.
    for (;;) {
        const ssize_t got = read(exec_note[0], reinterpret_cast<char*>(notes) + note_bytes, sizeof notes - note_bytes);
        if (got > 0) {
            note_bytes += static_cast<std::size_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        break;
    }
    close(exec_note[0]);
    exec_note[0] = -1;
    if (note_bytes != sizeof(double)) {
        waitpid(pid_, nullptr, 0);
        // The child has been waited for, so release() must not kill or wait for that pid again.
        ended_ = true;
        close_all();
        throw std::runtime_error("cannot start " + command[0]);
    }
    exec_time_ = notes[0];

    // With the parent's write end closed, the pipe can reach end of file once the program has
    // ended.
    close(error_fds[1]);
    error_pipe_ = error_fds[0];
    fcntl(error_pipe_, F_SETFL, O_NONBLOCK);
    if (launch.output_to_pipe) {
        close(output_fds[1]);
        output_pipe_ = output_fds[0];
        fcntl(output_pipe_, F_SETFL, O_NONBLOCK);
    }
    // pump() reads until nothing is left; on a blocking descriptor its last read would hang.
    fcntl(master_, F_SETFL, O_NONBLOCK);
    if (launch.as_job) {
        close(notice_fds[1]);
        close(order_fds[0]);
        stop_notices_ = notice_fds[0];
        continue_orders_ = order_fds[1];
        fcntl(stop_notices_, F_SETFL, O_NONBLOCK);
    }

    // Output the program has already written waits in the pty until the first pump(), so the
    // emulator can be set up after the start.
    vterm_ = vterm_new(launch.rows, launch.columns);
    vterm_set_utf8(vterm_, 1);
    vterm_output_set_callback(vterm_, PtySessionCallbacks::answer, this);
    screen_ = vterm_obtain_screen(vterm_);
    vterm_screen_set_callbacks(screen_, &screen_callbacks, this);
    // Without this libvterm ignores the switch to the alternate screen.
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
}

PtySession::~PtySession() { release(); }

// Runs from the destructor and from a failed constructor. Each resource is marked as gone once
// released, so a second call does nothing.
void PtySession::release() {
    if (!ended_ && pid_ > 0) {
        // SIGKILL cannot be caught or ignored, so the wait that follows comes to an end.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        ended_ = true;
    }
    if (vterm_ != nullptr) vterm_free(vterm_);
    vterm_ = nullptr;
    for (int* fd : {&master_, &slave_, &error_pipe_, &output_pipe_, &stop_notices_, &continue_orders_}) {
        if (*fd >= 0) close(*fd);
        *fd = -1;
    }
}

double PtySession::type(std::string_view bytes) {
    // Taken before the write, so a delay measured from it includes the delivery of the key. It is
    // on the same clock as last_output_.
    const double time = clock_now();
    [[maybe_unused]] ssize_t written = write(master_, bytes.data(), bytes.size());
    return time;
}

// For a job, pid_ is the job shell; signal_foreground() reaches the program itself.
void PtySession::send_signal(int signo) { kill(pid_, signo); }

void PtySession::signal_foreground(int signo) {
    const pid_t group = tcgetpgrp(master_);
    // A negative pid addresses the whole group. Without the check, a result of 0 would signal the
    // test's own group, and -1 would turn into process 1.
    if (group > 0) kill(-group, signo);
}

void PtySession::write_to_terminal(std::string_view bytes) {
    // Bytes written to the slave side come out at the master like the program's own output, so
    // pump() shows them on the screen.
    [[maybe_unused]] ssize_t written = write(slave_, bytes.data(), bytes.size());
}

void PtySession::set_settings(const termios& settings) { tcsetattr(slave_, TCSANOW, &settings); }

void PtySession::resize(int rows, int columns) {
    // Output made for the old size is interpreted first. The emulator then changes size before the
    // program hears of it, so the redraw meets the new size.
    pump(0);
    rows_ = rows;
    columns_ = columns;
    vterm_set_size(vterm_, rows, columns);
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ioctl(master_, TIOCSWINSZ, &size);  // the kernel sends SIGWINCH to the program
}

void PtySession::hang_up() {
    close(master_);
    // From here on pump() returns 0 at once, and release() does not close the descriptor again.
    master_ = -1;
}

// Waits up to `timeout` for output, then takes all that is there and returns the byte count, 0 if
// none came. The emulator advances here, and the cursor and bell callbacks run from here, so
// screen state changes between pumps, not on its own.
std::size_t PtySession::pump(double timeout) {
    if (master_ < 0) return 0;
    pollfd watched = {master_, POLLIN, 0};
    const timespec wait = timespec_of(timeout);
    if (ppoll(&watched, 1, &wait, nullptr) <= 0) return 0;
    std::string pending;
    char buffer[16384];
    for (;;) {
        const ssize_t got = read(master_, buffer, sizeof buffer);
        if (got <= 0) break;
        last_output_ = clock_now();
        pending.append(buffer, static_cast<std::size_t>(got));
    }
    // Parsed after the reading loop, so the emulator's work does not delay the arrival times.
    if (!pending.empty()) vterm_input_write(vterm_, pending.data(), pending.size());
    return pending.size();
}

bool PtySession::wait_until(const std::function<bool()>& condition, double seconds) {
    const double deadline = clock_now() + seconds;
    for (;;) {
        // Pumping and testing come before the deadline check, so the condition is tried at least
        // once even with zero seconds.
        pump(0);
        if (condition()) return true;
        if (clock_now() >= deadline) return false;
        // Short slices, because some conditions, such as a child's end or a byte in a pipe, change
        // without any terminal output.
        pump(0.02);
    }
}

Stretch PtySession::read_until(const std::function<bool()>& done, double quiet, double limit) {
    Stretch stretch;
    const double deadline = clock_now() + limit;
    // The condition may hold before any output arrives. Once true it is not asked again.
    stretch.reached = done();
    for (;;) {
        const double now = clock_now();
        if (now >= deadline) break;
        double wait = deadline - now;
        if (stretch.reached) {
            // The quiet time runs from the last byte. With quiet 0.05, a byte at 10.00 and now
            // 10.03, the wait is 0.02.
            const double quiet_end = (stretch.last_byte > 0 ? stretch.last_byte : now) + quiet;
            if (quiet_end <= now) break;
            wait = std::min(wait, quiet_end - now);
        }
        const std::size_t got = pump(wait);
        if (got == 0) {
            // With no byte to count from, the quiet time would start anew on each turn, so one
            // silent wait ends it.
            if (stretch.reached && stretch.last_byte == 0) break;  // nothing more came at all
            continue;
        }
        stretch.bytes += got;
        stretch.last_byte = last_output_;
        if (!stretch.reached) stretch.reached = done();
    }
    return stretch;
}

std::size_t PtySession::listen(double seconds) {
    // The condition never holds, so this reads for the full time and the quiet time plays no part.
    return read_until([] { return false; }, 0, seconds).bytes;
}

bool PtySession::wait_for_text(int row, int column, std::string_view text, double seconds) {
    int cells = 0;  // one cell per character: count the bytes that start one
    // Continuation bytes have the form 10xxxxxx and are skipped: a three-byte frame glyph followed
    // by "A" is 4 bytes but 2 cells.
    for (char byte : text) cells += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return wait_until([&] { return this->text(row, column, cells) == text; }, seconds);
}

void PtySession::settle(double seconds) {
    // Unlike a sleep, this keeps reading, so the program does not block on a full terminal buffer.
    wait_until([] { return false; }, seconds);
}

std::string PtySession::text(int row, int column, int length) const {
    std::string text;
    for (int i = 0; i < length; ++i) {
        VTermScreenCell cell;
        std::memset(&cell, 0, sizeof cell);
        // Rows and columns count from 1 here and from 0 in libvterm.
        const VTermPos position = {row - 1, column - 1 + i};
        // Cells past the edge are left out, so the result can be shorter than `length`.
        if (position.col >= columns_ || position.row >= rows_) break;
        vterm_screen_get_cell(screen_, position, &cell);
        // A cell never written or erased reads as a blank and compares equal to a written one.
        if (cell.chars[0] == 0) {
            text += ' ';
            continue;
        }
        // A cell can hold combining characters after its base character; all of them are kept.
        for (int c = 0; c < VTERM_MAX_CHARS_PER_CELL && cell.chars[c] != 0; ++c) append_utf8(text, cell.chars[c]);
    }
    return text;
}

std::string PtySession::row_text(int row) const {
    std::string text = this->text(row, 1, columns_);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

char32_t PtySession::character(int row, int column) const {
    VTermScreenCell cell;
    std::memset(&cell, 0, sizeof cell);
    vterm_screen_get_cell(screen_, {row - 1, column - 1}, &cell);
    return cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
}

std::string PtySession::screen_dump() const {
    std::string dump;
    for (int row = 1; row <= rows_; ++row) dump += row_text(row) + "\n";
    return dump;
}

int PtySession::cursor_row() const {
    VTermPos position;
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
    return position.row + 1;
}

int PtySession::cursor_column() const {
    VTermPos position;
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
    return position.col + 1;
}

bool PtySession::wait_for_field(int row, int column, double seconds) {
    const double deadline = clock_now() + seconds;
    for (;;) {
        const double left = deadline - clock_now();
        if (!wait_until([&] { return cursor_visible_ && cursor_row() == row && cursor_column() == column; },
                        left)) {
            return false;
        }
        // The cursor may pass through the place while the screen is still being drawn. It counts
        // only if it is still there after 50 ms without output; otherwise the wait starts over
        // with the time left.
        if (!wait_for_quiet(0.05, left)) return false;
        if (cursor_visible_ && cursor_row() == row && cursor_column() == column) return true;
    }
}

bool PtySession::wait_for_quiet(double quiet, double seconds) {
    return wait_until([&] {
        // Measured from the last output, even if that came before the call, so a terminal already
        // quiet passes at once.
        return clock_now() - last_output_ >= quiet;
    }, seconds);
}

std::string PtySession::snapshot() const {
    std::string picture;
    for (int row = 1; row <= rows_; ++row) {
        picture += text(row, 1, columns_) + "\n";
        for (int column = 1; column <= columns_; ++column) {
            // One letter for each colour: -1 gives A, index 0 gives B, index 7 gives I. Each
            // column has two letters, foreground then background.
            picture += static_cast<char>('A' + foreground(row, column) + 1);
            picture += static_cast<char>('A' + background(row, column) + 1);
        }
        picture += "\n";
    }
    return picture;
}

bool PtySession::application_cursor_keys() {
    capturing_keys_ = true;
    captured_keys_.clear();
    // libvterm encodes the key for the mode the program has set: ESC O A in application mode, ESC
    // [ A in normal mode. The bytes arrive in answer() before this call returns.
    vterm_keyboard_key(vterm_, VTERM_KEY_UP, VTERM_MOD_NONE);
    capturing_keys_ = false;
    return captured_keys_ == "\x1bOA";
}

bool PtySession::pen_is_plain() const {
    // The pen is how the next character would be drawn; cells already on the screen do not count.
    const VTermState* state = vterm_obtain_state(vterm_);
    VTermValue value;
    for (VTermAttr flag : {VTERM_ATTR_BOLD, VTERM_ATTR_BLINK, VTERM_ATTR_REVERSE}) {
        if (vterm_state_get_penattr(state, flag, &value) && value.boolean) return false;
    }
    vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &value);
    if (!VTERM_COLOR_IS_DEFAULT_FG(&value.color)) return false;
    vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &value);
    return VTERM_COLOR_IS_DEFAULT_BG(&value.color);
}

int PtySession::foreground(int row, int column) const {
    VTermScreenCell cell;
    vterm_screen_get_cell(screen_, {row - 1, column - 1}, &cell);
    // -1 stands for the default colour and also for a colour given as RGB instead of a palette
    // index.
    if (VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) || !VTERM_COLOR_IS_INDEXED(&cell.fg)) return -1;
    return cell.fg.indexed.idx;
}

int PtySession::background(int row, int column) const {
    VTermScreenCell cell;
    vterm_screen_get_cell(screen_, {row - 1, column - 1}, &cell);
    if (VTERM_COLOR_IS_DEFAULT_BG(&cell.bg) || !VTERM_COLOR_IS_INDEXED(&cell.bg)) return -1;
    return cell.bg.indexed.idx;
}

termios PtySession::settings() const {
    termios settings{};
    // The session keeps its own slave descriptor, so the settings can be read after the program
    // has ended.
    tcgetattr(slave_, &settings);
    return settings;
}

std::optional<Ending> PtySession::wait_for_end(double seconds) {
    // The exit status can be collected just once, so a later call has nothing to return.
    if (ended_) return std::nullopt;
    int status = 0;
    // Waiting without blocking lets wait_until() keep reading; a program stuck on a full terminal
    // could not end.
    const bool done = wait_until([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, seconds);
    if (!done) return std::nullopt;
    ended_ = true;
    // The program's last output may still be in the terminal after its end.
    pump(0.05);
    Ending ending;
    ending.exited = WIFEXITED(status);
    // An exit code if `exited` is true, else the number of the signal.
    ending.status = ending.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    return ending;
}

std::string PtySession::drain(int fd) {
    std::string text;
    // No such pipe was opened, as for standard output without output_to_pipe.
    if (fd < 0) return text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(got));
    return text;
}

std::string PtySession::standard_error() {
    // A pipe gives its bytes once, so they are collected, and each call returns everything since
    // the start.
    error_text_ += drain(error_pipe_);
    return error_text_;
}

std::string PtySession::standard_output() {
    output_text_ += drain(output_pipe_);
    return output_text_;
}

bool PtySession::wait_for_stop(double seconds) {
    return wait_until([&] {
        char notice;
        // Each call that succeeds uses up one notice. A stop that came before the call is still
        // found, as its byte waits in the pipe.
        return read(stop_notices_, &notice, 1) == 1;
    }, seconds);
}

void PtySession::continue_job() {
    // The shell looks at the arrival of a byte, not its value. Sent before a stop, the order would
    // wait in the pipe and continue the next stop at once.
    const char order = 'C';
    [[maybe_unused]] ssize_t written = write(continue_orders_, &order, 1);
}

double PtySession::cpu_seconds() const {
    // Needs the child not yet waited for: after that its /proc entry is gone. At 100 ticks a
    // second, 25 ticks are 0.25 s.
    return static_cast<double>(process_usage(pid_).cpu_ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool same_settings(const termios& a, const termios& b, std::string& difference) {
    std::ostringstream out;
    if (a.c_iflag != b.c_iflag) out << "c_iflag " << std::hex << a.c_iflag << " vs " << b.c_iflag << "; ";
    if (a.c_oflag != b.c_oflag) out << "c_oflag " << std::hex << a.c_oflag << " vs " << b.c_oflag << "; ";
    if (a.c_cflag != b.c_cflag) out << "c_cflag " << std::hex << a.c_cflag << " vs " << b.c_cflag << "; ";
    if (a.c_lflag != b.c_lflag) out << "c_lflag " << std::hex << a.c_lflag << " vs " << b.c_lflag << "; ";
    for (int i = 0; i < NCCS; ++i) {
        // std::hex stays set on the stream, so the decimal form is chosen again. The int casts
        // print the control characters as numbers.
        if (a.c_cc[i] != b.c_cc[i]) out << "c_cc[" << std::dec << i << "] " << int(a.c_cc[i]) << " vs " << int(b.c_cc[i]) << "; ";
    }
    // Overwritten on each call, and left empty when the settings agree.
    difference = out.str();
    return difference.empty();
}
