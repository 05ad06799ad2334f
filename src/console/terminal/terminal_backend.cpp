// The curses terminal: opens it on standard input and output, draws the
// screen model with one diff-based refresh per wait, turns terminal input into
// key texts, blocks without spinning until a key or a signal arrives, hands
// tones to the sink chosen at start (the sound device, else the bell), gives
// the terminal back on every way out and takes it back after every stop.
#include "console/terminal/terminal_backend.h"

#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <optional>
#include <vector>

#include "console/console.h"
#include "console/sound/tone_sink_choice.h"
#include "console/terminal/colours.h"
#include "console/terminal/cp437.h"
#include "console/terminal/held_output.h"
#include "console/terminal/keys.h"
#include "console/terminal/screen_diff.h"
#include "console/terminal/terminal_check.h"
#include "console/terminal/terminal_signals.h"
#include "console/terminal/terminal_layout.h"
#include "console/text_screen.h"

#include <curses.h>  // last: its macros must not touch the headers above

namespace {

static_assert(COLOR_BLACK == 0 && COLOR_RED == 1 && COLOR_GREEN == 2 && COLOR_YELLOW == 3 &&
                  COLOR_BLUE == 4 && COLOR_MAGENTA == 5 && COLOR_CYAN == 6 && COLOR_WHITE == 7,
              "colours.cpp numbers the terminal colours in this order");

// A terminfo string capability, or null when the terminal lacks it.
const char* capability(const char* name) {
    char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) return nullptr;
    return value;
}

chtype line_drawing_character(LineGlyph line) {
    switch (line) {
    case LineGlyph::horizontal: return ACS_HLINE;
    case LineGlyph::vertical: return ACS_VLINE;
    case LineGlyph::upper_left: return ACS_ULCORNER;
    case LineGlyph::upper_right: return ACS_URCORNER;
    case LineGlyph::lower_left: return ACS_LLCORNER;
    case LineGlyph::lower_right: return ACS_LRCORNER;
    case LineGlyph::tee_pointing_right: return ACS_LTEE;
    case LineGlyph::tee_pointing_left: return ACS_RTEE;
    case LineGlyph::tee_pointing_up: return ACS_BTEE;
    case LineGlyph::tee_pointing_down: return ACS_TTEE;
    case LineGlyph::cross: return ACS_PLUS;
    case LineGlyph::shade: return ACS_CKBOARD;
    case LineGlyph::block: return ACS_BLOCK;
    case LineGlyph::none: break;
    }
    return ' ';
}

class CursesTerminal final : public TerminalBackend {
public:
    explicit CursesTerminal(ToneOutput tones) : tone_output_(tones) {}
    ~CursesTerminal() override { restore_terminal(); }

    // Starts curses; on failure says why in `problem` and returns false.
    bool start(std::string& problem);

    std::string read_key() override;
    void wait_for_key(const TextScreen& screen) override;
    void wait_for_key_or(const TextScreen& screen, int wake_fd) override;
    double now() override;
    void sleep_until(double time, const TextScreen& screen) override;
    void start_tone(int frequency_hz, float ticks) override;
    void finish(const TextScreen& screen, bool leave_screen) override;

private:
    void set_up_colours();
    void open_tone_sink();
    short library_pair(short pair) const;
    void read_pending_input();
    void drop_keys_while_hidden();
    int terminal_columns() const;
    void queue_key(std::string key);
    void read_escape_sequence();
    void take_signal_notes();
    void check_stop() const;
    void suspend();
    void reclaim_terminal();
    void resize_to_window();
    void render(const TextScreen& screen);
    void draw_cell(int row, int column, const Cell& cell);
    void show_cursor_of(const TextScreen& screen);
    void restore_terminal();

