// Metric and JSON forms of an answer.
#include "shell/answer_text.h"

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "model/number_text.h"
#include "nec/nec_number_text.h"

namespace {

using Json = nlohmann::ordered_json;

}  // namespace

std::string figure_line_text(const Figure& figure, OutputUnits units) {
    if (units == OutputUnits::imperial || !figure.value || !has_metric_form(figure.unit)) return figure.line_text();
    const Quantity converted = metric({static_cast<double>(*figure.value), figure.unit});
    return fixed_text(converted.value, metric_decimals(converted.unit)) + " " + std::string(unit_symbol(converted.unit));
}

std::string metric_label(std::string_view label) {
    constexpr std::string_view kFeetInchesNote = " (ft, in)";
    // Only a note at the very end of the label is taken off; the same words further in stay.
    if (label.ends_with(kFeetInchesNote)) label.remove_suffix(kFeetInchesNote.size());
    return std::string(label);
}

std::string figure_line_label(const Figure& figure, OutputUnits units) {
    const bool converted = units == OutputUnits::metric && figure.value && has_metric_form(figure.unit);
    if (!converted) return figure.label;
    return figure.metric_label.empty() ? metric_label(figure.label) : figure.metric_label;
}

namespace {

// A quantity converted from a float figure, to the 7 significant digits
// the float holds (5.022761 m, not 5.022760858154297).
Quantity to_float_digits(Quantity quantity) {
    quantity.value = nec_rounded(quantity.value, kSinglePrecisionDigits);
    return quantity;
}

}  // namespace

Quantity json_quantity(float value, Unit unit, OutputUnits units) {
    if (units == OutputUnits::metric && has_metric_form(unit)) {
        return to_float_digits(metric({static_cast<double>(value), unit}));
    }
    if (unit == Unit::feet_inches) return {shortest_decimal(value), Unit::feet};
    if (unit == Unit::inch_length) return to_float_digits(imperial({static_cast<double>(value), unit}));
    return {shortest_decimal(value), unit};
}

Quantity figure_quantity(const Figure& figure, OutputUnits units) {
    const double value = figure.value.value_or(0);
    if (figure.stored_as == StoredAs::float_value) return json_quantity(static_cast<float>(value), figure.unit, units);
    // A length cut to is a design's float figure times a modelled scale:
    // good to the float's 7 significant digits, written to them.
    const Quantity quantity{value, figure.unit};
    return to_float_digits(units == OutputUnits::metric ? metric(quantity) : imperial(quantity));
}

nlohmann::ordered_json figure_json(const Figure& figure, OutputUnits units) {
    // A metric answer's label in metric words, as its line gives it.
    Json item = {{"label", figure_line_label(figure, units)}};
    if (figure.value) {
        const Quantity quantity = figure_quantity(figure, units);
        item["value"] = quantity.value;
        item["unit"] = unit_symbol(quantity.unit);
    } else {
        item["value"] = nullptr;
        item["unit"] = "";
    }
    return item;
}

std::string answer_json(const Entry& command, const FigureReport& report, OutputUnits units,
                        const nlohmann::ordered_json* model) {
    Json inputs = Json::array();
    for (const FigureInput& input : report.inputs) {
        const bool metric_input = units == OutputUnits::metric && has_metric_form(input.unit);
        Json item = {{"name", metric_input && !input.metric_name.empty() ? input.metric_name : input.name}};
        if (input.value) {
            // An input is a typed decimal: its metric form is made from that
            // decimal (0.1 in is 2.54 mm), not from the float's binary value.
            const Quantity quantity = units == OutputUnits::metric && has_metric_form(input.unit)
                                          ? to_float_digits(metric({shortest_decimal(*input.value), input.unit}))
                                          : json_quantity(*input.value, input.unit, units);
            item["value"] = quantity.value;
            item["unit"] = unit_symbol(quantity.unit);
        } else {
            item["value"] = input.word;
            item["unit"] = "";
        }
        inputs.push_back(std::move(item));
    }
    Json figures = Json::array();
    for (const Figure& figure : report.figures) {
        Json item = figure_json(figure, units);
        item["text"] = figure_line_text(figure, units);
        figures.push_back(std::move(item));
    }
    const bool metric_title = units == OutputUnits::metric && !report.metric_title.empty();
    Json answer = {{"command", command.command},
                   {"title", metric_title ? report.metric_title : report.title},
                   {"inputs", inputs},
                   {"figures", figures}};
    if (!report.notes.empty()) answer["notes"] = report.notes;
    if (model != nullptr) answer["model"] = *model;
    // Invalid UTF-8 in a title (an argument given as raw bytes) is replaced,
    // not thrown.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
