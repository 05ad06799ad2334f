// The feed-line tools' figure tables.
#include "tools/feedline/feedline_figure_tables.h"

#include <array>

#include "model/feedline/coax_transformer.h"
#include "model/feedline/line_impedance.h"
#include "model/feedline/line_loss.h"
#include "model/feedline/q_match.h"

namespace {

// The name, the factor and the feet from one column, the inches further
// right.
constexpr std::array kCoaxTransformer = {
    ScreenFigure{coax_figure::cable, kCoaxCableCaption, {{{10, 40, {Piece::word, Style::bare}}}}},
    ScreenFigure{coax_figure::velocity_factor, kCoaxFactorCaption, {{{12, 40, {Piece::value, Style::bare}}}}},
    ScreenFigure{coax_figure::quarter_wave,
                 kCoaxLengthCaption,
                 {{{14, 40, {Piece::feet, Style::templated, "### ft."}},
                   {14, 51, {Piece::inches, Style::templated, "##.# in."}}}}},
};

// Builds one row of the answer table. The id comes from kLineLossAnswerLines, so draw_answers can
// match the row to the figure with the same id; `line` therefore has to be an index into that
// array.
constexpr ScreenFigure line_loss_line(std::size_t line, std::string_view caption, std::string_view pattern,
                                      std::string_view metric_caption = {}) {
    // The place 0, 0 is no screen position: draw_answers writes the caption with Ending::none and
    // the value follows at the cursor.
    return {kLineLossAnswerLines[line].id, caption, {{{0, 0, {Piece::value, Style::templated, pattern}}}}, {}, 0, 0,
            metric_caption};
}

// Order matters: draw_answers pairs each row with the entry of kAnswerCaptionPlaces at the same
// index, so row 0 goes to row 8, column 6 and row 8 to row 19, column 25.
constexpr std::array kLineLoss = {
    line_loss_line(0, "OPERATING FREQ.   ->", "###.# MHZ"),
    line_loss_line(1, "TRANSMITTER OUTPUT->", "#### WATTS"),
    line_loss_line(2, "FEEDLINE LENGTH   ->", "#### FEET"),
    line_loss_line(3, "LOSS PER 100 FT.  ->", " ##.#  DB", "LOSS PER 100 M    ->"),
    line_loss_line(4, "TOTAL LINE LOSS   ->", "##.#  DB"),
    line_loss_line(5, "TOTAL POWER LOSS  ->", "#### WATTS"),
    line_loss_line(6, "POWER TO ANTENNA  ->", "#### WATTS"),
    line_loss_line(7, "ANTENNA GAIN IS   ->", "   ## DB"),
    line_loss_line(8, "-- ERP -------->", "####  WATTS"),
};
// Compares sizes only, not order; a further line also needs its own entry in kAnswerCaptionPlaces.
static_assert(kLineLoss.size() == kLineLossAnswerLines.size(), "a row for every line of the answer");

// The conductor rows start at the first column of the field they replace, 43 or 51. ".### -" fills
// six columns, 43 to 48, which leaves one blank before the gauge at 50.
constexpr std::array kLineImpedance = {
    ScreenFigure{line_figure::ladder_conductor,
                 kLadderRadiusCaption,
                 {{{14, 43, {Piece::value, Style::templated, ".### -"}},
                   {14, 50, {Piece::companion, Style::bare, "- GAUGE WIRE"}}}}},
    ScreenFigure{line_figure::coax_conductor,
                 kCoaxInnerConductorCaption,
                 {{{14, 51, {Piece::value, Style::templated, ".### -"}},
                   {14, 58, {Piece::companion, Style::bare, "- GAUGE WIRE"}}}}},
    ScreenFigure{line_figure::ladder_impedance,
                 kLadderImpedanceCaption,
                 {{{18, 52, {Piece::value, Style::templated, "####.# ohms."}}}}},
    ScreenFigure{line_figure::coax_impedance,
                 kCoaxImpedanceCaption,
                 {{{18, 57, {Piece::value, Style::templated, "####.# ohms."}}}}},
};

constexpr std::array kQMatch = {
    ScreenFigure{kQMatchSectionImpedance,
                 kQMatchSectionCaption,
                 {{{19, 54, {Piece::value, Style::templated, "####.# OHMS"}}}}},
};

}  // namespace

// The spans only view the arrays above, which have static storage. constinit has them set before
// any dynamic initialization, so start-up code elsewhere can read them.
constinit const std::span<const ScreenFigure> kCoaxTransformerFigures = kCoaxTransformer;
constinit const std::span<const ScreenFigure> kQMatchFigures = kQMatch;
constinit const std::span<const ScreenFigure> kLineLossFigures = kLineLoss;
constinit const std::span<const ScreenFigure> kLineImpedanceFigures = kLineImpedance;
