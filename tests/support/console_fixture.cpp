// The screen test fixture.
#include "support/console_fixture.h"

ConsoleTest::Outcome ConsoleTest::run(const std::function<void()>& screen_function) {
    try {
        screen_function();
    } catch (const ProgramEnd& end) {
        switch (end.reason) {
            case ProgramEnd::Reason::script_ended: return Outcome::script_ended;
            case ProgramEnd::Reason::exit_screen: return Outcome::exit_screen;
            case ProgramEnd::Reason::fatal_error: return Outcome::fatal_error;
            case ProgramEnd::Reason::signal: break;
        }
        ADD_FAILURE() << "unexpected program end";
        return Outcome::script_ended;
    }
    return Outcome::returned;
}

std::string ConsoleTest::text(int row, int column, int length) const {
    return console.screen().text_at(row, column, length);
}

std::string ConsoleTest::row(int row_number) const {
    std::string line = console.screen().row_text(row_number);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

int ConsoleTest::code(int row, int column) const {
    return console.screen().cell(row, column).code;
}

int ConsoleTest::foreground(int row, int column) const {
    return console.screen().cell(row, column).foreground;
}

int ConsoleTest::background(int row, int column) const {
    return console.screen().cell(row, column).background;
}

std::string ConsoleTest::dump() const {
    std::string all;
    for (int line = 1; line <= TextScreen::scroll_rows; ++line) all += row(line) + "\n";
    return all;
}

void ConsoleTest::expect_marks(const std::vector<Mark>& marks) const {
    for (const Mark& mark : marks) {
        EXPECT_EQ(text(mark.row, mark.column, static_cast<int>(mark.text.size())), mark.text)
            << "at row " << mark.row << ", column " << mark.column;
    }
}

std::vector<int> ConsoleTest::tone_frequencies() const {
    std::vector<int> frequencies;
    for (const RecordedTone& tone : backend.tones()) frequencies.push_back(tone.frequency_hz);
    return frequencies;
}

std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

std::string with_markers(std::string text) {
    for (char& shown : text) {
        if (shown == '<') shown = '\x11';
    }
    return text;
}

std::string extended_key(int scan_code) {
    return std::string(1, '\0') + static_cast<char>(scan_code);
}
