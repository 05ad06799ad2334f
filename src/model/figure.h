// A figure of a result screen, as one value for every front end: its label,
// the stored number and its unit, and the text the screen writes for it at
// its places (made through the screen's numeric template). The screens draw
// the parts; the command line prints the same text, or makes metric and
// JSON forms from the number. Also the report an entry answers with.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/units.h"

// Whether a written text ends with a line break (write_line) or not
// (write_text).
enum class Ending { line_break, none };

// One text of a figure where the screen writes it. Row 0 writes it at the
// cursor, where the text before it ended.
struct FigurePart {
    int row = 0;
    int column = 0;
    std::string text;
    Ending ending = Ending::line_break;
};

// What a figure's number was worked out in. A design's figures are floats,
// and JSON gives the shortest decimal that reads back as the float; a
// length the modelling cuts to is the design's figure times the scale the
// model found, a double, and JSON gives it with all its digits.
enum class StoredAs { float_value, double_value };

struct Figure {
    std::string label;            // as the command line names it
    std::optional<double> value;  // the stored number; none for a word
    Unit unit = Unit::none;
    std::vector<FigurePart> parts;  // in the order the screen writes them
    StoredAs stored_as = StoredAs::float_value;

    // The parts' texts joined by one blank, as the screen shows them.
    std::string text() const;
    // The same without the blanks at either end: the command line's text.
    std::string line_text() const;
};

// A figure part through a numeric template ("##.### mhz.") at a place.
FigurePart templated_part(int row, int column, std::string_view template_text, float x,
                          Ending ending = Ending::line_break);

// An input of the answer as JSON names it: what it is, its value in its
// unit (the number read, or none for a word) and the word or text given.
struct FigureInput {
    std::string name;
    std::optional<float> value;
    Unit unit = Unit::none;
    std::string word;  // for a word argument ("quad"), or empty
};

// What an entry answers: the title line naming the design and its inputs,
// the inputs and the figures, and any notes on how the figures were come by
// (the command line prints each after the figures; the screens show none).
struct FigureReport {
    std::string title;
    std::vector<FigureInput> inputs;
    std::vector<Figure> figures;
    std::vector<std::string> notes{};  // a default, so answers made without it need not name it
};

// A figure's label for the report, from the label the result screen writes
// beside it: without the arrows ("->", "=>", "------>"), dashes and blanks
// at either end. " The Full Length is --------->" gives "The Full Length
// is", "REF =>" gives "REF", "-- ERP -------->" gives "ERP".
std::string figure_label(std::string_view screen_label);

// The figures as label and text, as the default line prints them.
struct FigureLine {
    std::string label;
    std::string text;
};
std::vector<FigureLine> figure_lines(const FigureReport& report);
