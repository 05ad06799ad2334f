// The Yagi designer's figure table.
#include "designers/beam/yagi_figure_table.h"

#include <array>

namespace {

// The screen gives the units in its column heads; the labels name them.
constexpr std::array kLengths = {
    ScreenFigure{"boom",
                 "OVERALL BOOM LENGTH IS ->  ",
                 {{{18, 38, {Piece::inch_feet, Style::templated, "###"}},
                   {18, 44, {Piece::inch_inches, Style::templated, "##.#"}}}},
                 "OVERALL BOOM LENGTH IS (ft, in)",
                 10},
    ScreenFigure{"reflector",
                 "REF =>",
                 {{{7, 63, {Piece::inch_feet, Style::templated, "###"}},
                   {7, 70, {Piece::inch_inches, Style::templated, "##.#"}}}},
                 "REF (ft, in)",
                 56},
    ScreenFigure{"driven",
                 "DIV =>",
                 {{{8, 63, {Piece::inch_feet, Style::templated, "###"}},
                   {8, 70, {Piece::inch_inches, Style::templated, "##.#"}}}},
                 "DIV (ft, in)",
                 56},
    ScreenFigure{"director1",
                 "D/1 =>",
                 {{{9, 63, {Piece::inch_feet, Style::templated, "###"}},
                   {9, 70, {Piece::inch_inches, Style::templated, "##.#"}}}},
                 "D/1 (ft, in)",
                 56},
    ScreenFigure{"director2",
                 "D/2 =>",
                 {{{10, 63, {Piece::inch_feet, Style::templated, "###"}},
                   {10, 70, {Piece::inch_inches, Style::templated, "##.#"}}}},
                 "D/2 (ft, in)",
                 56},
    ScreenFigure{"director3",
                 "D/3 =>",
                 {{{11, 63, {Piece::inch_feet, Style::templated, "###"}},
                   {11, 70, {Piece::inch_inches, Style::templated, "##.#"}}}},
                 "D/3 (ft, in)",
                 56},
    ScreenFigure{"spacing1",
                 "SP1 =>",
                 {{{16, 63, {Piece::inch_feet, Style::templated, "###"}},
                   {16, 70, {Piece::inch_inches, Style::templated, "##.#"}}}},
                 "SP1 (ft, in)",
                 56},
    ScreenFigure{"spacing2",
                 "SP2 =>",
                 {{{17, 63, {Piece::inch_feet, Style::templated, "###"}},
                   {17, 70, {Piece::inch_inches, Style::templated, "##.#"}}}},
                 "SP2 (ft, in)",
                 56},
    ScreenFigure{"spacing3",
                 "SP3 =>",
                 {{{18, 63, {Piece::inch_feet, Style::templated, "###"}},
                   {18, 70, {Piece::inch_inches, Style::templated, "##.#"}}}},
                 "SP3 (ft, in)",
                 56},
    ScreenFigure{"spacing4",
                 "SP4 =>",
                 {{{19, 63, {Piece::inch_feet, Style::templated, "###"}},
                   {19, 70, {Piece::inch_inches, Style::templated, "##.#"}}}},
                 "SP4 (ft, in)",
                 56},
};

}  // namespace

// The span only points at the ten rows of kLengths, whose static storage keeps it valid for the
// whole run, and its length follows the array when a row is added. The extern declaration in the
// included header gives this const external linkage; without it the name would stay local to this
// file. Each row puts two pieces of one figure at fixed places, so the columns must leave room for
// the templates. On screen row 18 the boom's feet take columns 38 to 40 and its inches 44 to 47,
// clear of the SP3 caption at 56 and its feet at 63.
constinit const std::span<const ScreenFigure> kYagiLengthFigures = kLengths;
