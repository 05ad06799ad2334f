// A figure of an answer, as one value for every front end: its code name
// (the screens' tables key on it), the stored number and its unit, or the
// word it is. Where a screen shows it, its caption, places and numeric
// templates are that screen's table's (widgets/figure_table.h), and the
// command line's label and text are made from the same table. Also the
// report an entry answers with.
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

// One text of a figure with texts of its own, made where no screen's table
// shows it (a length the modelling cuts to): its place (row 0: at the
// cursor) and its text.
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
    // As the command line names it: from the caption of its screen's table
    // (filled in by the front end that shows it), or its own.
    std::string label{};
    std::optional<double> value{};  // the stored number; none for a word
    Unit unit = Unit::none;
    // Texts of its own, for a figure no screen's table shows (a length cut
    // to); empty for a figure of an answer.
    std::vector<FigurePart> parts{};
    StoredAs stored_as = StoredAs::float_value;
    // The code name its screen's table knows it by ("a_leg"); empty for a
    // figure with texts of its own.
    std::string_view id{};
    std::string word{};  // a figure that is a word (a cable's name), else empty
    // A second number its screen writes with the value, where the value
    // alone does not give the text: a spreader shows its arm's feet and
    // inches doubled apart.
    std::optional<float> companion{};
    // The texts its screen shows for it, joined by one blank: filled in from
    // the screen's table by the front end, or the figure's own text (a
    // length cut to).
    std::string shown{};
    // The label a metric answer gives it where its screen's caption names
    // an imperial unit ("LOSS PER 100 M" for "LOSS PER 100 FT."), from the
    // table's metric caption; empty where the label serves both.
    std::string metric_label{};

    // The texts joined by one blank, as the screen shows them.
    std::string text() const;
    // The same without the blanks at either end: the command line's text.
    std::string line_text() const;
};

// A figure part of its own through a numeric template ("##.### mhz.").
FigurePart templated_part(int row, int column, std::string_view template_text, float x,
                          Ending ending = Ending::line_break);

// An input of the answer as JSON names it: what it is, its value in its
// unit (the number read, or none for a word) and the word or text given.
struct FigureInput {
    std::string name;
    std::optional<float> value;
    Unit unit = Unit::none;
    std::string word;  // for a word argument ("quad"), or empty
    std::string metric_name{};  // as a metric answer names it, where that differs
};

// What an entry answers: the title line naming the design and its inputs,
// the inputs and the figures, and any notes on how the figures were come by
// (the command line prints each after the figures; the screens show none).
struct FigureReport {
    std::string title;
    std::vector<FigureInput> inputs;
    std::vector<Figure> figures;
    std::vector<std::string> notes{};  // a default, so answers made without it need not name it
    // The title a metric answer gives, where the title restates arguments
    // in imperial units ("2 in coil" as "50.8 mm coil"); empty: the title.
    std::string metric_title{};
};

// A figure's label for the report, from the label the result screen writes
// beside it: without the arrows ("->", "=>", "------>"), dashes and blanks
// at either end. " The Full Length is --------->" gives "The Full Length
// is", "REF =>" gives "REF", "-- ERP -------->" gives "ERP".
std::string figure_label(std::string_view screen_label);

// The figure with a code name, a value and a unit, to be shown through its
// screen's table.
Figure valued_figure(std::string_view id, float value, Unit unit);
// The figure with a code name that is a word.
Figure word_figure(std::string_view id, std::string_view word);

// The figures as label and text, as the default line prints them.
struct FigureLine {
    std::string label;
    std::string text;
};
std::vector<FigureLine> figure_lines(const FigureReport& report);