    SCREEN* screen_ = nullptr;
    termios original_settings_{};
    std::optional<SignalWatch> signals_;
    std::optional<HeldOutput> held_stderr_;
    ToneOutput tone_output_;
    std::unique_ptr<ToneSink> tone_sink_;
    std::deque<std::string> keys_;  // the keyboard buffer
    bool utf8_ = false;
    Palette palette_ = Palette::monochrome;
    ScreenDiff shown_;
    std::optional<std::vector<std::string>> shown_size_notice_;  // while the terminal is too small
    int cursor_state_ = -1;           // curs_set value in force, -1 unknown
    const char* set_cursor_shape_ = nullptr;
    const char* reset_cursor_shape_ = nullptr;
    int shape_shown_ = -1;  // cursor shape code last sent, -1 none
    bool shape_set_ = false;
    bool hung_up_ = false;
    bool restored_ = true;  // nothing to give back until curses has started
};

bool CursesTerminal::start(std::string& problem) {
    std::setlocale(LC_CTYPE, "");  // only the character set: number text stays in the C locale
    utf8_ = codeset_is_utf8(nl_langinfo(CODESET));
    problem = terminal_problem();
    if (!problem.empty()) return false;

    tcgetattr(STDIN_FILENO, &original_settings_);
    // Our handlers first, so that curses installs none of its own (for
    // Ctrl-C, Ctrl-Z, resizes): they act in the main loop, not in a handler.
    signals_.emplace(terminal_signals());
    held_stderr_.emplace(STDERR_FILENO);

    screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr) {
        problem = std::string("cannot start the terminal \"") + std::getenv("TERM") + "\"";
        held_stderr_.reset();
        signals_.reset();
        return false;
    }
    restored_ = false;
    set_term(screen_);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    // Output flow control off: Ctrl-S would freeze the screen until Ctrl-Q,
    // which a user takes for a hang. Both arrive as ordinary keys instead.
    termios settings{};
    if (tcgetattr(STDIN_FILENO, &settings) == 0) {
        settings.c_iflag &= ~static_cast<tcflag_t>(IXON);
        tcsetattr(STDIN_FILENO, TCSADRAIN, &settings);
    }
    // Curses's shell mode is the program's own: leaving curses mode to take
    // the terminal back (Ctrl-L, a continue) then never opens a moment of
    // echo and line mode in which typed keys would show. The settings from
    // before are written by this backend wherever it really gives the
    // terminal back.
    def_prog_mode();
    def_shell_mode();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    set_escdelay(25);
    cursor_state_ = curs_set(0) == ERR ? -1 : 0;
    set_up_colours();

    set_cursor_shape_ = capability("Ss");
    reset_cursor_shape_ = capability("Se");
    if (reset_cursor_shape_ == nullptr) set_cursor_shape_ = nullptr;

    EmergencyRestore emergency;
    emergency.settings = original_settings_;
    for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
        if (const char* text = capability(name)) emergency.reset_sequence += text;
    }
    if (reset_cursor_shape_ != nullptr) emergency.reset_sequence += reset_cursor_shape_;
    emergency.held_fd = held_stderr_->held_fd();
    emergency.saved_fd = held_stderr_->saved_fd();
    arm_emergency_restore(emergency);
    return true;
}

void CursesTerminal::set_up_colours() {
    ColourSupport support;
    const char* no_color = std::getenv("NO_COLOR");
    support.no_color = no_color != nullptr && *no_color != '\0';
    support.has_colours = has_colors() == TRUE;
    if (support.has_colours && !support.no_color && start_color() == OK) {
        support.colours = COLORS;
        support.pairs = COLOR_PAIRS;
    }
    palette_ = choose_palette(support);
    if (palette_ == Palette::monochrome) return;
    // Light grey on black is the library's default pair: the terminal is
    // cleared in it, so the blanks of every screen (and the space beyond
    // 80x25, and the too-small message) cost no output at all.
    const PairColours grey_on_black = pair_colours(palette_, cell_look(palette_, 7, 0).pair);
    assume_default_colors(grey_on_black.foreground, grey_on_black.background);
    for (int pair = 0; pair < pair_count(palette_); ++pair) {
        const short library = library_pair(static_cast<short>(pair));
        if (library == 0) continue;
        const PairColours colours = pair_colours(palette_, pair);
        init_pair(library, colours.foreground, colours.background);
    }
}

