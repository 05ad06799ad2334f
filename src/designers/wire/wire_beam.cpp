// HF wire beam designer: the help page, the frequency, and the result screen
// with the sketch of the beam between its spreaders and the leg, spacing and
// director lengths in whole feet and whole inches; and the line command
// answering with those figures.
#include "designers/wire/wire_beam.h"

#include <array>
#include <string>

#include "model/arithmetic.h"
#include "console/console.h"
#include "model/number_text.h"
#include "designers/wire/dipole_sketch.h"
#include "designers/wire/frequency_command.h"
#include "widgets/frequency_prompt.h"
#include "widgets/placement.h"
#include "widgets/screen_table.h"
#include "widgets/text_page.h"
#include "widgets/yes_no.h"

namespace {

// The beam is designed for 3 to 30 MHz, on the screen and on the command
// line.
constexpr float kLowestFrequency = 3;
constexpr float kHighestFrequency = 30;
constexpr Argument kFrequency = design_frequency_argument({kLowestFrequency, kHighestFrequency});
constexpr const Argument* kArguments[] = {&kFrequency};
constexpr ArgumentForm kForms[] = {{kArguments}};

constexpr std::array<std::string_view, 10> kPageLines = {
    "Beams do not have to be made from tubing.. This program designs on from",
    "wire: about 6 dB of gain and about 10 dB front to back, at a low cost.",
    "The spreaders (PVC, wood or bamboo) are mounted between two poles",
    "(towers, trees) as high as possible.  Use polypropylene for the bridle;",
    "hemp conducts when it is wet.  The direction of radiation can be turned",
    "180 degrees by flipping the beam over with a rope or some other means.",
    "To help loading, cut the coax feed line in multiples of electrical half",
    "wavelengths.  The radiation resistance is quite low and the SWR on the",
    "line is about 2 to 1 at resonance, so a transistor final needs a tuner.",
    "                     -=- Freq limits 3 to 30 mhz. -=-",
};

// The driven element's end insulators stand a column further in than the
// dipole's, and its left leg leaves column 37 blank before the centre
// insulator.
constexpr WireEnds kDrivenElement{6, 74, 36};

constexpr ScreenItem kOuterFrame[] = {
    ColourChange{Colour::light_grey, Colour::black},
    Frame{2, 78, 2, 22},
};

// Arrows up onto the driven element's insulators, with their labels.
constexpr ScreenItem kDrivenElementLabels[] = {
    PlacedGlyph{12, 6, Glyph::up_arrow},  PlacedText{13, 5, "ins"},
    PlacedGlyph{12, 40, Glyph::up_arrow}, PlacedText{13, 36, "feed point"},
    PlacedGlyph{12, 74, Glyph::up_arrow}, PlacedText{13, 73, "ins"},
};

constexpr ScreenItem kDirectorAndSpreaders[] = {
    // Director.
    PlacedText{4, 9, "O"},
    GlyphRun{4, 10, 69, Glyph::line_horizontal},
    PlacedText{4, 70, "O"},
    PlacedGlyph{5, 40, Glyph::up_arrow},
    PlacedText{6, 36, "director"},
    // Left spreader and the ropes to it.
    GlyphColumn{4, 4, 10, Glyph::right_half_block},
    GlyphRun{4, 5, 8, Glyph::line_horizontal},
    PlacedGlyph{10, 5, Glyph::line_horizontal},
    PlacedGlyph{5, 9, Glyph::up_arrow},
    PlacedText{6, 8, "ins."},
    PlacedGlyph{8, 6, Glyph::left_arrow},
    PlacedText{8, 7, "spreader"},
    PlacedGlyph{5, 70, Glyph::up_arrow},
    PlacedText{6, 69, "ins."},
    // Right spreader and the ropes to it.
    GlyphColumn{76, 4, 10, Glyph::right_half_block},
    PlacedGlyph{10, 75, Glyph::line_horizontal},
    GlyphRun{4, 71, 75, Glyph::line_horizontal},
};

// The figures' frame and labels; each figure follows its label.
constexpr ScreenItem kFigureLabels[] = {
    Frame{5, 75, 14, 21},
    PlacedText{15, 26, "DESIGN FREQUENCY IS ", Ending::none},
    PlacedText{17, 10, "THE LENGTH OF LEG-A IS ------------------> ", Ending::none},
    PlacedText{18, 10, "THE LENGTH OF LEG-B IS ------------------> ", Ending::none},
    PlacedText{19, 10, "THE SPACEING BETWEEN ELEMENTS IS --------> ", Ending::none},
    PlacedText{20, 10, "THE LENGTH OF THE DIRECTOR IS -----------> ", Ending::none},
};

// Whole feet and whole inches in bare form, the feet word between them.
std::string beam_length_text(const FeetInches& length, std::string_view feet_word) {
    return number_text(length.feet) + std::string(feet_word) + number_text(length.inches) + " in.";
}

// enter_frequency takes 1 to 1200 MHz and leaves each typed value in
// design_frequency; the beam is designed for 3 to 30 MHz only.
float read_beam_frequency(float& design_frequency) {
    do {
        enter_frequency(design_frequency, 5, '.', '9');
    } while (design_frequency < kLowestFrequency || design_frequency > kHighestFrequency);
    return design_frequency;
}

FigureReport answer_wire_beam(std::span<const std::string_view> arguments) {
    const float frequency = frequency_argument(arguments, kLowestFrequency, kHighestFrequency);
    return figure_report(frequency_title("HF wire beam", arguments[0]),
                         wire_beam_rows(wire_beam_figures(frequency)));
}

}  // namespace

