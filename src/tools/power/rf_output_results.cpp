// The RF output results' figure lines.
#include "tools/power/rf_output_results.h"

#include <string>

using Figures = RfOutputFigures;

// The command-line answer appends these lines in array order, so reordering them reorders the
// report too. The RMS line reads rms_shown, the value already floored to whole watts, while
// dc_input arrives unfloored.
const std::array<ResultLine<RfOutputFigures>, 3> kRfOutputResults = {{
    {12, 20, "THESE FIGURES ARE FOR CLASS ",
     [](const Figures& figures) {
         return std::string(figures.amplifier->class_text) + " OPERATION";
     }},
    {14, 15, "YOUR DC-INPUT WILL BE        -------> ",
     [](const Figures& figures) { return figure_text(figures.dc_input, " WATTS"); }},
    {16, 15, "YOUR EXPECTED 'RMS' RF-OUTPUT ------> ",
     [](const Figures& figures) { return figure_text(figures.rms_shown, " WATTS"); }},
}};

// Kept out of the array because only a class with has_pep may show it; for the others pep is set
// to 0.
const ResultLine<RfOutputFigures> kPepResult = {
    18, 15, "YOUR EXPECTED 'PEP' RF-OUTPUT ------> ",
    [](const Figures& figures) { return figure_text(figures.pep, " WATTS"); }};