// Our pair for light grey on black and the library's pair 0 trade places.
short CursesTerminal::library_pair(short pair) const {
    const short grey_on_black = cell_look(palette_, 7, 0).pair;
    if (pair == grey_on_black) return 0;
    if (pair == 0) return grey_on_black;
    return pair;
}

std::string CursesTerminal::read_key() {
    take_signal_notes();
    read_pending_input();
    drop_keys_while_hidden();
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

// Moves everything curses can decode now into our own key queue, so that
// afterwards nothing waits inside curses and poll() on the terminal tells
// the truth.
void CursesTerminal::read_pending_input() {
    for (;;) {
        wint_t character = 0;
        const int result = wget_wch(stdscr, &character);
        if (result == ERR) return;
        if (result == KEY_CODE_YES) {
            if (character == KEY_RESIZE) {
                resize_to_window();
            } else {
                queue_key(key_from_key_code(static_cast<int>(character)));
            }
        } else if (character == 27) {
            read_escape_sequence();
        } else if (character == repaint_character) {
            reclaim_terminal();
        } else {
            queue_key(key_from_character(static_cast<char32_t>(character)));
        }
    }
}

// While the terminal is too small the user cannot see what a key would do:
// keys typed then are dropped, and those typed ahead before it shrank too.
void CursesTerminal::drop_keys_while_hidden() {
    if (!screen_fits(LINES, COLS)) keys_.clear();
}

// The keyboard buffer holds 15 keys, as the PC's did: keys typed while it
// is full are dropped, so a long paste into a short field cannot queue
// minutes of full-field tones before the program answers again.
constexpr std::size_t kKeyboardBufferKeys = 15;

void CursesTerminal::queue_key(std::string key) {
    if (keys_.size() < kKeyboardBufferKeys) keys_.push_back(std::move(key));
}

// After an ESC: curses has already waited the escape delay and matched every
// sequence it knows, so whatever follows at once is a sequence it does not
// know (or Alt with a key). It is taken whole as one refused key.
void CursesTerminal::read_escape_sequence() {
    EscapeSequence sequence;
    for (;;) {
        wint_t character = 0;
        const int result = wget_wch(stdscr, &character);
        if (result == ERR) break;
        if (result == KEY_CODE_YES) {
            if (character == KEY_RESIZE) {
                resize_to_window();
                continue;
            }
            queue_key(refused_key);  // ESC then a known key: Alt with it
            return;
        }
        if (!sequence.add(static_cast<char32_t>(character))) {
            queue_key(refused_key);
            return;
        }
    }
    queue_key(sequence.empty() ? std::string("\x1b") : refused_key);
}

void CursesTerminal::check_stop() const {
    if (const int signo = signals_ ? signals_->ending_signal() : 0) {
        throw ProgramEnd{ProgramEnd::Reason::signal, 128 + signo};
    }
    if (hung_up_) throw ProgramEnd{ProgramEnd::Reason::signal, 128 + SIGHUP};
}

// Acts on what the signal handlers noted: a request to end comes first,
// then a stop, a continue from a stop made outside, a resize.
void CursesTerminal::take_signal_notes() {
    check_stop();
    if (signals_->take_suspend()) suspend();
    if (signals_->take_continue()) reclaim_terminal();
    if (signals_->take_resize()) resize_to_window();
}

// Ctrl-Z: the terminal is given back as on the way out, the program stops,
// and once continued the next refresh takes the terminal again and draws
// the whole screen.
void CursesTerminal::suspend() {
    if (shape_set_) putp(reset_cursor_shape_);
    endwin();
    tcsetattr(STDIN_FILENO, TCSADRAIN, &original_settings_);
    stop_process(*signals_);
    resize_to_window();
}

// After a stop from outside (which nothing can catch) the shell has had the
// terminal in its own modes; after Ctrl-L another program may have written
// over the screen and left its colours or character set in force. Leaving
// curses mode and entering it again at the next refresh sends everything
// the terminal may have lost: the program's settings, the alternate screen,
// the keypad mode, the scrolling region, plain attributes, the cursor; then
// the whole screen is drawn again from the model, exactly as after Ctrl-Z.
void CursesTerminal::reclaim_terminal() {
    if (!isendwin()) endwin();
    resize_to_window();
}

// A resize (or anything else that may have disturbed the terminal) repaints
// the whole model, even when the size did not change.
void CursesTerminal::resize_to_window() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        resize_term(size.ws_row, size.ws_col);
    }
    clearok(curscr, TRUE);
    shown_.invalidate();
    shown_size_notice_.reset();
    cursor_state_ = -1;
    shape_shown_ = -1;
}

