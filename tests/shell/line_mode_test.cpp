// Running a command-line answer: what reaches standard output and standard
// error, and the status, for an answer in each form, a bad argument, a
// wrong count, a band name, a length with its unit and an arithmetic fault.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "model/arithmetic.h"
#include "model/number_text.h"
#include "shell/line_mode.h"

namespace {

// Runs one made-up entry through run_line_command and compares the status and both captured
// streams with expected text. ran() passes the typed words along with kSample; sample_answer()
// checks their count, parses them against the three arguments here and builds the FigureReport
// that is printed as text, metric or JSON. The expected messages quote the names, usages and
// ranges of these arguments, so changing one means changing those strings too. The usage test
// builds an entry of its own.
constexpr Argument kFrequency = design_frequency_argument({1, 30});
constexpr Argument kLength{.usage = "LENGTH_FT", .name = "length", .unit = Unit::feet, .range = {1, 100}};
constexpr Argument kDiameter{.usage = "DIAMETER_IN", .name = "diameter", .unit = Unit::inches, .range = {0.5f, 3}};

// A small entry whose figures come in each kind: a wire of 468 / F feet
// shown in feet and inches, half of the typed length in feet, the diameter
// in inches, and a word. Above 29 MHz it divides by zero, as a figure whose
// inputs were not guarded would.
FigureReport sample_answer(std::span<const GivenArgument> arguments) {
    expect_argument_count(arguments, 3);
    const float frequency = arguments[0].number_as(kFrequency);
    const float length = arguments[1].number_as(kLength);
    const float diameter = arguments[2].number_as(kDiameter);
    const float wire = store(checked_divide(468.0f, frequency > 29 ? 0.0f : frequency));
    const float half = store(static_cast<Real>(length) / 2);
    FigureReport report;
    report.title = "Sample: " + arguments[0].text + " MHz";
    report.inputs = {{"frequency", frequency, Unit::mhz, ""}, {"length", length, Unit::feet, ""}};
    const auto figure = [](std::string label, std::optional<float> value, Unit unit, std::vector<FigurePart> parts) {
        Figure made;
        made.label = std::move(label);
        made.value = value;
        made.unit = unit;
        made.parts = std::move(parts);
        return made;
    };
    report.figures.push_back(figure("WIRE", wire, Unit::feet_inches,
                                    {templated_part(3, 5, "### ft.", floor_int(wire)), {3, 15, " x ", Ending::none}}));
    report.figures.push_back(figure("HALF", half, Unit::feet, {templated_part(5, 5, "  ###.# FEET ", half)}));
    report.figures.push_back(figure("COIL", diameter, Unit::inches, {templated_part(6, 5, "#.## in", diameter)}));
    report.figures.push_back(figure("CLASS", std::nullopt, Unit::none, {{7, 5, "AB OPERATION", Ending::line_break}}));
    return report;
}

constexpr const Argument* kArguments[] = {&kFrequency, &kLength, &kDiameter};
constexpr ArgumentForm kForms[] = {{kArguments}};
// Messages and JSON name the entry by its command, "sample"; the id appears in none of the
// expected output.
constexpr Entry kSample{EntryId::q_match, {MenuName::tools, '2', "SAMPLE"}, "sample", "a sample",
                        kForms, sample_answer, EntryKind::tool};

struct Ran {
    int status;
    std::string out;
    std::string err;
};

// Both buffers are new for each call, so the output of one case cannot reach the next. The default
// form is expected to give imperial text.
Ran ran(const std::vector<std::string>& arguments, AnswerForm form = {}) {
    TextOut out;
    TextOut err;
    const int status = run_line_command(kSample, arguments, form, out, err);
    return {status, out.str(), err.str()};
}

TEST(RunLineCommand, PrintsEachFormFromTheSameFigures) {
    const Ran text = ran({"14.2", "40", "2"});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out,
              "Sample: 14.2 MHz\nWIRE: 32 ft.  x\nHALF: 20.0 FEET\nCOIL: 2.00 in\nCLASS: AB OPERATION\n");
    EXPECT_EQ(text.err, "");

