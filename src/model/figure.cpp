// Figure texts and labels.
#include "model/figure.h"

#include "model/number_text.h"

namespace {

// Returns a view into the caller's characters, empty when the text is blank throughout.
std::string_view without_outer_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

// Parts win over `shown`, which is used only when there are none.
std::string Figure::text() const {
    if (parts.empty()) return shown;
    std::string joined;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        if (part > 0) joined += ' ';
        joined += parts[part].text;
    }
    return joined;
}

// The string from text() is a temporary that lives to the end of this expression, so the trimmed
// view must be copied here and not kept.
std::string Figure::line_text() const { return std::string(without_outer_blanks(text())); }

FigurePart templated_part(int row, int column, std::string_view template_text, float x, Ending ending) {
    return {row, column, format_number(template_text, x), ending};
}

// Keeps `id` as a view, so its characters must outlive the figure. The label and `shown` start
// empty.
Figure valued_figure(std::string_view id, float value, Unit unit) {
    return {.value = value, .unit = unit, .id = id};
}

// The word is copied, the id is not; `value` stays empty.
Figure word_figure(std::string_view id, std::string_view word) {
    return {.id = id, .word = std::string(word)};
}

std::string figure_label(std::string_view screen_label) {
    // Arrows are runs of "-" or "=" ending in ">", and some captions open
    // with dashes: blanks, "-", "=" and ">" at either end are decoration.
    constexpr std::string_view kDecoration = " -=>";
    // Only the ends are trimmed: "F-B ->" keeps its inner dash and gives "F-B".
    const std::size_t first = screen_label.find_first_not_of(kDecoration);
    if (first == std::string_view::npos) return {};
    const std::size_t last = screen_label.find_last_not_of(kDecoration);
    return std::string(screen_label.substr(first, last - first + 1));
}

// Keeps the report's order and copies each label as it stands, even when empty.
std::vector<FigureLine> figure_lines(const FigureReport& report) {
    std::vector<FigureLine> lines;
    for (const Figure& figure : report.figures) lines.push_back({figure.label, figure.text()});
    return lines;
}
