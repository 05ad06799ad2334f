// The plans screen's figures as numbers: each figure's value is the plan's
// stored number its text is made from, before the text rounds it, in the
// figure's unit; each follows its caption at the cursor.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "designers/reduced_dipole/plan_figure_table.h"
#include "model/reduced_dipole/plan_figures.h"
#include "shell/shown_figures.h"

namespace {

struct FigureValue {
    std::string_view label;
    float ReducedDipolePlan::*value;
    Unit unit;
};

const FigureValue kExpected[] = {
    {"Reduced Size Dipole Plans for", &ReducedDipolePlan::frequency_mhz, Unit::mhz},
    {"The Full Length is", &ReducedDipolePlan::full_feet, Unit::feet_inches},
    {"The Reduced Length is", &ReducedDipolePlan::reduced_feet, Unit::feet_inches},
    {"The Load Inductance is", &ReducedDipolePlan::load_inductance, Unit::microhenries},
    {"The Coil Diameter is", &ReducedDipolePlan::coil_diameter_inches, Unit::inches},
    {"The Coil Pitch is", &ReducedDipolePlan::turns_per_inch, Unit::turns_per_inch},
    {"The Coil Length is", &ReducedDipolePlan::coil_length_inches, Unit::inches},
    {"The Coil Form Length is", &ReducedDipolePlan::coil_form_length_inches, Unit::inches},
    {"The Number of Turns Used is", &ReducedDipolePlan::turns_used, Unit::turns},
    {"Antenna Legs -A- are", &ReducedDipolePlan::leg_a_feet, Unit::feet_inches},
    {"Antenna legs -B- are", &ReducedDipolePlan::leg_b_feet, Unit::feet_inches},
};

// The heading's and the lines' figures, labelled and written through the
// screen's tables as the command line shows them.
std::vector<Figure> all_figures(const ReducedDipolePlan& plan) {
    FigureReport report;
    report.figures = plan_figures(kPlansHeading, plan);
    for (Figure& figure : plan_figures(kPlanFigures, plan)) report.figures.push_back(std::move(figure));
    show_figures(kReducedDipoleEntry, report);
    return report.figures;
}

// The row of the screen's tables that shows a figure.
const ScreenFigure* row_of(const Figure& figure) {
    if (const ScreenFigure* row = find_screen_figure(kPlansHeadingFigures, figure.id)) return row;
    return find_screen_figure(kPlanScreenFigures, figure.id);
}

TEST(PlanFigures, ValuesAreThePlansStoredNumbers) {
    const ReducedDipolePlan plans[] = {plan_reduced_dipole(14.2f, 2, 1.5f, 4), plan_reduced_dipole(7.15f, 4, 2.5f, 6),
                                       plan_reduced_dipole(0.5f, 0, 1.5f, 4)};
    for (const ReducedDipolePlan& plan : plans) {
        const std::vector<Figure> figures = all_figures(plan);
        ASSERT_EQ(figures.size(), std::size(kExpected));
        for (std::size_t index = 0; index < figures.size(); ++index) {
            const Figure& figure = figures[index];
            SCOPED_TRACE(testing::Message() << plan.frequency_mhz << " MHz, " << kExpected[index].label);
            EXPECT_EQ(figure.label, kExpected[index].label);
            EXPECT_EQ(figure.value, plan.*kExpected[index].value);
            EXPECT_EQ(figure.unit, kExpected[index].unit);
            // The caption is the screen's; the figure's one text follows it.
            const ScreenFigure* row = row_of(figure);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->spots[0].row, 0);
            EXPECT_EQ(row->spots[1].first.piece, Piece::none);
        }
    }
}

// 14.2 MHz at 70 % on the first table row: the texts round, the values do
// not (4.49 microhenrys show as 4, 32.96 ft as 32 ft 11 in).
TEST(PlanFigures, TextsRoundButValuesDoNot) {
    const std::vector<Figure> figures = all_figures(plan_reduced_dipole(14.2f, 2, 1.5f, 4));
    ASSERT_EQ(figures.size(), std::size(kExpected));
    EXPECT_EQ(figures[1].text(), " 32  ft  11  in");
    EXPECT_FLOAT_EQ(*figures[1].value, 32.957748f);
    EXPECT_EQ(figures[3].text(), " 4  Microhenrys");
    EXPECT_FLOAT_EQ(*figures[3].value, 4.4855118f);
    // The turns are used to two decimals: the value is that stored number.
    EXPECT_EQ(figures[8].text(), " 23  turns");
    EXPECT_EQ(*figures[8].value, 23.0f);
    EXPECT_EQ(row_of(figures[0])->spots[0].ending, Ending::none);
    EXPECT_EQ(row_of(figures[1])->spots[0].ending, Ending::line_break);
}

}  // namespace
