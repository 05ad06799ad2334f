// The model line's setting in the answer's units: the height, the tubing
// and the insulation in feet and inches for an imperial answer, in metres
// and millimetres for a metric one, the wire as --wire gave it; a design's
// notes' lengths the same; and the lines a Yagi and a dipole over a ground
// print with the real nec2c.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "nec/modelling.h"
#include "shell/line_mode.h"
#include "shell/modelling/model_command.h"
#include "shell/modelling/real_nec2c_fixture.h"
#include "shell/modelling/setting_line.h"

namespace {

// The thickness is in metres like the other lengths in the table, so 0.0008 reads as 0.8 mm, or
// 0.0008 / 0.0254 = 0.0315 in. The 3.5 comes back in the text as the relative permittivity.
WireInsulation pvc(double thickness_m) { return {"pvc", 3.5, thickness_m}; }

TEST(SettingLine, EachUnitsOwnWords) {
    // An empty wire size with a diameter reads as tubing; a wire size reads the same in both
    // units. Metric tubing is rounded to whole millimetres (9.525 mm gives 10 mm) while the
    // insulation keeps its decimals (0.508 mm). Free space leaves the height out.
    const struct {
        ModelSetting setting;
        std::string imperial;
        std::string metric;
    } cases[] = {
        {{}, "free space, #14 copper wire", "free space, #14 copper wire"},
        {{NecGround::average, 10.56, {}}, "average ground, 34 ft 7.7 in up, #14 copper wire",
         "average ground, 10.56 m up, #14 copper wire"},
        // 30 ft is 9.144 m, and a hair under 30 ft rounds up to it, not to
        // 29 ft 12.0 in.
        {{NecGround::poor, 9.144, {"2mm", "copper", std::nullopt, std::nullopt}},
         "poor ground, 30 ft 0.0 in up, 2mm copper wire", "poor ground, 9.14 m up, 2mm copper wire"},
        {{NecGround::poor, 9.1439, {}}, "poor ground, 30 ft 0.0 in up, #14 copper wire",
         "poor ground, 9.14 m up, #14 copper wire"},
        // The Yagi's tubing: an inch, 3/8 in and 3/16 in across.
        {{NecGround::good, 15, {"", "aluminium", 0.0254, std::nullopt}},
         "good ground, 49 ft 2.6 in up, aluminium tubing 1 in across",
         "good ground, 15.00 m up, aluminium tubing 25 mm across"},
        {{NecGround::free_space, 0, {"", "copper", 0.009525, std::nullopt}}, "free space, copper tubing 0.375 in across",
         "free space, copper tubing 10 mm across"},
        {{NecGround::free_space, 0, {"", "aluminium", 0.0047625, std::nullopt}},
         "free space, aluminium tubing 0.1875 in across", "free space, aluminium tubing 5 mm across"},
        // The insulation's thickness: 0.8 mm is 0.0315 in; 0.02 in typed
        // comes back as 0.02 in.
        {{NecGround::perfect, 5, {"#12", "copper", std::nullopt, pvc(0.0008)}},
         "perfect ground, 16 ft 4.9 in up, #12 copper wire in 0.0315 in of pvc (relative permittivity 3.5)",
         "perfect ground, 5.00 m up, #12 copper wire in 0.8 mm of pvc (relative permittivity 3.5)"},
        {{NecGround::free_space, 0, {"", "aluminium", 0.0254, pvc(0.000508)}},
         "free space, aluminium tubing 1 in across in 0.02 in of pvc (relative permittivity 3.5)",
         "free space, aluminium tubing 25 mm across in 0.508 mm of pvc (relative permittivity 3.5)"},
    };
    // The last check of the loop takes its cut from the expected metric text, after its last comma
    // and space. A conductor text in this table must therefore hold no comma followed by a space,
    // or only its tail would be compared.
    for (const auto& test : cases) {
        EXPECT_EQ(setting_line(test.setting, OutputUnits::imperial), test.imperial);
        EXPECT_EQ(setting_line(test.setting, OutputUnits::metric), test.metric);
        // The metric line is the text the deck's notes and the JSON give.
        EXPECT_EQ(setting_line(test.setting, OutputUnits::metric).substr(test.metric.rfind(", ") + 2),
                  metric_conductor_text(test.setting.conductor));
    }
}

// The conductor each design's model gets from the options: a Yagi's
// elements stay aluminium whatever --wire gives their size, until
// --conductor names another metal.
TEST(SettingLine, ModelsKeepEachChoiceGiven) {
    // The options are typed as a user might type them: case does not matter, 12AWG comes back as
    // #12 and Aluminum as aluminium. Where a ground is given without a height, the expected 34 ft
    // 7.6 in equals half a wavelength at 14.2 MHz: 299.79 / 14.2 / 2 = 10.556 m.
    const struct {
        std::vector<std::string> command_line;
        std::function<void(ModelOptionTexts&)> options;
        std::string imperial;
    } cases[] = {
        {{"yagi", "14.2"}, [](ModelOptionTexts&) {}, "free space, aluminium tubing 1 in across"},
        {{"yagi", "144"}, [](ModelOptionTexts&) {}, "free space, aluminium tubing 0.375 in across"},
        {{"yagi", "14.2"}, [](ModelOptionTexts& o) { o.wire = "50mm"; }, "free space, 50mm aluminium wire"},
        {{"yagi", "14.2"}, [](ModelOptionTexts& o) { o.wire = "50mm"; o.conductor = "copper"; },
         "free space, 50mm copper wire"},
        {{"yagi", "14.2"}, [](ModelOptionTexts& o) { o.conductor = "COPPER"; }, "free space, copper tubing 1 in across"},
        {{"dipole", "14.2"}, [](ModelOptionTexts& o) { o.wire = "#12"; o.ground = "Average"; o.insulation = "pvc"; },
         "average ground, 34 ft 7.6 in up, #12 copper wire in 0.0315 in of pvc (relative permittivity 3.5)"},
        {{"dipole", "14.2"}, [](ModelOptionTexts& o) { o.wire = "12AWG"; o.conductor = "Aluminum"; },
         "free space, #12 aluminium wire"},
        {{"loop", "quad", "14.2"}, [](ModelOptionTexts& o) { o.height = "30FT"; o.ground = "poor"; },
         "poor ground, 30 ft 0.0 in up, #14 copper wire"},
    };
    for (const auto& test : cases) {
        // Made afresh for each case, so that one case's choices do not carry over to the next. The
        // case then changes just the texts it names.
        ModelOptionTexts options;
        test.options(options);
        std::string error;
        const ModelSettings settings = read_model_settings(options, error);
        ASSERT_EQ(error, "");
        // The first word of a command line must name a command that find_entry knows, since the
        // result is dereferenced at once. The remaining words become the command's arguments.
        const Entry& entry = *find_entry(test.command_line.front());
        const std::vector<std::string> arguments(test.command_line.begin() + 1, test.command_line.end());
        TextOut err;
        const Answered answered = answer_command(entry, arguments, err);
        ASSERT_TRUE(answered.report.has_value()) << err.str();
        // The model is built from the arguments handed back with the answer, not from the words
        // typed, and needs the report, hence the assertion before it.
        const std::optional<AntennaModel> model = antenna_model(entry, answered.arguments, *answered.report, settings);
        ASSERT_TRUE(model.has_value());
        // The ground comes from the settings, but the height and the conductor from the model,
        // which has filled in what the options left open: a Yagi with no options already has its 1
        // in aluminium tubing here.
        const ModelSetting setting{settings.ground, model->height_m, model->conductor_parts};
        EXPECT_EQ(setting_line(setting, OutputUnits::imperial), test.imperial);
        // The deck's notes keep the metric text.
        const NecDesign design = model->design(1.0, {14.2, 0, 1});
        ASSERT_EQ(design.notes.size(), 2U);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the second note begins with the conductor text and a comma.
        EXPECT_EQ(design.notes[1].rfind(metric_conductor_text(model->conductor_parts) + ", ", 0), 0U) << design.notes[1];
    }
}

// A design's notes name their lengths in the answer's units; the imperial
// text is the one the notes (and JSON) carry.
TEST(SettingLine, NotesNameTheirLengthsInTheAnswersUnits) {
    // The unit follows the size of the length: the radials are in feet and inches or metres, the
    // coil in inches or millimetres. The quarter wave at 14.2 MHz is 299.79 / 14.2 / 4 = 5.278 m,
    // or 17 ft 3.8 in.
    const struct {
        std::vector<std::string> command_line;
        std::string imperial;
        std::string metric;
    } cases[] = {
        {{"vertical", "quarter", "14.2"},
         "the radials, 8 ft 2.9 in, are shorter than the quarter wave a ground plane needs (17 ft 3.8 in): the "
         "radiator is cut to resonate over quarter-wave radials",
         "the radials, 2.511 m, are shorter than the quarter wave a ground plane needs (5.278 m): the radiator is "
         "cut to resonate over quarter-wave radials"},
        {{"reduced-dipole", "30", "30", "1.5", "4"},
         "the coil, 10.21 in long, is longer than half the inner leg it ends (11.23 in): the model's coil at "
         "one point of the wire does not hold for it",
         "the coil, 259.3 mm long, is longer than half the inner leg it ends (285.3 mm): the model's coil at one "
         "point of the wire does not hold for it"},
    };
    for (const auto& test : cases) {
        const Entry& entry = *find_entry(test.command_line.front());
        const std::vector<std::string> arguments(test.command_line.begin() + 1, test.command_line.end());
        TextOut err;
        const Answered answered = answer_command(entry, arguments, err);
        ASSERT_TRUE(answered.report.has_value()) << err.str();
        const std::optional<AntennaModel> model =
            antenna_model(entry, answered.arguments, *answered.report, default_model_settings());
        ASSERT_TRUE(model.has_value());
        // Exactly one note is expected, and the assertion stops the test before the element is
        // read if there is none.
        ASSERT_EQ(model->length_notes.size(), 1U);
        // Both texts are made from the same note, so the units are chosen when it is written out,
        // not when the model is made.
        EXPECT_EQ(note_text(model->length_notes[0], OutputUnits::imperial), test.imperial);
        EXPECT_EQ(note_text(model->length_notes[0], OutputUnits::metric), test.metric);
    }
}

// Runs the whole command down to its printed text. The base fixture skips these tests where nec2c
// is not installed, and its SetUp fills the environment_ used below.
class SettingLineModelled : public RealNec2cFixture {
protected:
    // Returns the first printed line that starts with "Modelled with", or an empty string if there
    // is none, which then fails the caller's comparison.
    std::string model_line(const std::string& command, const std::vector<std::string>& arguments,
                           OutputUnits units) {
        ModellingRequest request;
        request.model = true;
        // Over a ground the line also names a height, which free space would leave out.
        request.ground = "average";
        TextOut out;
        TextOut err;
        const int status = run_modelled_command(*find_entry(command), arguments, {units, OutputFormat::text}, request,
                                                environment_, out, err);
        // An EXPECT, because gtest's ASSERT macros return without a value and so cannot be used in
        // a function that returns a string.
        EXPECT_EQ(status, 0) << err.str();
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("Modelled with")) return line;
        }
        return "";
    }
};

TEST_F(SettingLineModelled, ImperialAnswersInFeetAndInches) {
    // The height is not rounded before conversion: 10.556 m gives 7.6 in, where the 10.56 m
    // printed in the metric line would give 7.7 in.
    EXPECT_EQ(model_line("yagi", {"14.2"}, OutputUnits::imperial),
              "Modelled with nec2c: average ground, 34 ft 7.6 in up, aluminium tubing 1 in across");
    EXPECT_EQ(model_line("yagi", {"14.2"}, OutputUnits::metric),
              "Modelled with nec2c: average ground, 10.56 m up, aluminium tubing 25 mm across");
    // The same frequency gives the same height as the Yagi's, but a dipole defaults to #14 copper
    // wire instead of tubing.
    EXPECT_EQ(model_line("dipole", {"14.2"}, OutputUnits::imperial),
              "Modelled with nec2c: average ground, 34 ft 7.6 in up, #14 copper wire");
}

}  // namespace
