// Half-wave dipole designer: a help page with its own frequency field (1 to
// 2000 MHz), then the dipole sketch with the leg and total lengths, and the
// again-question.
#include "designers/wire/half_wave_dipole.h"

#include <array>
#include <string_view>

#include "designers/wire/dipole_sketch.h"
#include "model/wire/half_wave_dipole.h"
#include "widgets/design_again.h"
#include "widgets/marked_field.h"
#include "widgets/screen_table.h"
#include "widgets/text_page.h"

namespace {

// The page's lines from row 5, row 11 left empty.
constexpr std::array<std::string_view, 10> kPageLines = {
    "This antenna can be utilized in many forms, it need not be constructed ",
    "of wire alone: tubing serves as well, and the dipole can be the driven",
    "element of many other antenna types. It performs about the same whether",
    "it is mounted horizontal, vertical or diagonal.",
    "The classic impedance of the half wave dipole is about 70 ohms. Having",
    "zero gain, it serves as the reference antenna that others are rated by.",
    "",
    "Any frequency from 1 MHz to 2000 MHz may be entered below, and a",
    "dipole will be designed for it: the length of each leg and the total",
    "length, in feet and inches.",
};

// The page is drawn in the colours the menu left, its title further left
// and its lines one column further right than the usual page's.
constexpr TextPageLayout kPageLayout{.title_column = 28, .column = 5, .light_grey = false};

constexpr ScreenItem kFrequencyPrompt[] = {
    Frame{8, 72, 16, 20},
    PlacedText{18, 20, "ENTER FREQUENCY IN MHZ. ->  "},
};

constexpr MarkedField kFrequencyField{.row = 18,
                                      .first_column = 50,
                                      .last_column = 58,
                                      .max_length = 8,
                                      .error_text = "< NUMBERS ONLY >",
                                      .error_at = {23, 33}};

// Reads the frequency until it lies in the dipole's range. The markers are
// drawn once: a value out of range is read again from the field's start with
// no message, and what was typed before stays visible until typed over.
float read_dipole_frequency() {
    draw_screen(kFrequencyPrompt);
    draw_field_markers(kFrequencyField);
    for (;;) {
        const float frequency = read_field_value(kFrequencyField);
        if (kDipoleFrequency.range.contains(frequency)) return frequency;
    }
}

}  // namespace

// The dipole reads its frequency through its own field, whose range reaches
// beyond the shared frequency prompt's, and keeps it to itself: the caller's
// design_frequency is neither read nor written.
void design_half_wave_dipole(ProgramVariables& /*variables*/) {
    ShownDesign design;
    do {
        show_text_page("- HALF WAVE DIPOLE ANTENNA -", kPageLines, kPageLayout);
        const float frequency = read_dipole_frequency();

        draw_dipole_diagram(28, "-=- HALF WAVE DIPOLE -=-");
        const PanelLengths lengths = half_wave_dipole_lengths(frequency);
        show_length_panel(lengths.total_feet, lengths.leg_feet, frequency);
        design = {EntryId::half_wave_dipole, {argument_text(frequency)}};
    } while (ask_design_again(" USE IT AGAIN  Y  OR  N ", 22, 29, design));
}
