// The timed pseudo-terminal run: forks the program on a new pty, notes when
// the child reaches execve, and reads the output into libvterm with the
// arrival time of every chunk.
#include "pty_run.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <vector>

#include "console/utf8.h"

namespace {

// The emulator's replies to queries go back to the program, as a real
// terminal's would.
void answer(const char* bytes, size_t length, void* user) {
    // The user pointer is the address of master_, registered by the constructor, so a reply
    // written here arrives as input to the program.
    [[maybe_unused]] ssize_t written = write(*static_cast<int*>(user), bytes, length);
}

// Every cell of the three screens, blanks too, is light grey on black.
bool in_light_grey_on_black(const VTermScreenCell& cell) {
    // The indexed test comes before indexed.idx is read because a VTermColor is a union. Default
    // colours are turned down explicitly: a cell the program never coloured does not count, even
    // if it would look the same.
    return VTERM_COLOR_IS_INDEXED(&cell.fg) && !VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) && cell.fg.indexed.idx == 7 &&
           VTERM_COLOR_IS_INDEXED(&cell.bg) && !VTERM_COLOR_IS_DEFAULT_BG(&cell.bg) && cell.bg.indexed.idx == 0;
}

// Splits seconds for ppoll: 2.25 becomes tv_sec 2 and tv_nsec 250000000. A negative wait becomes
// zero, since ppoll rejects negative times.
timespec timespec_of(double seconds) {
    if (seconds < 0) seconds = 0;
    timespec time{};
    time.tv_sec = static_cast<time_t>(seconds);
    time.tv_nsec = static_cast<long>((seconds - static_cast<double>(time.tv_sec)) * 1e9);
    return time;
}

}  // namespace

