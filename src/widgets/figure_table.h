// A screen's figure table: for each figure the screen shows, by its code
// name, the caption it is named after and the places where its texts stand,
// each text made from the figure's value through a numeric template or as
// bare number text with the words after it. The screens draw a model's
// figures through their tables; the command line makes each figure's label
// and text from the same tables.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/figure.h"

// Which number of the figure a text piece shows.
enum class Piece {
    none,          // no piece
    value,         // the value itself
    feet,          // whole feet of a length in feet (split_feet_inches)
    inches,        // the inches after them, to a tenth
    whole,         // the value cut down to whole units (floor_int)
    whole_feet,    // whole feet of a length in feet (split_feet_whole_inches)
    whole_inches,  // the whole inches after them
    hundredths,    // the value rounded to two decimals (round_hundredths)
    hundredths_whole,         // that rounded value cut down to whole units
    hundredths_whole_feet,    // whole feet of the rounded length in feet
    hundredths_whole_inches,  // the whole inches after them
    companion,                 // the companion number itself
    doubled_companion_feet,    // twice the whole feet of the companion length in feet
    doubled_companion_inches,  // twice its inches, to a tenth
    inch_feet,     // whole feet of a length in inches (split_inches)
    inch_inches,   // the inches after them, to a tenth
    word,          // the figure's word
};

// How the piece is written.
enum class Style {
    templated,  // through the numeric template `pattern` ("##.### mhz.")
    bare,       // as bare number text (or the word), then `pattern` (" MHZ.")
};

struct TextPiece {
    Piece piece = Piece::none;
    Style style = Style::templated;
    std::string_view pattern{};
};

// One text of a figure at (row, column), or at the cursor for row 0: its
// first piece and a second one straight after it, if any.
struct FigureSpot {
    int row = 0;
    int column = 0;
    TextPiece first{};
    TextPiece second{};
    Ending ending = Ending::line_break;
};

// A figure the screen shows: its code name, the caption the screen writes
// beside it (its label is made from it) and its texts, in the order they are
// written; a spot with no first piece is none. A label of its own stands
// for the caption's words where the command line names the figure
// otherwise ("REF (ft, in)": the screen gives the units in its column
// heads). A screen that writes each caption with its figure writes it at
// caption_column of the first spot's row, or at (caption_row,
// caption_column) for a figure written at the cursor after it. Where the
// caption names an imperial unit, the metric caption is the one a metric
// answer names the figure after (the screens always write the caption).
struct ScreenFigure {
    std::string_view id;
    std::string_view caption;
    std::array<FigureSpot, 2> spots;
    std::string_view label{};
    int caption_column = 0;
    int caption_row = 0;
    std::string_view metric_caption{};
};

// The row of the table for a code name, or nullptr.
const ScreenFigure* find_screen_figure(std::span<const ScreenFigure> table, std::string_view id);

// The texts of the figure at each spot.
std::vector<std::string> spot_texts(const ScreenFigure& row, const Figure& figure);

// The figure's label and shown text from its row: its own label, or the
// caption without its arrows, dashes and blanks; the spots' texts joined by
// one blank; its metric label from the metric caption, if any.
void show_through(const ScreenFigure& row, Figure& figure);

// Draws each figure through its row of the table, in the order given: each
// text at its place (or at the cursor), with or without its line break.
void draw_table_figures(std::span<const ScreenFigure> table, std::span<const Figure> figures);
