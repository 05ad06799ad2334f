// Texts of the feed-line tools' result screens that the command-line
// answers share: a figure shown in two parts joined into one text, and a
// caption drawn like any item of a screen table. (Labels come from
// figure_label in widgets/figure_report.h.)
#pragma once

#include <string>
#include <string_view>

#include "model/entry.h"
#include "widgets/screen_table.h"

// A figure shown in two parts (feet and inches, a size and its gauge) as
// one text: the parts as shown, with one blank between them.
std::string joined_parts(std::string_view first, std::string_view second);

// Draws one text as draw_screen draws a PlacedText.
void draw_text(const PlacedText& text);
