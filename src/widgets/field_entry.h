// Reading typed values: the one-line field editor, the framed frequency
// prompt, and the two small numeric helpers many designers share.
#pragma once

#include <string>
#include <string_view>

// Reads one line at (row, column): characters with codes low..high (and the
// blank) are accepted up to `limit` (0 means 255), Backspace erases, Enter
// ends. A refused character writes error_text at (error_row, error_column),
// empties the buffer and restarts the field. Keys typed ahead are discarded.
std::string edit_field(float row, float column, float error_row, float error_column,
                       float limit, float low_code, float high_code,
                       std::string_view error_text);

// The framed "ENTER YOUR YOUR FREQUENCY IN MHZ." prompt: reads until the
// value is 1 to 1200 MHz, leaving each typed value in `frequency`.
void enter_frequency(float& frequency, float limit, float low_code, float high_code);

// Whole feet and inches of a length in feet (inches are not rounded).
void split_feet_inches(float length_feet, float& feet, float& inches);

// x rounded to two decimals, exact halves upward.
float round_hundredths(float x);
