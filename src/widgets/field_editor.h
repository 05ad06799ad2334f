// The one-line field editor every typed value goes through.
#pragma once

#include <string>
#include <string_view>

// Where a field writes its error text when a character is refused.
struct ErrorPlace {
    int row;
    int column;
};

// A field: where typing starts, how many characters it takes, which
// character codes it accepts (the blank is always taken), and its error
// text with the place it is written.
struct FieldPlace {
    int row;
    int column;
    int max_length;  // 0 means 255
    int low_code = '.';
    int high_code = '9';  // with '.', the digits, "." and "/"
    std::string_view error_text = "OUT OF RANGE";
    ErrorPlace error_at{22, 34};
};

// Reads one line at the field's place: accepted characters are echoed up to
// the length limit, Backspace erases, Enter ends. A refused character
// writes the error text at its place, empties the buffer and restarts the
// field. Keys typed ahead are discarded.
std::string edit_field(const FieldPlace& field);