WireBeamFigures wire_beam_figures(float frequency_mhz) {
    const float driven_feet = store(checked_divide(468.0f, frequency_mhz));
    const float leg_feet = store(checked_divide(driven_feet, 2.0f));
    const float spacing_feet = store(checked_divide(117.0f, frequency_mhz));
    // The director is 5 % shorter than the whole driven element; the 5 % is
    // worked out and stored on its own before it is taken off.
    const float director_cut_feet = store(checked(static_cast<Real>(driven_feet) * 0.05f));
    const float director_feet = store(checked(static_cast<Real>(driven_feet) - director_cut_feet));
    return {frequency_mhz,
            driven_feet,
            leg_feet,
            spacing_feet,
            director_feet,
            split_feet_whole_inches(leg_feet),
            split_feet_whole_inches(spacing_feet),
            split_feet_whole_inches(director_feet)};
}

std::vector<FigureRow> wire_beam_rows(const WireBeamFigures& figures) {
    return {
        {"DESIGN FREQUENCY IS", {{15, 46, number_text(figures.frequency_mhz) + " MHZ."}}},
        {"THE LENGTH OF LEG-A IS", {{17, 53, beam_length_text(figures.leg, " ft. ")}}},
        {"THE LENGTH OF LEG-B IS", {{18, 53, beam_length_text(figures.leg, " ft. ")}}},
        {"THE SPACEING BETWEEN ELEMENTS IS",
         {{19, 53, beam_length_text(figures.spacing, " ft. ")}}},
        // One blank fewer after the director's feet.
        {"THE LENGTH OF THE DIRECTOR IS", {{20, 53, beam_length_text(figures.director, " ft.")}}},
    };
}

constinit const Entry kWireBeamEntry{EntryId::wire_beam,
                                     {MenuName::wire, '5', "HF WIRE BEAM"},
                                     "wire-beam",
                                     "two-element HF wire beam: legs, spacing and director",
                                     kForms,
                                     answer_wire_beam};

void design_wire_beam(ProgramVariables& variables) {
    do {
        show_text_page("-=- HF WIRE BEAM -=-", kPageLines);
        show_wire_beam(read_beam_frequency(variables.design_frequency), "     -=- HF WIRE BEAM -=-");
    } while (ask_yes_no(" USE IT AGAIN  Y or N ", 22, 29));
}

void show_wire_beam(float frequency_mhz, std::string_view title) {
    clear_screen();
    const WireBeamFigures figures = wire_beam_figures(frequency_mhz);
    draw_screen(kOuterFrame);
    write_line_at(3, 26, title);
    draw_centre_fed_wire(kDrivenElement);
    draw_screen(kDrivenElementLabels);
    draw_leg_measures(kDrivenElement);
    draw_screen(kDirectorAndSpreaders);
    draw_screen(kFigureLabels);
    draw_figure_rows(wire_beam_rows(figures));
}
