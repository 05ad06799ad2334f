// The line loss and ERP model: which table readings are kept, the
// interpolation and the powers, the command's answers in both forms, the
// values and units of its figures and inputs, and the arguments it
// refuses, the table readings it does not keep among them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/figure_values.h"
#include "model/feedline/line_loss.h"
#include "support/line_command_support.h"

namespace {

constexpr const char* kOperating = "OPERATING FREQ.";
constexpr const char* kTransmitter = "TRANSMITTER OUTPUT";
constexpr const char* kFeedline = "FEEDLINE LENGTH";
constexpr const char* kLossPer100 = "LOSS PER 100 FT.";
constexpr const char* kTotalLoss = "TOTAL LINE LOSS";
constexpr const char* kPowerLost = "TOTAL POWER LOSS";
constexpr const char* kToAntenna = "POWER TO ANTENNA";
constexpr const char* kGain = "ANTENNA GAIN IS";
constexpr const char* kErp = "ERP";

// A reading off the table is kept from 0.01 to 38.5 dB per 100 ft, both
// ends included.
TEST(LineLossReading, KeptFrom0Point01To38Point5) {
    const struct {
        float loss;
        bool kept;
    } cases[] = {
        {0.01f, true},  {std::nextafter(0.01f, 0.0f), false}, {38.5f, true},
        {std::nextafter(38.5f, 100.0f), false}, {-1, false}, {0, false},
    };
    for (const auto& c : cases) EXPECT_EQ(reading_is_kept(c.loss), c.kept) << c.loss;
}

TEST(LineLossReading, InterpolatesBetweenTheListedFrequenciesOrBeyond) {
    // RG-8 at 14 MHz: 0.55 + 4 * 1.45 / 90.
    EXPECT_EQ(interpolated_loss({14, 10, 100, 0.55f, 2}), 0.614444435f);
    // Beyond the higher listed frequency the line goes on.
    EXPECT_EQ(interpolated_loss({3, 1, 2, 0.5f, 19.5f}), 38.5f);
    // Listed the wrong way round, the loss falls.
    EXPECT_EQ(interpolated_loss({1, 2, 3, 1, 3}), -1);
}

TEST(LineLossFigures, PowersForOneDecibel) {
    const LineLossFigures figures = line_loss_figures(1, 100, 100, 3);
    EXPECT_EQ(figures.total_line_loss, 1);
    EXPECT_EQ(figures.power_to_antenna, 79.4328232f);
    EXPECT_EQ(figures.power_lost, 20.5671768f);
    EXPECT_EQ(figures.effective_radiated_power, 158.489319f);
}

TEST(LineLossAnswer, Lines) {
    const struct {
        std::vector<std::string_view> arguments;
        const char* title;
        std::vector<FigureLine> lines;
    } cases[] = {
        // A typed loss asks no operating frequency: no line for it.
        {{"1", "100", "100", "3"},
         "Line loss and ERP: loss 1 dB per 100 ft, 100 W, 100 ft, gain 3 dB",
         {{kTransmitter, " 100 WATTS"},
          {kFeedline, " 100 FEET"},
          {kLossPer100, "  1.0  DB"},
          {kTotalLoss, " 1.0  DB"},
          {kPowerLost, "  21 WATTS"},
          {kToAntenna, "  79 WATTS"},
          {kGain, "    3 DB"},
          {kErp, " 158  WATTS"}}},
        // RG-8 at 14 MHz: 0.55 + 4 * 1.45 / 90 = 0.614 dB per 100 ft.
        {{"14", "10", "100", ".55", "2", "100", "100", "0"},
         "Line loss and ERP: 14 MHz, listed 10 and 100 MHz at .55 and 2 dB per 100 ft, 100 W, 100 ft, gain 0 dB",
         {{kOperating, " 14.0 MHZ"},
          {kTransmitter, " 100 WATTS"},
          {kFeedline, " 100 FEET"},
          {kLossPer100, "  0.6  DB"},
          {kTotalLoss, " 0.6  DB"},
          {kPowerLost, "  13 WATTS"},
          {kToAntenna, "  87 WATTS"},
          {kGain, "    0 DB"},
          {kErp, "  87  WATTS"}}},
        // Listed frequencies count in whole MHz: 1.9 is 1 and 10.9 is 10.
        {{"5", "1.9", "10.9", "1", "10", "100", "100", "0"},
         "Line loss and ERP: 5 MHz, listed 1.9 and 10.9 MHz at 1 and 10 dB per 100 ft, 100 W, 100 ft, gain 0 dB",
         {{kOperating, "  5.0 MHZ"},
          {kTransmitter, " 100 WATTS"},
          {kFeedline, " 100 FEET"},
          {kLossPer100, "  5.0  DB"},
          {kTotalLoss, " 5.0  DB"},
          {kPowerLost, "  68 WATTS"},
          {kToAntenna, "  32 WATTS"},
          {kGain, "    0 DB"},
          {kErp, "  32  WATTS"}}},
        // The largest reading kept, over the longest line; the figures too
        // wide for their templates in the overflow form.
        {{"3", "1", "2", ".5", "19.5", "2500", "1000", "30"},
         "Line loss and ERP: 3 MHz, listed 1 and 2 MHz at .5 and 19.5 dB per 100 ft, 2500 W, 1000 ft, gain 30 dB",
         {{kOperating, "  3.0 MHZ"},
          {kTransmitter, "2500 WATTS"},
          {kFeedline, "1000 FEET"},
          {kLossPer100, " 38.5  DB"},
          {kTotalLoss, "%385.0  DB"},
          {kPowerLost, "2500 WATTS"},
          {kToAntenna, "   0 WATTS"},
          {kGain, "   30 DB"},
          {kErp, "   0  WATTS"}}},
        {{"1", "100", "100", "30"},
         "Line loss and ERP: loss 1 dB per 100 ft, 100 W, 100 ft, gain 30 dB",
         {{kTransmitter, " 100 WATTS"},
          {kFeedline, " 100 FEET"},
          {kLossPer100, "  1.0  DB"},
          {kTotalLoss, " 1.0  DB"},
          {kPowerLost, "  21 WATTS"},
          {kToAntenna, "  79 WATTS"},
          {kGain, "   30 DB"},
          {kErp, "%79433  WATTS"}}},
    };
    for (const auto& c : cases) {
        const FigureReport report = answer_of(kLineLossEntry, c.arguments);
        EXPECT_EQ(report.title, c.title);
        EXPECT_EQ(figure_lines(report), c.lines) << c.title;
    }
}

TEST(LineLossAnswer, ValuesAndUnits) {
    // Every figure is its stored value (0.614 dB, 86.8 W), not the text the
    // template rounds it to; the length is in feet.
    const FigureReport table = answer_of(kLineLossEntry, {"14", "10", "100", ".55", "2", "100", "100", "3"});
    const FigureValue table_figures[] = {
        {kOperating, 14, Unit::mhz},
        {kTransmitter, 100, Unit::watts},
        {kFeedline, 100, Unit::feet},
        {kLossPer100, 0.614444435f, Unit::db_per_100_feet},
        {kTotalLoss, 0.614444435f, Unit::db},
        {kPowerLost, 13.1928406f, Unit::watts},
        {kToAntenna, 86.8071594f, Unit::watts},
        {kGain, 3, Unit::db},
        {kErp, 173.203049f, Unit::watts},
    };
    expect_figure_values(table, table_figures);
    const InputValue table_inputs[] = {
        {"operating frequency", 14, Unit::mhz},
        {"lower listed frequency", 10, Unit::mhz},
        {"higher listed frequency", 100, Unit::mhz},
        {"loss at the lower frequency", 0.55f, Unit::db_per_100_feet},
        {"loss at the higher frequency", 2, Unit::db_per_100_feet},
        {"power", 100, Unit::watts},
        {"length", 100, Unit::feet},
        {"gain", 3, Unit::db},
    };
    expect_inputs(table, table_inputs);

    // The listed frequencies are inputs as they count: in whole MHz.
    const FigureReport floored = answer_of(kLineLossEntry, {"5", "1.9", "10.9", "1", "10", "100", "100", "0"});
    ASSERT_EQ(floored.inputs.size(), 8u);
    EXPECT_EQ(floored.inputs[1].value, 1);
    EXPECT_EQ(floored.inputs[2].value, 10);

    const FigureReport typed = answer_of(kLineLossEntry, {"1", "100", "250", "3"});
    const FigureValue typed_figures[] = {
        {kTransmitter, 100, Unit::watts},       {kFeedline, 250, Unit::feet},
        {kLossPer100, 1, Unit::db_per_100_feet}, {kTotalLoss, 2.5f, Unit::db},
        {kPowerLost, 43.7658691f, Unit::watts}, {kToAntenna, 56.2341309f, Unit::watts},
        {kGain, 3, Unit::db},                   {kErp, 112.201843f, Unit::watts},
    };
    expect_figure_values(typed, typed_figures);
    const InputValue typed_inputs[] = {{"loss", 1, Unit::db_per_100_feet},
                                       {"power", 100, Unit::watts},
                                       {"length", 250, Unit::feet},
                                       {"gain", 3, Unit::db}};
    expect_inputs(typed, typed_inputs);
}

TEST(LineLossAnswer, Refusals) {
    const struct {
        std::vector<std::string_view> arguments;
        const char* message;
    } cases[] = {
        // Equal listed frequencies (after flooring) leave nothing to
        // interpolate between.
        {{"14", "10", "10.9", ".55", "2", "100", "100", "0"},
         "higher listed frequency: \"10.9\" counts as 10 MHz, the same as the lower one: there is nothing to "
         "interpolate between"},
        // Readings outside 0.01 to 38.5 dB per 100 ft.
        {{"3", "1", "2", ".6", "19.6", "100", "100", "0"},
         "table reading: the loss comes to 38.6 dB per 100 ft, outside 0.01 to 38.5 dB per 100 ft"},
        {{"1", "2", "3", "1", "3", "100", "100", "0"},
         "table reading: the loss comes to -1 dB per 100 ft, outside 0.01 to 38.5 dB per 100 ft"},
        // Values out of range, and what is not a number.
        {{"20.1", "100", "100", "3"}, "loss: \"20.1\" is out of range (0.01 to 20 dB per 100 ft)"},
        {{".009", "100", "100", "3"}, "loss: \".009\" is out of range (0.01 to 20 dB per 100 ft)"},
        {{"1", "2501", "100", "3"}, "power: \"2501\" is out of range (0.5 to 2500 W)"},
        {{"1", ".4", "100", "3"}, "power: \".4\" is out of range (0.5 to 2500 W)"},
        {{"1", "100", "9", "3"}, "length: \"9\" is out of range (10 to 1000 ft)"},
        {{"1", "100", "1001", "3"}, "length: \"1001\" is out of range (10 to 1000 ft)"},
        {{"1", "100", "100", "31"}, "gain: \"31\" is out of range (0 to 30 dB)"},
        {{"1", "100", "100", "-3"}, "gain: \"-3\" is out of range (0 to 30 dB)"},
        {{"5001", "10", "100", ".55", "2", "100", "100", "0"},
         "operating frequency: \"5001\" is out of range (0.5 to 5000 MHz)"},
        {{"14", ".5", "100", ".55", "2", "100", "100", "0"},
         "lower listed frequency: \".5\" is out of range (1 to 1000 MHz, counted in whole MHz)"},
        {{"14", "-10", "100", ".55", "2", "100", "100", "0"},
         "lower listed frequency: \"-10\" is out of range (1 to 1000 MHz, counted in whole MHz)"},
        {{"14", "10", "1001", ".55", "2", "100", "100", "0"},
         "higher listed frequency: \"1001\" is out of range (1 to 1000 MHz, counted in whole MHz)"},
        // Beyond any float: out of range too.
        {{"14", "10", "1000000000000000000000000000000000000000", ".55", "2", "100", "100", "0"},
         "higher listed frequency: \"1000000000000000000000000000000000000000\" is out of range (1 to 1000 MHz, "
         "counted in whole MHz)"},
        {{"14", "10", "1e3", ".55", "2", "100", "100", "0"},
         "higher listed frequency: \"1e3\" is not a number (1 to 1000 MHz, counted in whole MHz)"},
        {{"14", "10", "100", "20.01", "2", "100", "100", "0"},
         "loss at the lower frequency: \"20.01\" is out of range (0.01 to 20 dB per 100 ft)"},
        {{"14", "10", "100", ".55", "0", "100", "100", "0"},
         "loss at the higher frequency: \"0\" is out of range (0.01 to 20 dB per 100 ft)"},
        // Four arguments or eight; nothing else.
        {{"1", "100", "100"}, "wrong count"},
        {{"1", "100", "100", "3", "0"}, "wrong count"},
        {{"14", "10", "100", ".55", "2", "100", "100", "0", "1"}, "wrong count"},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal_of(kLineLossEntry, c.arguments), c.message);
}

}  // namespace
