// Report labels taken from the labels the result screens write.
#include <gtest/gtest.h>

#include "model/entry.h"

namespace {

TEST(FigureLabel, DropsArrowsDashesAndBlanksAroundTheWords) {
    const struct {
        const char* caption;
        const char* label;
    } cases[] = {
        {"TOTAL LINE LOSS   ->", "TOTAL LINE LOSS"},
        {"TRANSMITTER OUTPUT->", "TRANSMITTER OUTPUT"},
        {"-- ERP -------->", "ERP"},
        {"LOSS PER 100 FT.  ->", "LOSS PER 100 FT."},
        {"1/4 WAVE TRANSFORMER   ->  ", "1/4 WAVE TRANSFORMER"},
        {"MATCHING SECTION IMPEDANCE IN OHMS ->  ", "MATCHING SECTION IMPEDANCE IN OHMS"},
        {"THE IMPEDANCE FOR THIS COAX IS       ->", "THE IMPEDANCE FOR THIS COAX IS"},
        {" The Full Length is --------->", "The Full Length is"},
        {"REF =>", "REF"},
        {"D/1 =>", "D/1"},
        {"A-LEG ->  ", "A-LEG"},
        {" -> ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(figure_label(c.caption), c.label) << c.caption;
}

}  // namespace
