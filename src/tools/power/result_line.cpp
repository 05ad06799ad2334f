// Figure texts and labels of the power tools' result lines.
#include "tools/power/result_line.h"

#include "console/console.h"
#include "model/number_text.h"
#include "widgets/placement.h"

std::string figure_text(float figure, std::string_view unit) {
    return number_text(figure) + std::string(unit);
}

void write_result_line(int row, int column, std::string_view label, std::string_view text) {
    write_text_at(row, column, label);
    write_line(text);
}