    // Metric from the stored values: 32.957748 ft is 10.045522 m, 20 ft is
    // 6.096 m, 2 in is 50.8 mm; a word stays as it is.
    const Ran metric = ran({"14.2", "40", "2"}, {OutputUnits::metric, OutputFormat::text});
    EXPECT_EQ(metric.out, "Sample: 14.2 MHz\nWIRE: 10.046 m\nHALF: 6.096 m\nCOIL: 50.8 mm\nCLASS: AB OPERATION\n");
}

TEST(RunLineCommand, JsonCarriesTheNumbersAndTheTexts) {
    for (const OutputUnits units : {OutputUnits::imperial, OutputUnits::metric}) {
        const Ran json = ran({"14.2", "40", "2"}, {units, OutputFormat::json});
        ASSERT_EQ(json.status, 0);
        ASSERT_EQ(json.out.back(), '\n');
        EXPECT_EQ(json.out.find('\n'), json.out.size() - 1) << "one line";
        const nlohmann::json answer = nlohmann::json::parse(json.out);
        EXPECT_EQ(answer["command"], "sample");
        EXPECT_EQ(answer["title"], "Sample: 14.2 MHz");
        const float wire = store(checked_divide(468.0f, 14.2f));
        const auto& figures = answer["figures"];
        ASSERT_EQ(figures.size(), 4U);
        if (units == OutputUnits::imperial) {
            EXPECT_EQ(static_cast<float>(figures[0]["value"].get<double>()), wire);
            EXPECT_EQ(figures[0]["unit"], "ft");
            EXPECT_EQ(figures[0]["text"], "32 ft.  x");
            EXPECT_EQ(figures[1]["value"].get<double>(), 20.0);
            EXPECT_EQ(figures[2]["value"].get<double>(), 2.0);
            EXPECT_EQ(figures[2]["unit"], "in");
            EXPECT_EQ(answer["inputs"][0]["value"].get<double>(), 14.2) << "the shortest decimal of 14.2f";
            EXPECT_EQ(answer["inputs"][0]["unit"], "MHz");
        } else {
            // The float's 7 significant digits, not its binary noise.
            EXPECT_EQ(figures[0]["value"].get<double>(), 10.04552);
            EXPECT_EQ(figures[0]["unit"], "m");
            EXPECT_EQ(figures[0]["text"], "10.046 m");
            EXPECT_DOUBLE_EQ(figures[2]["value"].get<double>(), 50.8);
            EXPECT_EQ(figures[2]["unit"], "mm");
            EXPECT_DOUBLE_EQ(answer["inputs"][1]["value"].get<double>(), 12.192);
            EXPECT_EQ(answer["inputs"][1]["unit"], "m");
        }
        EXPECT_TRUE(figures[3]["value"].is_null());
        EXPECT_EQ(figures[3]["text"], "AB OPERATION");
    }
}

