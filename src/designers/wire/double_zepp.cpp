// Double zepp and extended double zepp designers: one shape (help page,
// frequency prompt for 1.8 to 30 MHz, dipole sketch and length panel,
// again-question) with two sets of texts and two ways of forming the legs.
#include "designers/wire/double_zepp.h"

#include <array>
#include <string_view>

#include "designers/wire/dipole_sketch.h"
#include "model/wire/double_zepp.h"
#include "widgets/design_again.h"
#include "widgets/frequency_prompt.h"
#include "widgets/text_page.h"

namespace {

// What differs between the two designers is held here and passed to run_zepp_designer, so a change
// to the flow reaches both and a change to one antenna stays in its own constant.
struct ZeppDesign {
    std::string_view page_title;
    // The size is fixed at ten, so shorter texts end in empty strings: the double zepp fills nine
    // lines and the extended one eight.
    std::array<std::string_view, 10> page_lines;
    std::string_view result_title;
    // Called only with a frequency that has passed the range check; the leg it returns is shown
    // for both A and B.
    PanelLengths (*lengths)(float frequency_mhz);
    EntryId entry;
};

constexpr ZeppDesign kDoubleZepp{
    "- DOUBLE ZEPP -",
    {"   Double Zepp, also known as    TWO HALF WAVES IN PHASE     or ",
     "   (incorrectly) a center fed Zepp. It is a form of collinear antenna,",
     "   since each half wave wire acts as an element and both lie in line.",
     "   It is also a full wave dipole, with about 1.6 dB gain over a half",
     "   wave dipole. As with the Zepp, feeders cut to an odd multiple of a",
     "   quarter wavelength give the best match, but a good balanced tuner",
     "   should be used to tune out any impedance at the input terminals",
     "   of the feed line. The antenna is fed with ladder line and it is a",
     "   balanced antenna.",
     ""},
    "-=- DOUBLE ZEP ANTENNA -=-",
    double_zepp_lengths,
    EntryId::double_zepp,
};

constexpr ZeppDesign kExtendedDoubleZepp{
    "DOUBLE EXTENDED ZEPP",
    {"   A double Zepp becomes a extended double Zepp when you make its wires",
     "   0.64 wavelength long instead of the 0.5 wavelength of the double",
     "   Zepp. Its gain then rises to about 3 dB over a dipole. The overall",
     "   length of the antenna is 1.28 wavelengths, and its pattern is",
     "   bidirectional, broadside to the wire. Fed with open wire line and a",
     "   balanced tuner it makes a fine multiband antenna. At the frequency",
     "   it is cut for, it shows a figure-8 pattern. This design has been",
     "   known for many years.",
     "",
     ""},
    "DOUBLE EXTENDED ZEPP",
    extended_double_zepp_lengths,
    EntryId::extended_double_zepp,
};

// Each typed frequency is left in design_frequency, also one refused here
// for lying outside 1.8 to 30 MHz.
void run_zepp_designer(float& design_frequency, const ZeppDesign& design) {
    // Declared outside the loop because the again-question in the loop condition reads it, where
    // names from the body are out of scope.
    ShownDesign shown;
    do {
        show_text_page(design.page_title, design.page_lines);
        do {
            // The prompt's own limits are wider than this designer's: 50 MHz, for instance, gets
            // through it, fails the check below and is asked for again.
            enter_frequency(design_frequency, 5, '.', '9');
        } while (!kZeppFrequency.range.contains(design_frequency));

        // The sketch has to come before the panel, since draw_dipole_diagram clears the screen and
        // the panel is then added beneath it.
        const PanelLengths lengths = design.lengths(design_frequency);
        draw_dipole_diagram(28, design.result_title);
        show_length_panel(lengths.total_feet, lengths.leg_feet, design_frequency);
        shown = {design.entry, {argument_text(design_frequency)}};
    } while (ask_design_again(" USE IT AGAIN  Y or N ", 22, 29, shown));
}

}  // namespace

// The frequency is passed by reference, so the last one typed stays in variables after the
// designer returns.
void design_double_zepp(ProgramVariables& variables) {
    run_zepp_designer(variables.design_frequency, kDoubleZepp);
}

void design_extended_double_zepp(ProgramVariables& variables) {
    run_zepp_designer(variables.design_frequency, kExtendedDoubleZepp);
}
