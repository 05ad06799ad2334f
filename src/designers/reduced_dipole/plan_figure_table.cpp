// The reduced dipole's plans screen figure tables.
#include "designers/reduced_dipole/plan_figure_table.h"

#include <array>

namespace {

// The captions stand from column 17 (the heading's from 20); each figure
// follows its caption at the cursor.
constexpr std::array kHeading = {
    ScreenFigure{"design_frequency",
                 " Reduced Size Dipole Plans for ",
                 {{{0, 0, {Piece::hundredths, Style::bare, " MHz"}, {}, Ending::none}}},
                 {},
                 20,
                 3},
};

// Place 0, 0 means the figure has no position of its own, so its caption must be written
// immediately before it. Every caption is 30 characters long, padded with dashes: from column 17
// it fills columns 17 to 46, and all ten figures start at column 47. A reworded caption needs its
// dashes adjusted to keep that edge. The last number is the caption's row, 10 to 19, below the
// sketch that ends on row 8 and above the frame's bottom at 22.
constexpr std::array kPlan = {
    ScreenFigure{"full_length", " The Full Length is --------->", {{{0, 0, {Piece::hundredths_whole_feet, Style::bare, " ft "}, {Piece::hundredths_whole_inches, Style::bare, " in"}}}}, {}, 17, 10},
    ScreenFigure{"reduced_length", " The Reduced Length is ------>", {{{0, 0, {Piece::hundredths_whole_feet, Style::bare, " ft "}, {Piece::hundredths_whole_inches, Style::bare, " in"}}}}, {}, 17, 11},
    ScreenFigure{"load_inductance", " The Load Inductance is ----->", {{{0, 0, {Piece::hundredths_whole, Style::bare, " Microhenrys"}}}}, {}, 17, 12},
    ScreenFigure{"coil_diameter", " The Coil Diameter is ------->", {{{0, 0, {Piece::value, Style::bare, " Inches"}}}}, {}, 17, 13},
    ScreenFigure{"coil_pitch", " The Coil Pitch is ---------->", {{{0, 0, {Piece::value, Style::bare, " Turns Per Inch"}}}}, {}, 17, 14},
    ScreenFigure{"coil_length", " The Coil Length is --------->", {{{0, 0, {Piece::hundredths, Style::bare, " Inches"}}}}, {}, 17, 15},
    ScreenFigure{"coil_form_length", " The Coil Form Length is ---->", {{{0, 0, {Piece::hundredths, Style::bare, " Inches"}}}}, {}, 17, 16},
    ScreenFigure{"turns_used", " The Number of Turns Used is->", {{{0, 0, {Piece::value, Style::bare, " turns"}}}}, {}, 17, 17},
    ScreenFigure{"legs_a", " Antenna Legs -A- are ------->", {{{0, 0, {Piece::hundredths_whole_feet, Style::bare, " ft "}, {Piece::hundredths_whole_inches, Style::bare, " inches each"}}}}, {}, 17, 18},
    ScreenFigure{"legs_b", " Antenna legs -B- are ------->", {{{0, 0, {Piece::hundredths_whole_feet, Style::bare, " ft "}, {Piece::hundredths_whole_inches, Style::bare, " inches each"}}}}, {}, 17, 19},
};

}  // namespace

// Kept apart from the plan rows because show_plans draws the sketch between the two tables. The
// caption's 31 characters run from column 20 to 50 on row 3, so the frequency starts at column 51.
constinit const std::span<const ScreenFigure> kPlansHeadingFigures = kHeading;
// draw_plan_figures walks these rows in order and looks for a figure with the same id. A row whose
// id matches nothing shows a bare caption, and a figure without a row here is not drawn, so the
// ids must agree with those that plan_figures returns.
constinit const std::span<const ScreenFigure> kPlanScreenFigures = kPlan;
