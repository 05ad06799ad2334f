// Figure labels taken from the captions of the result screens, and figures
// shown in two parts joined into one text.
#include <gtest/gtest.h>

#include "tools/feedline/result_text.h"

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
        {" -> ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(figure_label(c.caption), c.label) << c.caption;
}

TEST(JoinedParts, KeepsEachPartAsShownWithOneBlankBetween) {
    EXPECT_EQ(joined_parts(" 11 ft.", " 5.2 in."), " 11 ft.  5.2 in.");
    EXPECT_EQ(joined_parts(".032 -", " 14 - GAUGE WIRE"), ".032 -  14 - GAUGE WIRE");
}

}  // namespace
