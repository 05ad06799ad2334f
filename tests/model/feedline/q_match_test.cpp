// The quarter-wave matching section's model: the command's answers, the
// value and unit of its figure and inputs, and the arguments it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/figure_values.h"
#include "model/feedline/q_match.h"
#include "support/line_command_support.h"

namespace {

constexpr const char* kSection = "MATCHING SECTION IMPEDANCE IN OHMS";

TEST(QMatchAnswer, Lines) {
    const struct {
        std::vector<std::string_view> arguments;
        const char* title;
        const char* section;
    } cases[] = {
        {{"37.5", "75"}, "Quarter-wave matching section: antenna 37.5 ohms, line 75 ohms", "  53.0 OHMS"},
        // The largest inputs still fit the template.
        {{"2000", "999"}, "Quarter-wave matching section: antenna 2000 ohms, line 999 ohms", "1413.5 OHMS"},
        {{"1", "1"}, "Quarter-wave matching section: antenna 1 ohms, line 1 ohms", "   1.0 OHMS"},
        // The product is held as a float before its root is taken.
        {{"24.7", "936"}, "Quarter-wave matching section: antenna 24.7 ohms, line 936 ohms", " 152.1 OHMS"},
    };
    for (const auto& c : cases) {
        const FigureReport report = answer_of(kQMatchEntry, c.arguments);
        EXPECT_EQ(report.title, c.title);
        EXPECT_EQ(figure_lines(report), (std::vector<FigureLine>{{kSection, c.section}})) << c.title;
    }
}

TEST(QMatchAnswer, ValuesAndUnits) {
    // The stored impedance, not the 53.0 the template shows.
    const FigureReport report = answer_of(kQMatchEntry, {"37.5", "75"});
    const FigureValue figures[] = {{kSection, 53.0330086f, Unit::ohms}};
    expect_figure_values(report, figures);
    const InputValue inputs[] = {{"antenna impedance", 37.5f, Unit::ohms}, {"line impedance", 75, Unit::ohms}};
    expect_inputs(report, inputs);
}

TEST(QMatchAnswer, Refusals) {
    const struct {
        std::vector<std::string_view> arguments;
        const char* message;
    } cases[] = {
        {{"2001", "75"}, "antenna impedance: \"2001\" is out of range (1 to 2000 ohms)"},
        {{"0", "75"}, "antenna impedance: \"0\" is out of range (1 to 2000 ohms)"},
        {{"-37.5", "75"}, "antenna impedance: \"-37.5\" is out of range (1 to 2000 ohms)"},
        {{"37.5", "1000"}, "line impedance: \"1000\" is out of range (1 to 999 ohms)"},
        {{"37.5", "7/5"}, "line impedance: \"7/5\" is not a number (1 to 999 ohms)"},
        {{"ohms", "75"}, "antenna impedance: \"ohms\" is not a number (1 to 2000 ohms)"},
        {{"37.5"}, "wrong count"},
        {{"37.5", "75", "50"}, "wrong count"},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal_of(kQMatchEntry, c.arguments), c.message);
}

}  // namespace
