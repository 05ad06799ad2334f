// Key-stream fuzz target: the whole program from start-up on the scripted
// backend, fed by the fuzzer's bytes as keys. On every run it checks that
// the program never shows the fatal-error report, never writes in row 25,
// never scrolls rows 1 to 24, and only ever waits at a menu, a yes/no
// question or a field (with the cursor shown at a field and hidden
// elsewhere). A broken rule is reported with the screen and ends the run
// with abort(), which the fuzzer records as a crash.
//
// Bytes to keys:
//   0x20-0x7E     the printable character itself
//   0x0D, 0x0A    Enter
//   0x08, 0x7F    Backspace
//   0x00 b        an extended key with scan code b
//   0x80-0xFF     an extended key with scan code (byte - 0x80): 0xC8 is Up
//   0x01          starts or ends a group: the keys of a group arrive at one
//                 wait, as when typed faster than the program reads them
//   other bytes   the control character itself (Tab, Escape, Ctrl keys)
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_backend.h"
#include "shell/menus.h"
#include "widgets/wait_site.h"

namespace {

constexpr unsigned char kGroupMark = 0x01;
constexpr std::size_t kLongestGroup = 16;

std::vector<std::vector<std::string>> keys_of(const std::uint8_t* data, std::size_t size) {
    std::vector<std::vector<std::string>> waits;
    bool in_group = false;
    for (std::size_t at = 0; at < size; ++at) {
        const unsigned char byte = data[at];
        std::string key;
        if (byte == kGroupMark) {
            if (in_group && waits.back().empty()) waits.pop_back();
            in_group = !in_group;
            if (in_group) waits.emplace_back();
            continue;
        }
        if (byte == 0x0D || byte == 0x0A) {
            key = "\r";
        } else if (byte == 0x08 || byte == 0x7F) {
            key = "\b";
        } else if (byte == 0x00) {
            const char scan = at + 1 < size ? static_cast<char>(data[++at]) : 'H';
            key = std::string{'\0', scan};
        } else if (byte >= 0x80) {
            key = std::string{'\0', static_cast<char>(byte - 0x80)};
        } else {
            key = std::string(1, static_cast<char>(byte));
        }
        if (in_group && !waits.empty() && waits.back().size() < kLongestGroup) {
            waits.back().push_back(std::move(key));
        } else {
            in_group = false;
            waits.push_back({std::move(key)});
        }
    }
    if (!waits.empty() && waits.back().empty()) waits.pop_back();
    return waits;
}

const char* site_name(WaitSite site) {
    switch (site) {
        case WaitSite::none: return "no widget";
        case WaitSite::menu: return "a menu";
        case WaitSite::question: return "a question";
        case WaitSite::field: return "a field";
    }
    return "?";
}

[[noreturn]] void report(const std::string& finding, const TextScreen& screen) {
    std::fprintf(stderr, "\n*** key-stream finding: %s\n", finding.c_str());
    std::fprintf(stderr, "cursor at row %d, column %d, %s\n", screen.cursor_row(),
                 screen.cursor_column(), screen.cursor_visible() ? "shown" : "hidden");
    for (int row = 1; row <= TextScreen::rows; ++row) {
        std::string line = screen.row_text(row);
        for (char& character : line) {
            const auto code = static_cast<unsigned char>(character);
            if (code < 32 || code > 126) character = '#';
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        std::fprintf(stderr, "%2d|%s\n", row, line.c_str());
    }
    std::fflush(stderr);
    std::abort();
}

// What must hold whenever the program stops to wait, and at its end.
void check_screen(const TextScreen& screen) {
    if (screen.scroll_count() != 0) report("rows 1 to 24 scrolled", screen);
    for (int column = 1; column <= TextScreen::columns; ++column) {
        if (!(screen.cell(25, column) == Cell{})) report("something was written in row 25", screen);
    }
}

// The scripted backend, with the checks made at every wait. The keys of a
// group after the first are put in the keyboard buffer at the wait that
// delivers the first.
class CheckingBackend : public ScriptedBackend {
public:
    explicit CheckingBackend(std::vector<std::vector<std::string>> waits) {
        for (std::vector<std::string>& keys : waits) {
            press(keys.front());
            later_keys_.emplace_back(keys.begin() + 1, keys.end());
        }
    }

    void wait_for_key(const TextScreen& screen) override {
        if (active_console().reporting_fault) report("the fatal-error report is shown", screen);
        check_screen(screen);
        const WaitSite site = current_wait_site();
        if (site == WaitSite::none) report("a wait outside a menu, a question or a field", screen);
        if ((site == WaitSite::field) != screen.cursor_visible()) {
            report(std::string("the cursor is ") + (screen.cursor_visible() ? "shown" : "hidden") +
                       " at " + site_name(site),
                   screen);
        }
        ScriptedBackend::wait_for_key(screen);
        if (!later_keys_.empty()) {
            for (std::string& key : later_keys_.front()) type_ahead_key(std::move(key));
            later_keys_.pop_front();
        }
    }

private:
    std::deque<std::vector<std::string>> later_keys_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckingBackend backend(keys_of(data, size));
    Console console(backend);
    ProgramVariables variables;
    ProgramEnd::Reason reason = ProgramEnd::Reason::script_ended;
    try {
        run_program(variables);
    } catch (const ProgramEnd& end) {
        reason = end.reason;
    }
    if (console.reporting_fault || reason == ProgramEnd::Reason::fatal_error) {
        report("the program ended with the fatal-error report", console.screen());
    }
    if (reason == ProgramEnd::Reason::signal) report("the program ended by a signal", console.screen());
    check_screen(console.screen());
    // KEY_STREAM_SHOW=1 prints how each run ended and its last screen, to
    // see where an input leads.
    static const bool show = std::getenv("KEY_STREAM_SHOW") != nullptr;
    if (show) {
        std::fprintf(stderr, "ended %s\n",
                     reason == ProgramEnd::Reason::exit_screen ? "at the exit screen" : "waiting for more keys");
        for (int row = 1; row <= TextScreen::rows; ++row) {
            std::string line = console.screen().row_text(row);
            for (char& character : line) {
                const auto code = static_cast<unsigned char>(character);
                if (code < 32 || code > 126) character = '#';
            }
            std::fprintf(stderr, "%2d|%s\n", row, line.c_str());
        }
    }
    return 0;
}
