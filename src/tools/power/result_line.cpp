// Figure texts and labels of the power tools' result lines.
#include "tools/power/result_line.h"

#include "console/console.h"
#include "console/number_text.h"
#include "widgets/placement.h"

std::string figure_text(float figure, std::string_view unit) {
    return number_text(figure) + std::string(unit);
}

std::string_view report_label(std::string_view label) {
    const std::size_t first = label.find_first_not_of(' ');
    const std::size_t last = label.find_last_not_of(" ->");
    if (first == std::string_view::npos || last == std::string_view::npos) return {};
    return label.substr(first, last - first + 1);
}

void write_result_line(int row, int column, std::string_view label, std::string_view text) {
    write_text_at(row, column, label);
    write_line(text);
}
