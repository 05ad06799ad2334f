// Writing figures on the active console through the number-text rules.
#pragma once

#include <string_view>

#include "model/number_text.h"

// Writes number_text(x) at the cursor, with the fit rule; then a line break
// when asked.
void write_number(float x, bool line_break = false);

// Writes format_number(template, x) at the cursor, without the fit rule;
// then a line break when asked.
void write_formatted(std::string_view template_text, float x, bool line_break = false);
