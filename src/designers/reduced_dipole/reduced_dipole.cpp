// The reduced-size dipole's screens: the introduction page and its
// question, then for each design the frequency, the size list, the coil
// diameter and pitch lists, and the plans screen with its sketch.
#include "designers/reduced_dipole/reduced_dipole.h"

#include <span>
#include <string>

#include <vector>

#include "console/console.h"
#include "model/number_text.h"
#include "designers/reduced_dipole/plan_figure_table.h"
#include "model/reduced_dipole/plan_figures.h"
#include "model/units.h"
#include "widgets/design_again.h"
#include "widgets/field_editor.h"
#include "widgets/placement.h"
#include "widgets/screen_table.h"
#include "widgets/text_page.h"
#include "widgets/yes_no.h"

namespace {

// The page keeps the colours in force: the designer never sets one.
void show_introduction() {
    show_text_page("THIS PROGRAM WILL REDUCE THE SIZE OF A DIPOLE",
                   {"If your cramped for space or just want to try out a band then",
                    "this program is for you. Shortening a dipole by no more than 30%",
                    "makes little difference in signal, but beyond that the loss",
                    "becomes very noticeable. The coils are wound with 12 gauge",
                    "insulated wire. PVC water pipe makes a good coil form, and other",
                    "materials will serve as well.",
                    "The method of design used here was adapted from an earlier",
                    "program written for the same purpose.",
                    "The plans can also be used to build a rotatable dipole. Make the",
                    "legs of tubing instead of wire, and wind the coils on PVC pipe",
                    "that fits over or into the tubing. Fix the coil forms to the",
                    "tubing with sheet metal screws.",
                    "Mount the elements on an insulated support, with a nylon support",
                    "holding up the element ends.",
                    "Feed one element from the coax shield and the other from the",
                    "center conductor.",
                    "No center coil is needed."},
                   TextPageLayout{.title_row = 3,
                                  .title_column = 18,
                                  .first_row = 5,
                                  .column = 10,
                                  .frame_bottom = 23,
                                  .light_grey = false});
}

constexpr ScreenItem kFrequencyFrame[] = {Frame{2, 78, 2, 22}};

// Written again on every refusal; its last blank covers the field's first
// column.
constexpr ScreenItem kFrequencyPrompt[] = {
    PlacedText{4, 10, "            Enter the Dipole Frequency (MHz)  ", Ending::none},
};

constexpr ScreenItem kSizeListFrame[] = {
    Frame{3, 37, 8, 19},
    PlacedText{9, 6, " Select % of full size."},
};

constexpr ScreenItem kSizePrompt[] = {
    PlacedText{17, 5, "Enter your selection 1 to 7 ->", Ending::none},
};

constexpr ScreenItem kDiameterList[] = {
    Frame{39, 76, 6, 13},
    PlacedText{7, 42, " Select coil diameter in inches"},
    PlacedText{8, 42, " 1.)   1 1/2 inch coil dia."},
    PlacedText{9, 42, " 2.)   2     inch coil dia."},
    PlacedText{10, 42, " 3.)   2 1/2 inch coil dia."},
    PlacedText{11, 42, " 4.)   3     inch coil dia."},
    PlacedText{12, 42, "Enter your selection 1 to 4 ->", Ending::none},
};

// The heading is followed by an empty line of its own (a line break on the
// row below, which the list then writes over).
constexpr ScreenItem kPitchList[] = {
    Frame{39, 76, 14, 21},
    PlacedText{15, 41, "Select turns per inch"},
    PlacedText{16, 1, ""},
    PlacedText{16, 41, " 1.)   4  tps"},
    PlacedText{17, 41, " 2.)   6  tps"},
    PlacedText{18, 41, " 3.)   8  tps"},
    PlacedText{19, 41, " 4.)   10 tps"},
    PlacedText{20, 41, " Enter your selection 1 to 4 ->", Ending::none},
};

constexpr ScreenItem kPlansFrame[] = {Frame{2, 78, 2, 22}};

// The wire from end to end: legs A and B of each half, a coil between
// them, and the feed gap in the middle.
constexpr ScreenItem kPlansSketch[] = {
    PlacedText{5, 7, "       leg -A-     coil  leg -B-    leg -B-  coil     leg -A-", Ending::none},
    PlacedText{6, 7, "oo", Ending::none},
    PlacedText{6, 72, "oo", Ending::none},
    GlyphRun{6, 9, 25, Glyph::line_horizontal},
    PlacedText{6, 26, "////", Ending::none},
    GlyphRun{6, 30, 39, Glyph::line_horizontal},
    PlacedGlyph{6, 40, Glyph::line_top_right},
    PlacedGlyph{6, 41, Glyph::line_top_left},
    GlyphRun{6, 42, 51, Glyph::line_horizontal},
    PlacedText{6, 52, "////", Ending::none},
    GlyphRun{6, 56, 71, Glyph::line_horizontal},
    PlacedGlyph{7, 40, Glyph::up_arrow},
    PlacedGlyph{7, 41, Glyph::up_arrow},
    PlacedText{8, 36, "FEED POINT", Ending::none},
};

// Reads the frequency until it is in the design range (0.5 to 30 MHz).
float read_frequency() {
    for (;;) {
        draw_screen(kFrequencyPrompt);
        const std::string typed = edit_field({.row = 4, .column = 55, .max_length = 4});
        const float frequency = store(parse_number(typed));
        if (typed == "0" || typed.empty()) continue;
        if (!kReducedDipoleFrequency.range.contains(frequency)) continue;
        return frequency;
    }
}

// A one-key selection from "1" to the highest digit. An empty answer or a
// blank selects nothing, so the same field is read again; the digit's
// position in the list (0 for "1") is returned.
std::size_t read_selection(int row, int column, char highest_digit) {
    for (;;) {
        const std::string typed = edit_field({.row = row,
                                              .column = column,
                                              .max_length = 1,
                                              .low_code = '1',
                                              .high_code = highest_digit});
        if (typed.empty() || typed == " ") continue;
        return static_cast<std::size_t>(typed[0] - '1');
    }
}

// A label, then its figure's text, at a place.
void write_figure(int row, int column, std::string_view label, std::string_view figure,
                  Ending ending) {
    write_text_at(row, column, label);
    if (ending == Ending::line_break) {
        write_line(figure);
    } else {
        write_text(figure);
    }
}

// The full length and the seven reduced lengths, then the size asked for.
std::size_t read_size(const SizeList& list) {
    write_figure(5, 6, "                   Full size dipole --> ",
                 number_text(round_hundredths(list.full_feet)) + " ft.", Ending::none);
    draw_screen(kSizeListFrame);
    for (std::size_t i = 0; i < kSizeChoices.size(); ++i) {
        write_figure(10 + static_cast<int>(i), 6, kSizeChoices[i].line,
                     number_text(round_hundredths(list.reduced_feet[i])) + "  ft.",
                     Ending::line_break);
    }
    draw_screen(kSizePrompt);
    return read_selection(17, 35, '7');
}

// Each caption of the screen's table, then its figure after it.
void draw_plan_figures(std::span<const PlanFigure> list, std::span<const ScreenFigure> table,
                       const ReducedDipolePlan& plan) {
    const std::vector<Figure> figures = plan_figures(list, plan);
    for (const ScreenFigure& row : table) {
        write_text_at(row.caption_row, row.caption_column, row.caption);
        for (const Figure& figure : figures) {
            if (figure.id == row.id) draw_table_figures(table, {&figure, 1});
        }
    }
}

void show_plans(const ReducedDipolePlan& plan) {
    draw_screen(kPlansFrame);
    draw_plan_figures(kPlansHeading, kPlansHeadingFigures, plan);
    draw_screen(kPlansSketch);
    draw_plan_figures(kPlanFigures, kPlanScreenFigures, plan);
}

// One design, from the frequency screen to the plans screen; the design as
// the command line names it.
ShownDesign design_once() {
    clear_screen();
    draw_screen(kFrequencyFrame);
    const float frequency = read_frequency();
    const std::size_t size_index = read_size(size_list(frequency));
    draw_screen(kDiameterList);
    const float coil_diameter = kCoilDiameters.at(read_selection(12, 74, '4'));
    draw_screen(kPitchList);
    const float turns_per_inch = kTurnsPerInch.at(read_selection(20, 74, '4'));
    clear_screen();
    show_plans(plan_reduced_dipole(frequency, size_index, coil_diameter, turns_per_inch));
    return {EntryId::reduced_dipole,
            {argument_text(frequency), std::to_string(kSizeChoices.at(size_index).percent),
             argument_text(coil_diameter), argument_text(turns_per_inch)}};
}

}  // namespace

void design_reduced_dipole(ProgramVariables&) {
    show_introduction();
    if (!ask_yes_no(" WANT TO USE THE PROGRAM  Y  OR  N ", 23, 24)) return;
    ShownDesign design;
    do {
        design = design_once();
    } while (ask_design_again(" DESIGN ANOTHER ANTENNA  Y or N ", 22, 24, design));
}
