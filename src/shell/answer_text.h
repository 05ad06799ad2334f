// The forms of an answer made from its numbers: a figure's line text in
// imperial (the screen's own text) or metric, and the whole answer as JSON.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "model/entry.h"
#include "shell/options.h"

// The text after "label: " on the answer's line. Imperial gives the
// screen's text; metric gives each length in metres to the millimetre
// (small dimensions in millimetres to a tenth, losses per 100 m) made from
// the stored value, and every other figure as the screen shows it.
std::string figure_line_text(const Figure& figure, OutputUnits units);

// The label before it: in metric, where the figure is given in metric
// units, its metric label (a caption naming an imperial unit has a metric
// one), else the label without its note of the feet and inches (" (ft, in)").
std::string figure_line_label(const Figure& figure, OutputUnits units);

// The label without that note.
std::string metric_label(std::string_view label);

// The number JSON gives for a figure or input: in imperial, the stored
// float as the shortest decimal that reads back as it (a feet-and-inches
// figure in feet); in metric, the converted value to the float's 7
// significant digits.
Quantity json_quantity(float value, Unit unit, OutputUnits units);

// The number JSON gives for a figure: json_quantity() of a design's float
// figure; a figure stored as a double (a length cut to) to the 7
// significant digits a float figure scaled holds, in metric converted, in
// imperial a feet-and-inches length in feet.
Quantity figure_quantity(const Figure& figure, OutputUnits units);

// {"label", "value", "unit"} of a figure (a word's value null, its unit
// empty).
nlohmann::ordered_json figure_json(const Figure& figure, OutputUnits units);

// {"command", "title", "inputs": [{"name", "value", "unit"}],
//  "figures": [{"label", "value", "unit", "text"}]} on one line.
// With `model`, the answer carries it as "model".
std::string answer_json(const Entry& command, const FigureReport& report, OutputUnits units,
                        const nlohmann::ordered_json* model = nullptr);
