// The filter capacitor result screen's figure lines.
#include "tools/power/filter_caps_results.h"

using Figures = FilterCapsFigures;

// Ties each caption and its screen place to a function that formats one field of the figures with
// its unit. The captions are padded to 36 characters from column 15, so whatever follows them
// lines up at column 51; keep that length when rewording.
const std::array<ResultLine<FilterCapsFigures>, 5> kFilterCapsResults = {{
    {6, 15, "Transformer output voltage is ----> ",
     [](const Figures& figures) { return figure_text(figures.output_volts, " volts"); }},
    {8, 15, "The amperage to be drawn is   ----> ",
     [](const Figures& figures) { return figure_text(figures.amperes, " amps"); }},
    {10, 15, "The  Rl for this supply will be --> ",
     [](const Figures& figures) { return figure_text(figures.load_resistance, " ohms"); }},
    {12, 15, "The low value for this cap is ----> ",
     [](const Figures& figures) { return figure_text(figures.low_value, " mfd"); }},
    {14, 15, "The high value for this cap is ---> ",
     [](const Figures& figures) { return figure_text(figures.high_value, " mfd"); }},
}};
