// Test fixture for screens: a scripted backend with an active console, a way
// to run a screen function until it returns or the script runs out, and
// readers of text, glyph codes and colours at (row, column).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/palette.h"
#include "console/scripted_backend.h"

// Something expected on the screen at (row, column): a text or glyphs.
struct Mark {
    int row;
    int column;
    std::string text;
};

class ConsoleTest : public ::testing::Test {
protected:
    // How a run ended.
    enum class Outcome { returned, script_ended, exit_screen, fatal_error };

    Outcome run(const std::function<void()>& screen_function);

    TextScreen& screen() { return console.screen(); }
    std::string text(int row, int column, int length) const;
    // text() with trailing blanks removed.
    std::string trimmed_text(int row, int column, int length) const;
    // The row's 80 characters with trailing blanks removed.
    std::string row(int row) const;
    int code(int row, int column) const;
    int foreground(int row, int column) const;
    int background(int row, int column) const;
    // The whole screen, rows 1 to 24, one line a row, trailing blanks removed.
    std::string dump() const;

    // Checks each mark's text at its place, naming the place on a mismatch.
    void expect_marks(const std::vector<Mark>& marks) const;

    // Checks that the text stands at (row, column), naming the place on a
    // mismatch: the text's own length is the length compared.
    void expect_text(int row, int column, std::string_view expected) const;

    // Checks the four corners of a double-line frame.
    void expect_frame(int left, int right, int top, int bottom) const;

    // True while a field waits for typing at (row, column): the cursor is
    // shown there.
    bool waits_in_field(int row, int column) const;

    // Frequencies of the recorded tones, in order.
    std::vector<int> tone_frequencies() const;

    ScriptedBackend backend;
    Console console{backend};

    // Checks each mark's text at its place, and that every cell of it is
    // drawn in the colours.
    void expect_marks_in_colours(const std::vector<Mark>& marks, Colour foreground_colour,
                                 Colour background_colour) const;
};

// The tone patterns as recorded frequencies.
inline const std::vector<int> kRefusedTones = {200, 400, 600};
inline const std::vector<int> kWrongKeyTones = {300, 500};

// A screen's rows 1 to 24, one line a row, trailing blanks removed.
std::string screen_dump(const TextScreen& screen);

// The text cut or filled with blanks to a width.
std::string padded(std::string text, std::size_t width);

// An expected text in which "<" stands for a field marker (glyph 17).
std::string with_markers(std::string text);

// Extended keys as they arrive: code 0, then the scan code.
std::string extended_key(int scan_code);
inline const std::string kEnter = "\r";
inline const std::string kBackspace = "\b";

// The top and bottom edges of a double-line frame: the corners with
// `inside` double horizontal lines between them.
std::string double_frame_top(int inside);
std::string double_frame_bottom(int inside);
