// The RF output model: the class table and the figures, the command's
// report for each class and a few amplifiers, the values and units of its
// figures and inputs, and the refused arguments with their messages.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/figure_values.h"
#include "model/power/rf_output.h"
#include "support/line_command_support.h"

namespace {

TEST(AmplifierClass, LooksUpTheTypedLetter) {
    const AmplifierClassRow* class_a = find_amplifier_class("A");
    ASSERT_NE(class_a, nullptr);
    EXPECT_EQ(class_a->efficiency, 0.4f);
    EXPECT_EQ(class_a->class_text, "AB1or2");
    EXPECT_TRUE(class_a->has_pep);

    const AmplifierClassRow* class_c = find_amplifier_class("C");
    ASSERT_NE(class_c, nullptr);
    EXPECT_EQ(class_c->efficiency, 0.75f);
    EXPECT_FALSE(class_c->has_pep);

    for (const char* typed : {"", " ", "a", "D", "AB"}) {
        EXPECT_EQ(find_amplifier_class(typed), nullptr) << '"' << typed << '"';
    }
}

struct RfFigureCase {
    float volts;
    float amperes;
    const char* letter;
    float rms_exact;
    float rms_shown;
    float dc_input;
    float pep;
};

TEST(RfOutputFigures, OutputsByClass) {
    const RfFigureCase cases[] = {
        {13.8f, 20, "A", 110.400002f, 110, 276, 156},
        {13.8f, 20, "B", 182.160004f, 182, 276, 257},
        // A nonlinear class has no peak envelope power (292 W otherwise).
        {13.8f, 20, "C", 207, 207, 276, 0},
        // Volts * amperes * efficiency is rounded once, to 21; the DC input
        // on its own is just below 52.5.
        {2.1f, 25, "A", 21, 21, 52.4999962f, 29},
        {0, 0, "B", 0, 0, 0, 0},
    };
    for (const RfFigureCase& c : cases) {
        const AmplifierClassRow* amplifier = find_amplifier_class(c.letter);
        ASSERT_NE(amplifier, nullptr);
        const RfOutputFigures figures = rf_output_figures(c.volts, c.amperes, *amplifier);
        EXPECT_EQ(figures.amplifier, amplifier);
        EXPECT_EQ(figures.rms_exact, c.rms_exact) << c.volts << " V " << c.letter;
        EXPECT_EQ(figures.rms_shown, c.rms_shown) << c.volts << " V " << c.letter;
        EXPECT_EQ(figures.dc_input, c.dc_input) << c.volts << " V " << c.letter;
        EXPECT_EQ(figures.pep, c.pep) << c.volts << " V " << c.letter;
    }
}

struct ReportCase {
    std::vector<std::string_view> arguments;
    const char* title;
    std::vector<FigureLine> lines;
};

TEST(RfOutputAnswer, ReportsTheResults) {
    const ReportCase cases[] = {
        {{"13.8", "20", "AB"},
         "RF output of an amplifier: 13.8 V, 20 A, class AB",
         {{"THESE FIGURES ARE FOR CLASS", "AB1or2 OPERATION"},
          {"YOUR DC-INPUT WILL BE", " 276  WATTS"},
          {"YOUR EXPECTED 'RMS' RF-OUTPUT", " 110  WATTS"},    // 110.4 floored
          {"YOUR EXPECTED 'PEP' RF-OUTPUT", " 156  WATTS"}}},  // 156.1 floored
        {{"13.8", "20", "B"},
         "RF output of an amplifier: 13.8 V, 20 A, class B",
         {{"THESE FIGURES ARE FOR CLASS", "B OPERATION"},
          {"YOUR DC-INPUT WILL BE", " 276  WATTS"},
          {"YOUR EXPECTED 'RMS' RF-OUTPUT", " 182  WATTS"},
          {"YOUR EXPECTED 'PEP' RF-OUTPUT", " 257  WATTS"}}},
        // A nonlinear class: no peak envelope power.
        {{"13.8", "20", "C"},
         "RF output of an amplifier: 13.8 V, 20 A, class C",
         {{"THESE FIGURES ARE FOR CLASS", "C OPERATION"},
          {"YOUR DC-INPUT WILL BE", " 276  WATTS"},
          {"YOUR EXPECTED 'RMS' RF-OUTPUT", " 207  WATTS"}}},
        // An empty field on the screen is 0; the PEP line still shows its 0.
        {{"0", "0.0", "AB"},
         "RF output of an amplifier: 0 V, 0.0 A, class AB",
         {{"THESE FIGURES ARE FOR CLASS", "AB1or2 OPERATION"},
          {"YOUR DC-INPUT WILL BE", " 0  WATTS"},
          {"YOUR EXPECTED 'RMS' RF-OUTPUT", " 0  WATTS"},
          {"YOUR EXPECTED 'PEP' RF-OUTPUT", " 0  WATTS"}}},
        // The product is rounded once: 21 W, not 20.
        {{"2.1", "25", "AB"},
         "RF output of an amplifier: 2.1 V, 25 A, class AB",
         {{"THESE FIGURES ARE FOR CLASS", "AB1or2 OPERATION"},
          {"YOUR DC-INPUT WILL BE", " 52.5  WATTS"},
          {"YOUR EXPECTED 'RMS' RF-OUTPUT", " 21  WATTS"},
          {"YOUR EXPECTED 'PEP' RF-OUTPUT", " 29  WATTS"}}},
        // The largest values the fields take.
        {{"99999", "999", "B"},
         "RF output of an amplifier: 99999 V, 999 A, class B",
         {{"THESE FIGURES ARE FOR CLASS", "B OPERATION"},
          {"YOUR DC-INPUT WILL BE", " 9.9899E+07  WATTS"},
          {"YOUR EXPECTED 'RMS' RF-OUTPUT", " 6.593334E+07  WATTS"},
          {"YOUR EXPECTED 'PEP' RF-OUTPUT", " 9.322975E+07  WATTS"}}},
    };
    for (const ReportCase& c : cases) {
        const FigureReport report = answer_of(kRfOutputEntry, c.arguments);
        EXPECT_EQ(report.title, c.title);
        EXPECT_EQ(figure_lines(report), c.lines) << c.title;
    }
}

TEST(RfOutputAnswer, ValuesAndUnits) {
    // The RMS output is the exact RMS as stored (110.4 W), which the screen
    // shows cut to 110; the class is a word.
    const FigureReport linear = answer_of(kRfOutputEntry, {"13.8", "20", "AB"});
    const FigureValue linear_figures[] = {
        {"THESE FIGURES ARE FOR CLASS", std::nullopt, Unit::none},
        {"YOUR DC-INPUT WILL BE", 276, Unit::watts},
        {"YOUR EXPECTED 'RMS' RF-OUTPUT", 110.400002f, Unit::watts},
        {"YOUR EXPECTED 'PEP' RF-OUTPUT", 156, Unit::watts},
    };
    expect_figure_values(linear, linear_figures);
    // The class by its own name.
    const InputValue inputs[] = {{"voltage", 13.8f, Unit::volts},
                                 {"current", 20, Unit::amperes},
                                 {"class", std::nullopt, Unit::none, "AB"}};
    expect_inputs(linear, inputs);

    // The DC input as stored, just below the 52.5 its text shows.
    const FigureReport low = answer_of(kRfOutputEntry, {"2.1", "25", "B"});
    const FigureValue low_figures[] = {
        {"THESE FIGURES ARE FOR CLASS", std::nullopt, Unit::none},
        {"YOUR DC-INPUT WILL BE", 52.4999962f, Unit::watts},
        {"YOUR EXPECTED 'RMS' RF-OUTPUT", 34.6500015f, Unit::watts},
        {"YOUR EXPECTED 'PEP' RF-OUTPUT", 48, Unit::watts},
    };
    expect_figure_values(low, low_figures);
}

TEST(RfOutputAnswer, RefusesArgumentsTheFieldsWouldNotTake) {
    const struct {
        std::vector<std::string_view> arguments;
        const char* message;
    } cases[] = {
        {{"100000", "20", "AB"}, "voltage: \"100000\" is out of range (0 to 99999 V)"},
        {{"-13.8", "20", "AB"}, "voltage: \"-13.8\" is out of range (0 to 99999 V)"},
        {{"13.8V", "20", "AB"}, "voltage: \"13.8V\" is not a number (0 to 99999 V)"},
        {{"13.8", "1000", "AB"}, "current: \"1000\" is out of range (0 to 999 A)"},
        {{"13.8", "", "AB"}, "current: \"\" is not a number (0 to 999 A)"},
        // The screen's letter for class AB names no class here.
        {{"13.8", "20", "A"}, "class: \"A\" is not AB, B or C"},
        // A class is named in any case, but by its name alone.
        {{"13.8", "20", "c "}, "class: \"c \" is not AB, B or C"},
        {{"13.8", "20", "AB1"}, "class: \"AB1\" is not AB, B or C"},
        {{"13.8", "20", "D"}, "class: \"D\" is not AB, B or C"},
        {{}, "wrong count"},
        {{"13.8"}, "wrong count"},
        {{"13.8", "20"}, "wrong count"},
        {{"AB", "13.8", "20", "1"}, "wrong count"},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal_of(kRfOutputEntry, c.arguments), c.message);
}

}  // namespace
