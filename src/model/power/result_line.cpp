// The power tools' result-line figures.
#include "model/power/result_line.h"

#include <string>

#include "model/number_text.h"

// Keeps the numeric value apart from its text: only `shown` is formatted, and `value` passes
// through unrounded.
Figure result_line_figure(std::string_view caption, float value, float shown, Unit unit,
                          std::string_view unit_text) {
    return {figure_label(caption), value, unit, {{0, 0, number_text(shown) + std::string(unit_text)}}};
}
