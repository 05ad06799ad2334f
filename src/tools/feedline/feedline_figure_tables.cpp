// The feed-line tools' figure tables.
#include "tools/feedline/feedline_figure_tables.h"

#include <array>

#include "model/feedline/coax_transformer.h"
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

constexpr std::array kQMatch = {
    ScreenFigure{kQMatchSectionImpedance,
                 kQMatchSectionCaption,
                 {{{19, 54, {Piece::value, Style::templated, "####.# OHMS"}}}}},
};

}  // namespace

const std::span<const ScreenFigure> kCoaxTransformerFigures = kCoaxTransformer;
const std::span<const ScreenFigure> kQMatchFigures = kQMatch;
