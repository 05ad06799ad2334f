// Size check and notice, cursor shape, and final-screen text and width for
// the terminal backend.
#include "console/terminal/terminal_layout.h"

#include <algorithm>

#include "console/terminal/cp437.h"
#include "console/text_screen.h"

bool screen_fits(int terminal_rows, int terminal_columns) {
    return terminal_rows >= TextScreen::rows && terminal_columns >= TextScreen::columns;
}

namespace {

// A word wider than the line, in pieces of at most `width`: first cut after
// each "x" (so a size parts between its two numbers) and wherever a piece
// reaches the width, then neighbouring pieces joined again where they fit.
std::vector<std::string> break_word(const std::string& word, std::size_t width) {
    std::vector<std::string> cuts;
    std::string cut;
    for (char character : word) {
        cut += character;
        if (character == 'x' || cut.size() == width) {
            cuts.push_back(cut);
            cut.clear();
        }
    }
    if (!cut.empty()) cuts.push_back(cut);
    std::vector<std::string> pieces;
    for (const std::string& piece : cuts) {
        if (!pieces.empty() && pieces.back().size() + piece.size() <= width) {
            pieces.back() += piece;
        } else {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

std::vector<std::string> words_of(const std::string& phrase) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < phrase.size()) {
        std::size_t end = phrase.find(' ', start);
        if (end == std::string::npos) end = phrase.size();
        if (end > start) words.push_back(phrase.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Fills lines of at most `width` with the phrases, each kept whole where it
// fits on a line, else in words, else in pieces.
std::vector<std::string> wrap_phrases(const std::vector<std::string>& phrases, std::size_t width) {
    std::vector<std::string> lines;
    std::string line;
    const auto place = [&](const std::string& text) {
        if (line.empty()) {
            line = text;
        } else if (line.size() + 1 + text.size() <= width) {
            line += " " + text;
        } else {
            lines.push_back(line);
            line = text;
        }
    };
    for (const std::string& phrase : phrases) {
        if (phrase.size() <= width) {
            place(phrase);
            continue;
        }
        for (const std::string& word : words_of(phrase)) {
            if (word.size() <= width) {
                place(word);
            } else {
                for (const std::string& piece : break_word(word, width)) place(piece);
            }
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

std::vector<std::string> size_notice(int terminal_rows, int terminal_columns) {
    if (terminal_rows < 1 || terminal_columns < 1) return {};
    const std::string needed = std::to_string(TextScreen::columns) + "x" + std::to_string(TextScreen::rows);
    const std::string there = std::to_string(terminal_columns) + "x" + std::to_string(terminal_rows);
    const std::vector<std::vector<std::string>> wordings = {
        {"Terminal too small:", "needs " + needed + ",", "has " + there},
        {"Too small:", "needs " + needed + ",", "has " + there},
        {"needs " + needed + ",", "has " + there},
        {needed, there},
    };
    const std::size_t rows = static_cast<std::size_t>(terminal_rows);
    std::vector<std::string> lines;
    for (const std::vector<std::string>& wording : wordings) {
        lines = wrap_phrases(wording, static_cast<std::size_t>(terminal_columns));
        if (lines.size() <= rows) return lines;
    }
    lines.resize(rows);
    return lines;
}

int cursor_shape_code(int start_line, int stop_line) {
    return stop_line - start_line + 1 >= 4 ? 2 : 4;
}

namespace {

// The column of the last cell of a row that shows a glyph (blank, code 0
// and code 255 all show as nothing), or 0.
int last_shown_column(const TextScreen& screen, int row) {
    int last = TextScreen::columns;
    while (last >= 1) {
        const unsigned char code = screen.cell(row, last).code;
        if (code != ' ' && code != 0 && code != 255) break;
        --last;
    }
    return last;
}

}  // namespace

std::vector<std::string> final_screen_lines(const TextScreen& screen, bool utf8) {
    std::vector<std::string> lines;
    for (int row = 1; row <= TextScreen::scroll_rows; ++row) {
        const int last = last_shown_column(screen, row);
        std::string line;
        for (int column = 1; column <= last; ++column) {
            const unsigned char code = screen.cell(row, column).code;
            if (utf8) {
                line += cp437_to_utf8(code);
            } else {
                line += cp437_fallback(code).ascii;
            }
        }
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

int final_screen_width(const TextScreen& screen) {
    int width = 0;
    for (int row = 1; row <= TextScreen::scroll_rows; ++row) width = std::max(width, last_shown_column(screen, row));
    return width;
}