void CursesTerminal::wait_for_key(const TextScreen& screen) { wait_for_key_or(screen, -1); }

// A negative wake_fd is left out of the poll.
void CursesTerminal::wait_for_key_or(const TextScreen& screen, int wake_fd) {
    for (;;) {
        take_signal_notes();
        read_pending_input();
        drop_keys_while_hidden();
        render(screen);
        open_tone_sink();
        if (!keys_.empty()) return;
        pollfd watched[3] = {{STDIN_FILENO, POLLIN, 0}, {signals_->wake_fd(), POLLIN, 0}, {wake_fd, POLLIN, 0}};
        // Interrupted by a signal: its note is taken at the top.
        if (poll(watched, wake_fd >= 0 ? 3 : 2, -1) < 0) continue;
        if (watched[1].revents & POLLIN) signals_->drain();
        if (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
            hung_up_ = true;  // the terminal is gone
            check_stop();
        }
        // The work watched is done: its caller draws what it gives.
        if (wake_fd >= 0 && (watched[2].revents & (POLLIN | POLLHUP)) != 0) return;
    }
}

double CursesTerminal::now() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void CursesTerminal::sleep_until(double time, const TextScreen& screen) {
    take_signal_notes();
    render(screen);
    for (;;) {
        const double remaining = time - now();
        if (remaining <= 0) return;
        timespec timeout{};
        timeout.tv_sec = static_cast<time_t>(remaining);
        timeout.tv_nsec = static_cast<long>((remaining - static_cast<double>(timeout.tv_sec)) * 1e9);
        pollfd watched[1] = {{signals_->wake_fd(), POLLIN, 0}};
        const int ready = ppoll(watched, 1, &timeout, nullptr);
        if (ready == 0) continue;
        if (ready > 0) signals_->drain();
        take_signal_notes();
        render(screen);
    }
}

// Once, with standard error held, as the command line chose. Choosing costs
// nothing: the sound device is opened (and libasound loaded) only by the
// first tone.
void CursesTerminal::open_tone_sink() {
    if (!tone_sink_) tone_sink_ = choose_tone_sink(tone_output_, [] { beep(); });
}

void CursesTerminal::start_tone(int frequency_hz, float ticks) {
    open_tone_sink();
    tone_sink_->start_tone(frequency_hz, ticks);
}

void CursesTerminal::render(const TextScreen& screen) {
    if (!screen_fits(LINES, COLS)) {
        std::vector<std::string> notice = size_notice(LINES, COLS);
        if (notice != shown_size_notice_) {
            shown_.invalidate();
            erase();
            for (std::size_t line = 0; line < notice.size(); ++line) {
                mvaddstr(static_cast<int>(line), 0, notice[line].c_str());
            }
            shown_size_notice_ = std::move(notice);
            if (cursor_state_ != 0) cursor_state_ = curs_set(0) == ERR ? -1 : 0;
            refresh();
        }
        return;
    }
    if (shown_size_notice_) {
        shown_size_notice_.reset();
        erase();
        shown_.invalidate();
    }
    shown_.update(screen, [this](int row, int column, const Cell& cell) { draw_cell(row, column, cell); });
    show_cursor_of(screen);
    refresh();
}