// The monotonic clock is shared by all processes of the system, so the time the child notes before
// execve can be compared with times the parent takes.
double PtyRun::clock_now() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Returns only once the child is known to have passed execve. The child reports over a pipe: one
// note just before execve and a second only if execve comes back.
PtyRun::PtyRun(const std::string& program) {
    winsize size{};
    size.ws_row = menu_screens::rows;
    size.ws_col = menu_screens::columns;
    int slave = -1;
    if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
    int exec_note[2];
    // Close-on-exec makes a successful execve close the child's write end, which gives the parent
    // end of file after one note. Otherwise the read loop below would block for as long as the
    // program held the pipe.
    if (pipe2(exec_note, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");

    std::vector<std::string> environment_text = {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "PATH=/usr/bin:/bin"};
    // These pointers refer into environment_text, which must stay unchanged until execve. The
    // program gets just these three variables, so the caller's environment cannot alter a run.
    std::vector<char*> environment;
    for (std::string& entry : environment_text) environment.push_back(entry.data());
    environment.push_back(nullptr);
    std::string program_text = program;
    char* arguments[] = {program_text.data(), nullptr};

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // A new session has no controlling terminal, which TIOCSCTTY needs before it can make the
        // pty the controlling one.
        setsid();
        ioctl(slave, TIOCSCTTY, 0);
        dup2(slave, STDIN_FILENO);
        dup2(slave, STDOUT_FILENO);
        dup2(slave, STDERR_FILENO);
        // Drops the inherited descriptors, the master among them, but keeps the note pipe for the
        // writes below.
        for (int fd = 3; fd < 256; ++fd) {
            if (fd != exec_note[1]) close(fd);
        }
        // Ignored signals stay ignored across execve, so the defaults are restored for the
        // program.
        for (int signo : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) signal(signo, SIG_DFL);
        const double time = clock_now();
        [[maybe_unused]] ssize_t written = write(exec_note[1], &time, sizeof time);
        execve(program_text.c_str(), arguments, environment.data());
        written = write(exec_note[1], &time, sizeof time);  // a second note: execve failed
        _exit(127);
    }
    // The slave stays open here too, so that output written just before the
    // child ends can still be read.
    close(exec_note[1]);
    // One note (8 bytes) means execve succeeded, two (16 bytes) that it failed, and none that the
    // child ended before it got there.
    double notes[2] = {0, 0};
    std::size_t got_bytes = 0;
    for (;;) {
        // Short reads are joined at the byte offset. Once both notes are in, the length asked for
        // is 0, read returns 0 and the loop ends.
        const ssize_t got = read(exec_note[0], reinterpret_cast<char*>(notes) + got_bytes, sizeof notes - got_bytes);
        if (got > 0) {
            got_bytes += static_cast<std::size_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        break;
    }
    close(exec_note[0]);
    close(slave);
    if (got_bytes != sizeof(double)) {
        waitpid(pid_, nullptr, 0);
        ended_ = true;
        throw std::runtime_error("cannot start " + program);
    }
    exec_time_ = notes[0];
    fcntl(master_, F_SETFL, O_NONBLOCK);

    // The emulator has the same size as the pty's winsize, so lines wrap where the program expects
    // them to.
    vterm_ = vterm_new(menu_screens::rows, menu_screens::columns);
    vterm_set_utf8(vterm_, 1);
    // The address of master_ is kept by the emulator, so the object must stay where it is; copying
    // is deleted.
    vterm_output_set_callback(vterm_, answer, &master_);
    screen_ = vterm_obtain_screen(vterm_);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
}

PtyRun::~PtyRun() {
    // A child already reaped is skipped: its pid may by now belong to another process.
    if (!ended_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (vterm_ != nullptr) vterm_free(vterm_);
    if (master_ >= 0) close(master_);
}

double PtyRun::type(const std::string& bytes) {
    const double time = clock_now();
    [[maybe_unused]] ssize_t written = write(master_, bytes.data(), bytes.size());
    return time;
}

void PtyRun::feed(const char* bytes, std::size_t length) { vterm_input_write(vterm_, bytes, length); }

Stretch PtyRun::read_until(const std::function<bool()>& done, double quiet, double limit) {
    Stretch stretch;
    const double deadline = clock_now() + limit;
    // Tested before any read, so a condition that already holds counts as reached even if no
    // output comes.
    stretch.reached = done();
    std::string pending;
    char buffer[16384];
    for (;;) {
        const double now = clock_now();
        if (now >= deadline) break;
        double wait = deadline - now;
        if (stretch.reached) {
            // The quiet time runs from the last byte, or from now if none has come. With a last
            // byte at 5.00, quiet 0.2 and now 5.05, the wait is 0.15 seconds, cut short by the
            // deadline if that is nearer.
            const double quiet_end = (stretch.last_byte > 0 ? stretch.last_byte : now) + quiet;
            if (quiet_end <= now) break;
            wait = std::min(wait, quiet_end - now);
        }
        pollfd watched = {master_, POLLIN, 0};
        const timespec timeout = timespec_of(wait);
        if (ppoll(&watched, 1, &timeout, nullptr) <= 0) {
            // Without a last byte the quiet time would start afresh on each pass and run on to the
            // deadline, so one silent wait ends it here.
            if (stretch.reached && stretch.last_byte == 0) break;  // nothing more came at all
            continue;
        }
        // Read everything there is now, noting when each chunk came, and
        // only then hand it to the emulator, so that its work does not
        // delay the next read.
        for (;;) {
            const ssize_t got = read(master_, buffer, sizeof buffer);
            if (got <= 0) break;
            stretch.last_byte = clock_now();
            stretch.bytes += static_cast<std::size_t>(got);
            pending.append(buffer, static_cast<std::size_t>(got));
            pollfd more = {master_, POLLIN, 0};
            if (poll(&more, 1, 0) <= 0) break;
        }
        if (!pending.empty()) {
            feed(pending.data(), pending.size());
            pending.clear();
        }
        // Tested once per batch, after the emulator has taken it in. Once true it stays true, even
        // if later output changes the screen.
        if (!stretch.reached) stretch.reached = done();
    }
    return stretch;
}

Stretch PtyRun::read_until_screen(menu_screens::Screen screen, double quiet, double limit) {
    return read_until([this, screen] { return shows(screen); }, quiet, limit);
}

std::size_t PtyRun::listen(double seconds) {
    // The condition never holds, so the quiet time is not used and reading goes on for the whole
    // time.
    return read_until([] { return false; }, 0, seconds).bytes;
}

bool PtyRun::shows(menu_screens::Screen screen, bool in_colour) const {
    const auto grid = menu_screens::painted(screen);
    for (int row = 0; row < menu_screens::rows; ++row) {
        for (int column = 0; column < menu_screens::columns; ++column) {
            VTermScreenCell cell;
            std::memset(&cell, 0, sizeof cell);
            vterm_screen_get_cell(screen_, {row, column}, &cell);
            // The emulator gives an erased cell as character 0, while the painted grid has a blank
            // there.
            const uint32_t shown = cell.chars[0] == 0 ? U' ' : cell.chars[0];
            if (shown != static_cast<uint32_t>(grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)])) {
                return false;
            }
            if (in_colour && !in_light_grey_on_black(cell)) return false;
        }
    }
    return true;
}

std::string PtyRun::row_text(int row) const {
    std::string text;
    for (int column = 0; column < menu_screens::columns; ++column) {
        VTermScreenCell cell;
        std::memset(&cell, 0, sizeof cell);
        // Callers count rows from 1, the emulator from 0: row 1 reads its row 0.
        vterm_screen_get_cell(screen_, {row - 1, column}, &cell);
        if (cell.chars[0] == 0) {
            text += ' ';
            continue;
        }
        // A cell may hold a base character with combining marks; the list ends at a 0 or when the
        // array is full.
        for (int c = 0; c < VTERM_MAX_CHARS_PER_CELL && cell.chars[c] != 0; ++c) append_utf8(text, cell.chars[c]);
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string PtyRun::screen_dump() const {
    std::string dump;
    for (int row = 1; row <= menu_screens::rows; ++row) dump += row_text(row) + "\n";
    return dump;
}

int PtyRun::wait_for_exit(double seconds) {
    if (ended_) return -1;
    int status = 0;
    const double deadline = clock_now() + seconds;
    bool done = false;
    while (!done && clock_now() < deadline) {
        done = waitpid(pid_, &status, WNOHANG) == pid_;
        // Output is drained in slices of 10 ms between checks, because a child blocked on a full
        // terminal could never end.
        if (!done) read_until([] { return false; }, 0, 0.01);
    }
    if (!done) return -1;
    // Set as soon as the child is reaped, so the destructor sends no signal; a later call returns
    // -1.
    ended_ = true;
    read_until([] { return false; }, 0, 0.05);  // the last output
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
