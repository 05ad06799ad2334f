// The two-element quad designer's figure tables.
#include "designers/beam/quad_figure_tables.h"

#include <array>

namespace {

// The sketch gives the units in its heads; the labels name them, with the
// loop's name the sketch writes above its cross.
constexpr std::array kSpreaders = {
    ScreenFigure{"driven_spreader",
                 "LENGTH OF SPREADER V/H   ",
                 {{{13, 42, {Piece::doubled_companion_feet, Style::templated, "###"}},
                   {13, 52, {Piece::doubled_companion_inches, Style::templated, "##.#"}}}},
                 "DRIVEN ELEMENT LENGTH OF SPREADER V/H (ft, in)",
                 38,
                 11},
    ScreenFigure{"reflector_spreader",
                 "LENGTH OF SPREADER V/H  ",
                 {{{13, 7, {Piece::doubled_companion_feet, Style::templated, "###"}},
                   {13, 18, {Piece::doubled_companion_inches, Style::templated, "##.#"}}}},
                 "REFLECTOR LENGTH OF SPREADER V/H (ft, in)",
                 3,
                 11},
};

// Builds one row whose single spot holds both parts, so the inches carry on from wherever the feet
// template ends instead of having a column of their own as the spreaders do.
constexpr ScreenFigure table_row(std::string_view id, int row, std::string_view caption,
                                 std::string_view feet_template) {
    // The caption row is not given here: show_quad_design takes it from the first spot's row, so
    // caption and figure cannot part.
    return {id,
            caption,
            {{{row, 53, {Piece::feet, Style::templated, feet_template}, {Piece::inches, Style::templated, "  ##.# IN."}}}},
            {},
            10};
}

// Order matters: show_quad_design pairs entry N with the model's figure N, so a row added or moved
// here needs the same change there.
constexpr std::array kTable = {
    table_row("spacing", 15, "SPACING IN WAVELENGTH             ->  ", "### FT."),
    table_row("reflector_loop", 17, "WIRE LENGTH FOR REFLECTOR          ->  ", "#### FT."),
    table_row("reflector_drill_hole", 18, "DRILL HOLE IN REFLECTOR ELEMENT AT ->  ", "### FT."),
    table_row("driven_loop", 20, "WIRE LENGTH FOR DRIVEN ELEMENT     ->  ", "###.# FT."),
    table_row("driven_drill_hole", 21, "DRILL HOLE IN DRIVEN ELEMENT AT    ->  ", "### FT."),
};

}  // namespace

// The span only views the static array, and constinit has it set before any dynamic initialisation
// could read it.
constinit const std::span<const ScreenFigure> kQuadSpreaderFigures = kSpreaders;
constinit const std::span<const ScreenFigure> kQuadTableFigures = kTable;
