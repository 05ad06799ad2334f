// The command line as a ham types it: metric answers say their titles and
// labels in metric words while imperial ones keep the screens' own; words
// in any case, the bands up to 23cm and lengths in cm are understood; a
// refusal quotes what was typed and names the values in the units typed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/entries.h"
#include "shell/line_mode.h"

namespace {

struct Ran {
    int status;
    std::string out;
    std::string err;
};

Ran ran(const std::vector<std::string>& command_line, OutputUnits units) {
    const Entry* entry = find_entry(command_line.front());
    if (entry == nullptr) {
        ADD_FAILURE() << "no command " << command_line.front();
        return {-1, "", ""};
    }
    const std::vector<std::string> arguments(command_line.begin() + 1, command_line.end());
    TextOut out;
    TextOut err;
    const int status = run_line_command(*entry, arguments, {units, OutputFormat::text}, out, err);
    return {status, out.str(), err.str()};
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

// A command and one line its answer must hold, in metric and in imperial.
struct UnitsCase {
    std::vector<std::string> command_line;
    std::string metric;
    std::string imperial;
};

const std::vector<UnitsCase>& units_cases() {
    static const std::vector<UnitsCase> cases = {
        // The title restates the coil and its pitch in metric; a coil typed
        // in millimetres or centimetres stays as typed.
        {{"reduced-dipole", "7.1", "70", "2", "8"},
         "Reduced-size dipole: 7.1 MHz, 70%, 50.8 mm coil, 3.15 turns per cm",
         "Reduced-size dipole: 7.1 MHz, 70%, 2 in coil, 8 turns per inch"},
        {{"reduced-dipole", "40m", "70", "50.8mm", "8"},
         "Reduced-size dipole: 7.15 MHz, 70%, 50.8 mm coil, 3.15 turns per cm (40m band)",
         "Reduced-size dipole: 7.15 MHz, 70%, 2 in coil, 8 turns per inch (40m band)"},
        {{"reduced-dipole", "7.1", "70", "6.35CM", "10"},
         "Reduced-size dipole: 7.1 MHz, 70%, 6.35 cm coil, 3.94 turns per cm",
         "Reduced-size dipole: 7.1 MHz, 70%, 2.5 in coil, 10 turns per inch"},
        {{"reduced-dipole", "7.1", "70", "2", "8"}, "The Coil Pitch is: 3.15 turns/cm",
         "The Coil Pitch is: 8  Turns Per Inch"},
        // The line's sizes: inches as millimetres, as typed where typed so.
        {{"line-impedance", "ladder", "1", "0.05"}, "Ladder-line impedance: spacing 25.4 mm, radius 1.27 mm",
         "Ladder-line impedance: spacing 1 in, radius 0.05 in"},
        {{"line-impedance", "ladder", "25mm", "1.27mm"}, "Ladder-line impedance: spacing 25 mm, radius 1.27 mm",
         "Ladder-line impedance: spacing 0.984252 in, radius 0.05 in"},
        {{"line-impedance", "coax", "0.2", "gauge:14"}, "Coax impedance: shield 5.08 mm, gauge 14",
         "Coax impedance: shield 0.2 in, gauge 14"},
        {{"line-impedance", "coax", "0.2", "0.05"}, "Coax impedance: shield 5.08 mm, inner conductor 1.27 mm",
         "Coax impedance: shield 0.2 in, inner conductor 0.05 in"},
        // The loss per 100 m under a caption that says so, the length in metres.
        {{"line-loss", "3", "100", "100", "10"}, "Line loss and ERP: loss 9.84 dB per 100 m, 100 W, 30.48 m, gain 10 dB",
         "Line loss and ERP: loss 3 dB per 100 ft, 100 W, 100 ft, gain 10 dB"},
        {{"line-loss", "3", "100", "100", "10"}, "LOSS PER 100 M: 9.84 dB/100m", "LOSS PER 100 FT.: 3.0  DB"},
        {{"line-loss", "3", "100", "30m", "10"}, "Line loss and ERP: loss 9.84 dB per 100 m, 100 W, 30 m, gain 10 dB",
         "Line loss and ERP: loss 3 dB per 100 ft, 100 W, 98.42519 ft, gain 10 dB"},
        {{"line-loss", "14", "10", "20", "1", "2", "100", "100", "10"},
         "Line loss and ERP: 14 MHz, listed 10 and 20 MHz at 3.28 and 6.56 dB per 100 m, 100 W, 30.48 m, gain 10 dB",
         "Line loss and ERP: 14 MHz, listed 10 and 20 MHz at 1 and 2 dB per 100 ft, 100 W, 100 ft, gain 10 dB"},
        {{"line-loss", "14", "10", "20", "1", "2", "100", "100", "10"}, "LOSS PER 100 M: 4.59 dB/100m",
         "LOSS PER 100 FT.: 1.4  DB"},
    };
    return cases;
}

TEST(MetricAnswers, TitlesAndCaptionsFollowTheUnits) {
    for (const UnitsCase& test : units_cases()) {
        SCOPED_TRACE(joined(test.command_line));
        for (const auto& [units, expected] : {std::pair{OutputUnits::metric, test.metric},
                                              std::pair{OutputUnits::imperial, test.imperial}}) {
            const Ran answer = ran(test.command_line, units);
            EXPECT_EQ(answer.status, 0) << answer.err;
            const std::vector<std::string> lines = lines_of(answer.out);
            EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end())
                << "no line \"" << expected << "\" in\n" << answer.out;
        }
    }
}

// No metric answer's title or label names feet, inches or a pitch per inch.
TEST(MetricAnswers, NameNoImperialUnit) {
    for (const UnitsCase& test : units_cases()) {
        SCOPED_TRACE(joined(test.command_line));
        for (const std::string& line : lines_of(ran(test.command_line, OutputUnits::metric).out)) {
            for (const char* imperial : {" ft", "FT.", " in ", " in,", "inch", "Inch", "FEET"}) {
                EXPECT_EQ(line.find(imperial), std::string::npos) << line;
            }
        }
    }
}

// What a ham types, and what the answer (or refusal) must say: the first
// line of standard output, or standard error.
struct TypedCase {
    std::vector<std::string> command_line;
    OutputUnits units;
    int status;
    std::string line;
};

TEST(HamTyping, WordsBandsUnitsAndRefusals) {
    const std::vector<TypedCase> cases = {
        // Words in any case.
        {{"loop", "QUAD", "14.2"}, OutputUnits::imperial, 0, "Quad or delta loop: quad, 14.2 MHz"},
        {{"vertical", "Five-Eighths", "14.2"}, OutputUnits::imperial, 0, "Five-eighths-wave vertical: 14.2 MHz"},
        {{"rf-output", "12", "10", "ab"}, OutputUnits::imperial, 0, "RF output of an amplifier: 12 V, 10 A, class AB"},
        {{"dipole", "20M"}, OutputUnits::imperial, 0, "Half-wave dipole: 14.175 MHz (20m band)"},
        // The bands above 2 m.
        {{"yagi", "1.25m"}, OutputUnits::imperial, 0, "Five-element Yagi: 223.5 MHz (1.25m band)"},
        {{"yagi", "33cm"}, OutputUnits::imperial, 0, "Five-element Yagi: 915 MHz (33cm band)"},
        {{"yagi", "23CM"}, OutputUnits::metric, 0, "Five-element Yagi: 1270 MHz (23cm band)"},
        // Lengths in centimetres.
        {{"reduced-dipole", "7.1", "70", "5.08cm", "8"}, OutputUnits::imperial, 0,
         "Reduced-size dipole: 7.1 MHz, 70%, 2 in coil, 8 turns per inch"},
        {{"line-impedance", "ladder", "2.54cm", "0.127CM"}, OutputUnits::metric, 0,
         "Ladder-line impedance: spacing 2.54 cm, radius 0.127 cm"},
        // Refusals quote the text typed and name the values in its units.
        {{"reduced-dipole", "7.1", "70", "100mm", "8"}, OutputUnits::metric, 2,
         "antenna-calc reduced-dipole: coil diameter: \"100mm\" is out of range (38.1 to 76.2 mm)"},
        {{"reduced-dipole", "7.1", "70", "60mm", "8"}, OutputUnits::metric, 2,
         "antenna-calc reduced-dipole: coil diameter: \"60mm\" is not 38.1, 50.8, 63.5 or 76.2 mm"},
        {{"reduced-dipole", "7.1", "70", "7", "8"}, OutputUnits::imperial, 2,
         "antenna-calc reduced-dipole: coil diameter: \"7\" is out of range (1.5 to 3 in, 1.5, 2, 2.5 or 3)"},
        {{"line-loss", "3", "100", "2m", "10"}, OutputUnits::metric, 2,
         "antenna-calc line-loss: length: \"2m\" is out of range (3.048 to 304.8 m)"},
        {{"line-loss", "3", "100", "5", "10"}, OutputUnits::imperial, 2,
         "antenna-calc line-loss: length: \"5\" is out of range (10 to 1000 ft)"},
        // A metric answer's refusal of a plain number also names the range
        // as it may be typed in metric units.
        {{"line-loss", "3", "100", "5", "10"}, OutputUnits::metric, 2,
         "antenna-calc line-loss: length: \"5\" is out of range (10 to 1000 ft, or 3.048m to 304.8m)"},
        {{"line-impedance", "ladder", "abc", "0.05"}, OutputUnits::metric, 2,
         "antenna-calc line-impedance: spacing: \"abc\" is not a number (0.01 to 12 in, or 0.254mm to 304.8mm)"},
        {{"filter-caps", "0", "10"}, OutputUnits::metric, 2,
         "antenna-calc filter-caps: voltage: \"0\" is out of range (4 to 4000 V)"},
        {{"line-impedance", "ladder", "2mm", "1mm"}, OutputUnits::metric, 2,
         "antenna-calc line-impedance: spacing: \"2mm\" is not more than twice the radius (1 mm): the wires would "
         "touch"},
        {{"line-impedance", "coax", "5mm", "6mm"}, OutputUnits::metric, 2,
         "antenna-calc line-impedance: inner conductor: \"6mm\" is not narrower than the shield (5 mm)"},
        {{"line-impedance", "coax", "0.2", "0.3"}, OutputUnits::imperial, 2,
         "antenna-calc line-impedance: inner conductor: \"0.3\" is not narrower than the shield (0.2 in)"},
        {{"loop", "Circle", "14.2"}, OutputUnits::imperial, 2,
         "antenna-calc loop: shape: \"Circle\" is not quad or delta"},
    };
    for (const TypedCase& test : cases) {
        SCOPED_TRACE(joined(test.command_line));
        const Ran answer = ran(test.command_line, test.units);
        EXPECT_EQ(answer.status, test.status) << answer.err;
        const std::vector<std::string> lines = lines_of(test.status == 0 ? answer.out : answer.err);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), test.line);
    }
}

}  // namespace