TEST(RunLineCommand, BandsAndLengthsWithTheirUnit) {
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string first_lines;  // the start of standard output
        std::string err;
    } cases[] = {
        {{"20m", "40", "2"}, 0, "Sample: 14.175 MHz (20m band)\nWIRE: 33 ft.", ""},
        {{"160m", "40", "2"}, 0, "Sample: 1.9 MHz (160m band)\n", ""},
        {{"14.2", "12.192m", "2"}, 0, "Sample: 14.2 MHz\nWIRE: 32 ft.  x\nHALF: 20.0 FEET\n", ""},
        {{"14.2", "480in", "50.8mm"}, 0, "Sample: 14.2 MHz\nWIRE: 32 ft.  x\nHALF: 20.0 FEET\nCOIL: 2.00 in\n", ""},
        {{"14.2", "40ft", "0.0508m"}, 0, "Sample: 14.2 MHz\nWIRE: 32 ft.  x\nHALF: 20.0 FEET\nCOIL: 2.00 in\n", ""},
        {{"6m", "40", "2"}, 2, "", "antenna-calc sample: frequency: \"6m\" (52 MHz) is out of range (1 to 30 MHz)\n"},
        // Out of range in the unit typed.
        {{"14.2", "40m", "2"}, 2, "", "antenna-calc sample: length: \"40m\" is out of range (0.3048 to 30.48 m)\n"},
        {{"14.2", "-2m", "2"}, 2, "", "antenna-calc sample: length: \"-2m\" is out of range (0.3048 to 30.48 m)\n"},
        {{"14.2", "3yd", "2"}, 2, "", "antenna-calc sample: length: \"3yd\" is not a number (1 to 100 ft)\n"},
        // A band in any case, named as the table spells it.
        {{"20M", "40", "2"}, 0, "Sample: 14.175 MHz (20m band)\n", ""},
        // On a length, 20m is 20 metres, not a band.
        {{"14.2", "20m", "2"}, 0, "Sample: 14.2 MHz\nWIRE: 32 ft.  x\nHALF: 32.8 FEET\n", ""},
    };
    for (const auto& c : cases) {
        const Ran answer = ran(c.arguments);
        EXPECT_EQ(answer.status, c.status) << c.arguments[0] << " " << c.arguments[1];
        EXPECT_EQ(answer.out.substr(0, c.first_lines.size()), c.first_lines);
        EXPECT_EQ(answer.err, c.err);
    }
}

TEST(RunLineCommand, EveryRefusalIsOneLine) {
    // Status 2 is for arguments that are refused, 1 for a fault while working out the answer. An
    // escape byte in an echoed argument is expected as the two characters \e, so it cannot act on
    // the terminal.
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* err;
    } cases[] = {
        {{"31", "40", "2"}, 2, "antenna-calc sample: frequency: \"31\" is out of range (1 to 30 MHz)\n"},
        {{"4x", "40", "2"}, 2, "antenna-calc sample: frequency: \"4x\" is not a number (1 to 30 MHz)\n"},
        {{"4\x1b[2J", "40", "2"}, 2,
         "antenna-calc sample: frequency: \"4\\e[2J\" is not a number (1 to 30 MHz)\n"},
        {{}, 2, "antenna-calc sample: 0 arguments given; it takes FREQUENCY_MHZ LENGTH_FT DIAMETER_IN "
                "(antenna-calc help sample)\n"},
        {{"1"}, 2, "antenna-calc sample: 1 argument given; it takes FREQUENCY_MHZ LENGTH_FT DIAMETER_IN "
                   "(antenna-calc help sample)\n"},
        {{"29.5", "40", "2"}, 1, "antenna-calc sample: Division by zero\n"},
    };
    for (const auto& c : cases) {
        const Ran answer = ran(c.arguments);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.out, "");
        EXPECT_EQ(answer.err, c.err);
    }
}

// A command whose arguments come in two forms shows both in its usage.
TEST(PrintCommandUsage, ShowsEveryForm) {
    // Static, because a constexpr array can hold only the addresses of objects with static
    // storage.
    static constexpr Argument a{.usage = "A", .name = "a"}, b{.usage = "B", .name = "b"}, c{.usage = "C", .name = "c"},
        d{.usage = "D", .name = "d"}, e{.usage = "E", .name = "e"};
    static constexpr const Argument* two[] = {&a, &b};
    static constexpr const Argument* three[] = {&c, &d, &e};
    static constexpr ArgumentForm forms[] = {{two}, {three}};
    constexpr Entry split{EntryId::q_match, {MenuName::tools, '2', "SPLIT"}, "split", "two forms",
                          forms, sample_answer, EntryKind::tool};
    std::ostringstream out;
    print_command_usage(split, out);
    // Both prefixes are seven characters wide, so the commands line up.
    EXPECT_EQ(out.str(), "Usage: antenna-calc split A B\n   or: antenna-calc split C D E\n");
}

}  // namespace
