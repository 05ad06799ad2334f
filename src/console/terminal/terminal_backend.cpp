// The curses terminal: opens it on standard input and output, draws the
// screen model with one diff-based refresh per wait, turns terminal input into
// key texts, blocks without spinning until a key or a signal arrives, hands
// tones to the sink chosen at start (the sound device, else the bell), and
// gives the terminal back on every way out.
#include "console/terminal/terminal_backend.h"

#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <optional>

#include "console/console.h"
#include "console/sound/tone_sink_choice.h"
#include "console/terminal/colours.h"
#include "console/terminal/cp437.h"
#include "console/terminal/held_output.h"
#include "console/terminal/keys.h"
#include "console/terminal/screen_diff.h"
#include "console/terminal/signal_watch.h"
#include "console/terminal/terminal_check.h"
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
    double now() override;
    void sleep_until(double time, const TextScreen& screen) override;
    void start_tone(int frequency_hz, float ticks) override;
    void finish(const TextScreen& screen, bool leave_screen) override;

private:
    void set_up_colours();
    void open_tone_sink();
    short library_pair(short pair) const;
    void read_pending_input();
    void queue_key(std::string key);
    void read_escape_sequence();
    void handle_wakeup();
    void check_stop() const;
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
    std::string shown_size_message_;  // non-empty while the terminal is too small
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
    // Our handlers first, so that curses installs none of its own for these;
    // it still takes care of Ctrl-Z (SIGTSTP) itself.
    signals_.emplace();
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
    check_stop();
    read_pending_input();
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
        } else {
            queue_key(key_from_character(static_cast<char32_t>(character)));
        }
    }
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
    if (const int signo = signals_ ? signals_->stop_signal() : 0) {
        throw ProgramEnd{ProgramEnd::Reason::signal, 128 + signo};
    }
    if (hung_up_) throw ProgramEnd{ProgramEnd::Reason::signal, 128 + SIGHUP};
}

void CursesTerminal::handle_wakeup() {
    signals_->drain();
    if (signals_->take_resize()) resize_to_window();
    check_stop();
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
    shown_size_message_.clear();
    cursor_state_ = -1;
    shape_shown_ = -1;
}

void CursesTerminal::wait_for_key(const TextScreen& screen) {
    for (;;) {
        check_stop();
        read_pending_input();
        render(screen);
        open_tone_sink();
        if (!keys_.empty()) return;
        pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {signals_->wake_fd(), POLLIN, 0}};
        const int ready = poll(watched, 2, -1);
        if (ready < 0) {
            // Interrupted by a signal curses answers itself (a resume after
            // Ctrl-Z): draw everything again.
            if (errno == EINTR) resize_to_window();
            continue;
        }
        if (watched[1].revents & POLLIN) handle_wakeup();
        if (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
            hung_up_ = true;  // the terminal is gone
            check_stop();
        }
    }
}

double CursesTerminal::now() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void CursesTerminal::sleep_until(double time, const TextScreen& screen) {
    check_stop();
    render(screen);
    for (;;) {
        const double remaining = time - now();
        if (remaining <= 0) return;
        timespec timeout{};
        timeout.tv_sec = static_cast<time_t>(remaining);
        timeout.tv_nsec = static_cast<long>((remaining - static_cast<double>(timeout.tv_sec)) * 1e9);
        pollfd watched[1] = {{signals_->wake_fd(), POLLIN, 0}};
        const int ready = ppoll(watched, 1, &timeout, nullptr);
        if (ready < 0 && errno == EINTR) {
            resize_to_window();
            render(screen);
        } else if (ready > 0) {
            handle_wakeup();
            render(screen);
        }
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
        const std::string message = size_message(LINES, COLS);
        if (message != shown_size_message_) {
            shown_size_message_ = message;
            shown_.invalidate();
            erase();
            mvaddstr(0, 0, message.c_str());
            if (cursor_state_ != 0) cursor_state_ = curs_set(0) == ERR ? -1 : 0;
            refresh();
        }
        return;
    }
    if (!shown_size_message_.empty()) {
        shown_size_message_.clear();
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
    // Column 81 (past the end of the row) still shows the cursor in column 80.
    const int column = std::min(screen.cursor_column(), TextScreen::columns);
    move(screen.cursor_row() - 1, column - 1);
    if (!screen.cursor_visible()) {
        if (cursor_state_ != 0) cursor_state_ = curs_set(0) == ERR ? -1 : 0;
        return;
    }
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

void CursesTerminal::finish(const TextScreen& screen, bool leave_screen) {
    restore_terminal();
    const std::string held = held_stderr_ ? held_stderr_->release() : std::string();
    if (leave_screen && !hung_up_) {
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
