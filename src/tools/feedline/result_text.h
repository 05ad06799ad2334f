// Texts of the feed-line tools' result screens that the command-line
// answers share: the label of a figure, taken from the caption the screen
// writes before it so that the two are the same words, and a caption drawn
// like any item of a screen table.
#pragma once

#include <string>
#include <string_view>

#include "widgets/screen_table.h"

// The caption less the arrow, the dashes and the blanks around its words:
// "TOTAL LINE LOSS   ->" gives "TOTAL LINE LOSS", "-- ERP -------->" gives
// "ERP".
std::string figure_label(std::string_view caption);

// A figure shown in two parts (feet and inches, a size and its gauge) as
// one text: the parts as shown, with one blank between them.
std::string joined_parts(std::string_view first, std::string_view second);

// Draws one text as draw_screen draws a PlacedText.
void draw_text(const PlacedText& text);