void CursesTerminal::draw_cell(int row, int column, const Cell& cell) {
    const CellLook look = cell_look(palette_, cell.foreground, cell.background);
    attr_t attributes = A_NORMAL;
    if (look.bold) attributes |= A_BOLD;
    if (look.blink) attributes |= A_BLINK;
    if (look.reverse) attributes |= A_REVERSE;
    const unsigned char code = look.hidden ? ' ' : cell.code;
    if (utf8_) {
        const wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode(code)), L'\0'};
        cchar_t character;
        setcchar(&character, text, attributes, library_pair(look.pair), nullptr);
        mvadd_wch(row - 1, column - 1, &character);
    } else {
        const FallbackGlyph fallback = cp437_fallback(code);
        const chtype shape = fallback.line != LineGlyph::none
                                 ? line_drawing_character(fallback.line)
                                 : static_cast<chtype>(static_cast<unsigned char>(fallback.ascii));
        mvaddch(row - 1, column - 1, shape | attributes | COLOR_PAIR(library_pair(look.pair)));
    }
}

void CursesTerminal::show_cursor_of(const TextScreen& screen) {
    // A hidden cursor is left wherever the drawing ended: placing it would
    // cost bytes on every screen change for nothing the user sees.
    if (!screen.cursor_visible()) {
        leaveok(stdscr, TRUE);
        if (cursor_state_ != 0) cursor_state_ = curs_set(0) == ERR ? -1 : 0;
        return;
    }
    leaveok(stdscr, FALSE);
    // Column 81 (past the end of the row) still shows the cursor in column 80.
    const int column = std::min(screen.cursor_column(), TextScreen::columns);
    move(screen.cursor_row() - 1, column - 1);
    if (set_cursor_shape_ != nullptr) {
        // The terminal can set the shape: a normal cursor of block shape.
        if (cursor_state_ != 1) cursor_state_ = curs_set(1) == ERR ? -1 : 1;
        const int shape = cursor_shape_code(screen.cursor_start_line(), screen.cursor_stop_line());
        if (shape != shape_shown_) {
            putp(tparm(set_cursor_shape_, shape));
            shape_shown_ = shape;
            shape_set_ = true;
        }
    } else if (cursor_state_ != 2) {
        // Otherwise the "very visible" cursor, a block on most consoles.
        cursor_state_ = curs_set(2);
        if (cursor_state_ == ERR) cursor_state_ = curs_set(1) == ERR ? -1 : 1;
    }
}

void CursesTerminal::restore_terminal() {
    if (restored_) return;
    restored_ = true;
    if (shape_set_) putp(reset_cursor_shape_);
    curs_set(1);
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &original_settings_);
    disarm_emergency_restore();
}

// The terminal's width now (it may have changed since the last resize
// was seen), else the last width curses knew.
int CursesTerminal::terminal_columns() const {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return COLS;
}

void CursesTerminal::finish(const TextScreen& screen, bool leave_screen) {
    // Printed into a narrower terminal the final screen's lines would wrap
    // into a mess: then nothing is printed.
    const bool screen_readable = final_screen_width(screen) <= terminal_columns();
    restore_terminal();
    const std::string held = held_stderr_ ? held_stderr_->release() : std::string();
    if (leave_screen && !hung_up_ && screen_readable) {
        for (const std::string& line : final_screen_lines(screen, utf8_)) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
        }
    }
    std::fflush(stdout);
    if (!held.empty()) {
        std::fwrite(held.data(), 1, held.size(), stderr);
        std::fflush(stderr);
    }
    held_stderr_.reset();
    signals_.reset();
}

}  // namespace

std::unique_ptr<TerminalBackend> TerminalBackend::open(std::string& problem, ToneOutput tones) {
    auto terminal = std::make_unique<CursesTerminal>(tones);
    if (!terminal->start(problem)) return nullptr;
    return terminal;
}
