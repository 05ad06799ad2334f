// Making and drawing a figure's texts through its screen's table.
#include "widgets/figure_table.h"

#include "console/console.h"
#include "model/arithmetic.h"
#include "model/number_text.h"
#include "model/units.h"

namespace {

// Turns a figure's numbers into text by way of table rows, both for drawing on the screen and for
// the label and shown text stored in the figure. Both paths take their texts from spot_texts,
// which joins up to two pieces per spot, so the two agree. Nothing is kept here between calls, but
// drawing depends on the console cursor, so the order of the figures matters.
std::string piece_text(const TextPiece& piece, const Figure& figure) {
    if (piece.piece == Piece::none) return {};
    if (piece.piece == Piece::word) return figure.word + std::string(piece.pattern);
    const auto value = static_cast<float>(figure.value.value_or(0));
    float number = value;
    switch (piece.piece) {
        case Piece::whole: number = floor_int(value); break;
        case Piece::feet: number = split_feet_inches(value).feet; break;
        case Piece::inches: number = split_feet_inches(value).inches; break;
        case Piece::whole_feet: number = split_feet_whole_inches(value).feet; break;
        case Piece::whole_inches: number = split_feet_whole_inches(value).inches; break;
        case Piece::hundredths: number = round_hundredths(value); break;
        // Rounding comes before the cut: 12.996 becomes 13.00 and then 13, where Piece::whole
        // would give 12.
        case Piece::hundredths_whole: number = floor_int(round_hundredths(value)); break;
        case Piece::hundredths_whole_feet: number = split_feet_whole_inches(round_hundredths(value)).feet; break;
        case Piece::hundredths_whole_inches: number = split_feet_whole_inches(round_hundredths(value)).inches; break;
        case Piece::companion: number = figure.companion.value_or(0); break;
        // Feet and inches are doubled separately, with no carry: a companion of 10.625 feet splits
        // into 10 and 7.5, giving 20 feet and 15 inches.
        case Piece::doubled_companion_feet:
            number = store(static_cast<Real>(split_feet_inches(figure.companion.value_or(0)).feet) * 2.0f);
            break;
        case Piece::doubled_companion_inches:
            number = store(static_cast<Real>(split_feet_inches(figure.companion.value_or(0)).inches) * 2.0f);
            break;
        case Piece::inch_feet: number = split_inches(value).feet; break;
        case Piece::inch_inches: number = split_inches(value).inches; break;
        // Piece::value ends here and keeps the number set before the switch.
        default: break;
    }
    if (piece.style == Style::templated) return format_number(piece.pattern, number);
    return number_text(number) + std::string(piece.pattern);
}

bool is_spot(const FigureSpot& spot) { return spot.first.piece != Piece::none; }

}  // namespace

const ScreenFigure* find_screen_figure(std::span<const ScreenFigure> table, std::string_view id) {
    for (const ScreenFigure& row : table) {
        // The first match wins if an id is repeated. The pointer leads into the caller's table, so
        // it is valid only as long as that is.
        if (row.id == id) return &row;
    }
    return nullptr;
}

std::vector<std::string> spot_texts(const ScreenFigure& row, const Figure& figure) {
    std::vector<std::string> texts;
    for (const FigureSpot& spot : row.spots) {
        if (is_spot(spot)) texts.push_back(piece_text(spot.first, figure) + piece_text(spot.second, figure));
    }
    return texts;
}

void show_through(const ScreenFigure& row, Figure& figure) {
    figure.label = row.label.empty() ? figure_label(row.caption) : std::string(row.label);
    figure.metric_label = row.metric_caption.empty() ? std::string() : figure_label(row.metric_caption);
    // Emptied first, so a repeated call replaces the text instead of adding to it.
    figure.shown.clear();
    for (const std::string& text : spot_texts(row, figure)) {
        if (!figure.shown.empty()) figure.shown += ' ';
        figure.shown += text;
    }
}

void draw_table_figures(std::span<const ScreenFigure> table, std::span<const Figure> figures) {
    for (const Figure& figure : figures) {
        const ScreenFigure* row = find_screen_figure(table, figure.id);
        if (row == nullptr) continue;
        const std::vector<std::string> texts = spot_texts(*row, figure);
        for (std::size_t at = 0; at < texts.size(); ++at) {
            // spot_texts leaves out empty spots, so this index fits only while a row fills its
            // first spot before its second.
            const FigureSpot& spot = row->spots[at];
            // Row 0 continues wherever the previous write left the cursor.
            if (spot.row != 0) move_cursor(spot.row, spot.column);
            if (spot.ending == Ending::line_break) {
                write_line(texts[at]);
            } else {
                write_text(texts[at]);
            }
        }
    }
}
