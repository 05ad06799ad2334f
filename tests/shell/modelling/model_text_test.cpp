// The lengths to cut as the modelled answer writes them: the figure's own
// label (in metric without its feet-and-inches note), its text in imperial,
// metres to the millimetre in metric, and in JSON the 7 digits a scaled
// float figure holds, where a design's figure gives its float's shortest
// decimal; then the lines and JSON of the trimmed beam and the notes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "model/antenna/cut_length.h"
#include "shell/answer_text.h"
#include "shell/modelling/model_text.h"

namespace {

ModelFigures cut_figures() {
    ModelFigures figures;
    figures.frequency_mhz = 14.2;
    figures.resonant_lengths = {
        cut_length({"REF (ft, in)", 216.0f, Unit::inch_length, {}}, 0.975),
        cut_length({"A-LEG", 16.478874f, Unit::feet_inches, {}}, 0.9712345678901),
    };
    return figures;
}

std::string written(OutputUnits units) {
    TextOut out;
    write_model_text(cut_figures(), units, false, out);
    return out.str();
}

TEST(ModelText, CutLengthsAreWrittenAsTheAnswersFigures) {
    const std::string imperial = written(OutputUnits::imperial);
    EXPECT_NE(imperial.find("\nCut to, REF (ft, in): 17 ft 6.6 in\n"), std::string::npos) << imperial;
    EXPECT_NE(imperial.find("\nCut to, A-LEG: 16 ft 0.1 in\n"), std::string::npos) << imperial;
    const std::string metric = written(OutputUnits::metric);
    // 216 in x 0.975 = 210.6 in = 5.34924 m; 16.478874 ft x 0.97123... = 4.878 m.
    EXPECT_NE(metric.find("\nCut to, REF: 5.349 m\n"), std::string::npos) << metric;
    EXPECT_NE(metric.find("\nCut to, A-LEG: 4.878 m\n"), std::string::npos) << metric;
}

// A length cut to is a float figure times a modelled scale: JSON gives the
// 7 significant digits it holds (16.478874f x 0.97123456789 is
// 16.004852269307..., given as 16.00485), in metric too.
TEST(ModelText, CutLengthsInJsonHaveTheFloatsSevenDigits) {
    const ModelFigures figures = cut_figures();
    const nlohmann::ordered_json imperial = model_json(figures, OutputUnits::imperial);
    ASSERT_EQ(imperial["resonant_lengths"].size(), 2U);
    EXPECT_EQ(imperial["resonant_lengths"][0]["label"], "REF (ft, in)");
    EXPECT_EQ(imperial["resonant_lengths"][0]["unit"], "ft");
    EXPECT_DOUBLE_EQ(imperial["resonant_lengths"][0]["value"].get<double>(), 216.0 * 0.975 / 12);
    EXPECT_EQ(imperial["resonant_lengths"][1]["value"].get<double>(), 16.00485);
    EXPECT_FALSE(imperial["resonant_lengths"][1].contains("text"));
    const nlohmann::ordered_json metric = model_json(figures, OutputUnits::metric);
    EXPECT_EQ(metric["resonant_lengths"][1]["unit"], "m");
    EXPECT_EQ(metric["resonant_lengths"][1]["value"].get<double>(), 4.878279);
    // The design's own figure of the same number: the float's shortest
    // decimal.
    const Figure design{"A-LEG", 16.478874f, Unit::feet_inches, {}};
    EXPECT_EQ(figure_json(design, OutputUnits::imperial)["value"].get<double>(), 16.478874);
}

}  // namespace

namespace {

// A beam over a ground, trimmed, with notes: every line the model adds.
ModelFigures noted_figures() {
    ModelFigures figures;
    figures.setting_parts = {NecGround::average, 10.56, {}};
    figures.frequency_mhz = 14.2;
    figures.resistance_ohm = 35.0;
    figures.reactance_ohm = -0.5;
    figures.swr = 1.4285714285714286;
    figures.gain_dbi = 7.41;
    figures.take_off_deg = 27;
    figures.front_to_back_db = 7.41 - -4.19;  // 11.600000000000001
    figures.trimmed_gain_dbi = 7.42;
    figures.trimmed_take_off_deg = 26;
    figures.trimmed_front_to_back_db = 11.6;
    figures.notes = {"first note", "second note"};
    return figures;
}

TEST(ModelText, TrimmedFiguresAndNotesFollowTheModelLines) {
    TextOut out;
    write_model_text(noted_figures(), OutputUnits::imperial, false, out);
    const std::string text = out.str();
    const std::string expected_tail =
        "Forward gain: 7.41 dBi at 27 degrees elevation\n"
        "Front to back: 11.60 dB\n"
        "Trimmed as cut, forward gain: 7.42 dBi at 26 degrees elevation\n"
        "Trimmed as cut, front to back: 11.60 dB\n"
        "note: first note\n"
        "note: second note\n";
    ASSERT_GE(text.size(), expected_tail.size());
    EXPECT_EQ(text.substr(text.size() - expected_tail.size()), expected_tail) << text;

    // A design without a forward of its own: its greatest gain and where.
    ModelFigures dipole;
    dipole.gain_dbi = 7.32;
    dipole.take_off_deg = 28;
    dipole.azimuth_deg = 0;
    TextOut dipole_out;
    write_model_text(dipole, OutputUnits::imperial, false, dipole_out);
    EXPECT_NE(dipole_out.str().find("\nGreatest gain: 7.32 dBi at 28 degrees elevation, azimuth 0 degrees\n"),
              std::string::npos)
        << dipole_out.str();
}

// JSON gives each figure to the digits the model resolves, the notes as an
// array, the trimmed beam in an object of its own; no float noise.
TEST(ModelText, JsonFiguresCarryTheDigitsTheModelResolves) {
    ModelFigures figures = noted_figures();
    figures.frequency_mhz = static_cast<double>(14.2f);
    figures.resonance_mhz = 14.48812255950948;
    figures.offset_percent = 2.0290334796789864;
    figures.sweep = {{13.490000000000002, 68.962, -30.255, 1.820423710237684}};
    const nlohmann::ordered_json json = model_json(figures, OutputUnits::imperial);
    const std::string dumped = json.dump();
    for (const char* part :
         {"\"frequency_mhz\":14.2,", "\"resonance_mhz\":14.4881,", "\"offset_percent\":2.029,",
          "\"swr\":{\"z0_ohms\":50.0,\"value\":1.429}", "\"front_to_back_db\":11.6,",
          "\"trimmed\":{\"gain_dbi\":7.42,\"take_off_deg\":26.0,\"front_to_back_db\":11.6}",
          "\"sweep\":[{\"frequency_mhz\":13.49,\"r\":68.962,\"x\":-30.255,\"swr\":1.82}]",
          "\"notes\":[\"first note\",\"second note\"]"}) {
        EXPECT_NE(dumped.find(part), std::string::npos) << part << "\n" << dumped;
    }
    EXPECT_FALSE(model_json(ModelFigures{}, OutputUnits::imperial).contains("notes"));
}

}  // namespace
