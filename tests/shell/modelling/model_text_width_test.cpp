// Modelled figures too wide for their fixed form: written whole in exponent
// form, never cut to a buffer's width.
#include <gtest/gtest.h>

#include <string>

#include "shell/modelling/model_text.h"

namespace {

std::string written(const ModelFigures& figures) {
    TextOut out;
    write_model_text(figures, OutputUnits::imperial, false, out);
    return out.str();
}

TEST(ModelTextWidth, AFigureTooWideForItsFormIsWrittenInExponentForm) {
    ModelFigures figures;
    figures.frequency_mhz = 14.2;
    figures.resistance_ohm = 1e308;
    figures.reactance_ohm = -2.5e200;
    figures.swr = 1e300;
    const std::string text = written(figures);
    EXPECT_NE(text.find("Impedance at 14.2000 MHz: 1e+308 - j2.5e+200 ohms\n"), std::string::npos) << text;
    EXPECT_NE(text.find("SWR at 14.2000 MHz on 50 ohms: 1e+300\n"), std::string::npos) << text;

    // Wide but within its form: every digit as before.
    figures.resistance_ohm = 1e50;
    figures.reactance_ohm = 0;
    figures.swr = 2;
    EXPECT_NE(written(figures).find("Impedance at 14.2000 MHz: 100000000000000007629769841091887003294964970946560.0"
                                    " + j0.0 ohms\n"),
              std::string::npos);
}

}  // namespace
