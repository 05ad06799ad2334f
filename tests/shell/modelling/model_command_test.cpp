// Commands with their model: the modelled figures with the real nec2c (the
// physics of a dipole cut by the rule of thumb, the lengths that resonate
// modelled again), the deck, the JSON, the sweep, and the ways it can fail:
// no nec2c, nec2c failing, a tool, a bad option.
#include <gtest/gtest.h>

#include <complex>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "nec2c/nec2c_engine.h"
#include "shell/modelling/model_command.h"
#include "nec/modelling.h"
#include "shell/modelling/real_nec2c_fixture.h"

namespace {

class ModelCommandTest : public RealNec2cFixture {
protected:
    struct Ran {
        int status;
        std::string out;
        std::string err;
    };

    // The command must be one that find_entry knows. The check is an EXPECT because a gtest ASSERT
    // needs a function that returns void.
    Ran ran(const std::string& command, const std::vector<std::string>& arguments, const ModellingRequest& request,
            AnswerForm form = {}) {
        TextOut out;
        TextOut err;
        const Entry* entry = find_entry(command);
        EXPECT_NE(entry, nullptr) << command;
        const int status = run_modelled_command(*entry, arguments, form, request, environment_, out, err);
        return {status, out.str(), err.str()};
    }

    static ModellingRequest model_request() {
        ModellingRequest request;
        request.model = true;
        return request;
    }

    // The design's model as the command makes it.
    static std::optional<AntennaModel> model_of(const std::string& command, const std::vector<std::string>& arguments,
                                                FigureReport* report_out = nullptr,
                                                const ModelSettings& settings = default_model_settings()) {
        TextOut err;
        const Entry& entry = *find_entry(command);
        const Answered answered = answer_command(entry, arguments, err);
        EXPECT_TRUE(answered.report.has_value()) << err.str();
        if (!answered.report) return std::nullopt;
        std::optional<AntennaModel> model =
            antenna_model(entry, answered.arguments, *answered.report, settings);
        EXPECT_TRUE(model.has_value());
        if (report_out != nullptr) *report_out = *answered.report;
        return model;
    }

    // The design's model at its frequency, and its figures.
    ModelFigures modelled(const std::string& command, const std::vector<std::string>& arguments,
                          FigureReport* report_out = nullptr,
                          const ModelSettings& settings = default_model_settings()) {
        const std::optional<AntennaModel> model = model_of(command, arguments, report_out, settings);
        if (!model) return {};
        const ModelOutcome outcome = model_antenna(*model, settings, false, engine());
        EXPECT_TRUE(outcome.figures.has_value()) << outcome.error;
        return outcome.figures.value_or(ModelFigures{});
    }

};

// A half-wave dipole cut to 468 / F feet resonates a few percent above its
// design frequency: a check of the physics, across the HF bands.
TEST_F(ModelCommandTest, TheRuleOfThumbDipoleResonatesAFewPercentHigh) {
    for (const char* frequency : {"1.9", "7.1", "14.2", "28.4"}) {
        const ModelFigures figures = modelled("dipole", {frequency});
        ASSERT_TRUE(figures.offset_percent.has_value()) << frequency;
        // At 14.2 MHz these limits mean a resonance between about 14.34 and 14.77 MHz.
        EXPECT_GT(*figures.offset_percent, 1.0) << frequency;
        EXPECT_LT(*figures.offset_percent, 4.0) << frequency;
        // Near its resonance a thin dipole is about 70 ohms.
        EXPECT_GT(figures.resistance_ohm, 55) << frequency;
        EXPECT_LT(figures.resistance_ohm, 80) << frequency;
    }
}

// The lengths the model says to cut are the design's length figures, each
// rescaled by one scale; the design modelled again at that scale resonates
// within 0.2 % of the design frequency, for every design the model
// rescales. (The reduced dipole's and the vertical's figures, cut one
// at a time, are cut_figures_test.cpp's.)
TEST_F(ModelCommandTest, TheCutToLengthsResonateAtTheDesignFrequency) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> designs = {
        {"dipole", {"14.2"}},       {"dipole", {"3.6"}},          {"loop", {"quad", "14.2"}},
        {"loop", {"delta", "7.1"}}, {"wire-beam", {"14.2"}},      {"yagi", {"14.2"}},
        {"cubical-quad", {"14.2", "0.2"}},
    };
    for (const auto& [command, arguments] : designs) {
        SCOPED_TRACE(command + " " + arguments.back());
        FigureReport report;
        const ModelFigures figures = modelled(command, arguments, &report);
        if (::testing::Test::HasFailure()) return;
        ASSERT_FALSE(figures.resonant_lengths.empty());
        std::optional<AntennaModel> cut = model_of(command, arguments);
        ASSERT_TRUE(cut.has_value());
        ASSERT_EQ(cut->lengths.size(), figures.resonant_lengths.size());
        const double scale = *figures.resonant_lengths[0].value / *cut->lengths[0].value;
        for (std::size_t at = 0; at < cut->lengths.size(); ++at) {
            const Figure& length = figures.resonant_lengths[at];
            const Figure& designed = cut->lengths[at];
            EXPECT_EQ(length.label, designed.label);
            EXPECT_EQ(length.unit, designed.unit) << length.label;
            EXPECT_NEAR(*length.value, *designed.value * scale, 1e-12 * *length.value) << length.label;
        }
        cut->design = [design = std::move(cut->design), scale](double more, const NecSweep& sweep) {
            return design(scale * more, sweep);
        };
        const ModelSettings settings = default_model_settings();
        const ModelOutcome again = model_antenna(*cut, settings, false, engine());
        ASSERT_TRUE(again.figures.has_value()) << again.error;
        ASSERT_TRUE(again.figures->offset_percent.has_value());
        EXPECT_LE(std::abs(*again.figures->offset_percent), 0.2);
        // A beam's every sweep has its pattern run beside it, at its scale.
        const int runs_a_sweep = cut->kind == ModelKind::beam ? 2 : 1;
        EXPECT_LE(figures.nec2c_runs - figures.convergence_runs, 5 * runs_a_sweep) << "runs to converge";
    }
}

// A high-impedance feed is modelled at segments fine enough for its
// impedance to hold: the double zepp at 14.2 MHz within 5 % (of |Z|) of
// 2802 - j2737 ohms, where the guideline's own segments give 4311 - j2242.
TEST_F(ModelCommandTest, AHighImpedanceFeedIsModelledAtConvergedSegments) {
    const ModelFigures figures = modelled("double-zepp", {"14.2"});
    if (::testing::Test::HasFailure()) return;
    const std::complex<double> expected(2802, -2737);
    const std::complex<double> found(figures.resistance_ohm, figures.reactance_ohm);
    EXPECT_LE(std::abs(found - expected) / std::abs(expected), 0.05) << found;
    EXPECT_GT(figures.segment_density, 1);
}

// Over a ground every design gets its greatest gain and its take-off angle:
// a dipole, its wire along y, the strongest broadside (azimuth 0 or 180),
// at half a wave up near 28 degrees; a vertical's lower.
TEST_F(ModelCommandTest, OverAGroundEveryDesignHasItsGainAndTakeOffAngle) {
    ModelSettings settings = default_model_settings();
    settings.ground = NecGround::average;
    const ModelFigures dipole = modelled("dipole", {"14.2"}, nullptr, settings);
    if (::testing::Test::HasFailure()) return;
    ASSERT_TRUE(dipole.gain_dbi && dipole.take_off_deg && dipole.azimuth_deg);
    EXPECT_GT(*dipole.gain_dbi, 5);
    EXPECT_LT(*dipole.gain_dbi, 9);
    EXPECT_GE(*dipole.take_off_deg, 24);
    EXPECT_LE(*dipole.take_off_deg, 32);
    EXPECT_TRUE(*dipole.azimuth_deg == 0 || *dipole.azimuth_deg == 180) << *dipole.azimuth_deg;
    const ModelFigures vertical = modelled("vertical", {"quarter", "14.2"}, nullptr, settings);
    if (::testing::Test::HasFailure()) return;
    ASSERT_TRUE(vertical.gain_dbi && vertical.take_off_deg);
    EXPECT_LT(*vertical.take_off_deg, *dipole.take_off_deg);
}

TEST_F(ModelCommandTest, AnswersWithTheDesignThenTheModel) {
    const Ran answer = ran("dipole", {"14.2"}, model_request());
    EXPECT_EQ(answer.status, 0) << answer.err;
    EXPECT_EQ(answer.err, "");
    EXPECT_EQ(answer.out.rfind("Half-wave dipole: 14.2 MHz\nDESIGN FREQUENCY: 14.200 mhz.\n", 0), 0U);
    // Each piece begins with a newline so that it matches only at the start of a line, and it
    // stops before the digits that depend on nec2c. The design gives 32 ft 11.5 in; the dipole
    // resonates high, so the length to cut is longer and reaches 33 ft.
    for (const char* line : {"\nModelled with nec2c: free space, #14 copper wire\n", "\nImpedance at 14.2000 MHz: ",
                             "\nResonance: 14.", "\nSWR at 14.2000 MHz on 50 ohms: ", "\nCut to, A-LEG: 16 ft ",
                             "\nCut to, TOTAL LENGTH: 33 ft "}) {
        EXPECT_NE(answer.out.find(line), std::string::npos) << line << "\n" << answer.out;
    }
    // A zepp is fed with open line: its impedance only.
    const Ran zepp = ran("double-zepp", {"14.2"}, model_request());
    EXPECT_EQ(zepp.status, 0);
    EXPECT_NE(zepp.out.find("\nImpedance at 14.2000 MHz: "), std::string::npos);
    EXPECT_EQ(zepp.out.find("Resonance"), std::string::npos);
    EXPECT_EQ(zepp.out.find("Cut to"), std::string::npos);
    // A five-eighths wave: the bare radiator and the coil that cancels it.
    const Ran five_eighths = ran("vertical", {"five-eighths", "14.2"}, model_request());
    EXPECT_EQ(five_eighths.status, 0) << five_eighths.err;
    EXPECT_NE(five_eighths.out.find("\nSeries coil to cancel the reactance: "), std::string::npos) << five_eighths.out;
    // A beam: its gain and front-to-back.
    const Ran yagi = ran("yagi", {"14.2"}, model_request());
    EXPECT_EQ(yagi.status, 0) << yagi.err;
    EXPECT_NE(yagi.out.find("\nForward gain: "), std::string::npos);
    EXPECT_NE(yagi.out.find("\nFront to back: "), std::string::npos);
}

TEST_F(ModelCommandTest, JsonCarriesTheModel) {
    ModellingRequest request = model_request();
    request.sweep = "";
    const Ran answer = ran("wire-beam", {"14.2"}, request, {OutputUnits::metric, OutputFormat::json});
    ASSERT_EQ(answer.status, 0) << answer.err;
    const nlohmann::json json = nlohmann::json::parse(answer.out);
    const nlohmann::json& model = json["model"];
    EXPECT_EQ(model["engine"], "nec2c");
    // As typed, not the float's binary value.
    EXPECT_EQ(model["frequency_mhz"].get<double>(), 14.2);
    EXPECT_TRUE(model["impedance_ohms"]["r"].is_number());
    EXPECT_TRUE(model["impedance_ohms"]["x"].is_number());
    EXPECT_GT(model["resonance_mhz"].get<double>(), 14.2);
    EXPECT_DOUBLE_EQ(model["swr"]["z0_ohms"].get<double>(), 50);
    EXPECT_TRUE(model["gain_dbi"].is_number());
    EXPECT_TRUE(model["front_to_back_db"].is_number());
    ASSERT_EQ(model["resonant_lengths"].size(), 2U);  // the driven element's two legs
    EXPECT_EQ(model["resonant_lengths"][0]["label"], "THE LENGTH OF LEG-A IS");
    EXPECT_EQ(model["resonant_lengths"][0]["unit"], "m");
    EXPECT_GE(model["sweep"].size(), 21U);
    // A field that does not apply is left out.
    const Ran zepp = ran("double-zepp", {"14.2"}, model_request(), {OutputUnits::imperial, OutputFormat::json});
    const nlohmann::json zepp_model = nlohmann::json::parse(zepp.out)["model"];
    EXPECT_FALSE(zepp_model.contains("resonance_mhz"));
    EXPECT_FALSE(zepp_model.contains("resonant_lengths"));
    EXPECT_FALSE(zepp_model.contains("gain_dbi"));
}

TEST_F(ModelCommandTest, TheSweepTableAndItsCurve) {
    ModellingRequest request;
    request.sweep = "3";
    const Ran answer = ran("dipole", {"14.2"}, request);
    ASSERT_EQ(answer.status, 0) << answer.err;
    const std::size_t table = answer.out.find("\n      MHz    R ohms    X ohms     SWR\n");
    ASSERT_NE(table, std::string::npos) << answer.out;
    std::istringstream lines(answer.out.substr(table + 1));
    std::string line;
    std::getline(lines, line);
    int rows = 0;
    while (std::getline(lines, line) && !line.empty()) ++rows;
    EXPECT_EQ(rows, 21);
    EXPECT_NE(answer.out.find(" 13.7740 "), std::string::npos) << "3 % below";
    // The curve on its logarithmic axis, in ASCII, the design frequency's
    // and the resonance's rows marked.
    EXPECT_NE(answer.out.find("\n\n      SWR 1        1.5   2        3          5              10\n"),
              std::string::npos)
        << answer.out;
    EXPECT_NE(answer.out.find("#"), std::string::npos) << "the curve in ASCII";
    EXPECT_NE(answer.out.find(" < design\n"), std::string::npos);
    EXPECT_NE(answer.out.find(" < resonance\n"), std::string::npos);
}

TEST_F(ModelCommandTest, TheDeckGoesToItsFile) {
    ModellingRequest request;
    request.deck_file = scratch_ + "/dipole.nec";
    const Ran answer = ran("dipole", {"14.2"}, request);
    ASSERT_EQ(answer.status, 0) << answer.err;
    EXPECT_NE(answer.out.find("\nNEC-2 deck: " + *request.deck_file + "\n"), std::string::npos);
    std::ifstream file(*request.deck_file);
    std::stringstream deck;
    deck << file.rdbuf();
    // In a NEC-2 deck CM is a comment card, GW a straight wire and EN the end of the run. The
    // first comment carries the design's title.
    EXPECT_EQ(deck.str().rfind("CM Half-wave dipole: 14.2 MHz\n", 0), 0U);
    EXPECT_NE(deck.str().find("\nGW 1 "), std::string::npos);
    EXPECT_NE(deck.str().find("\nEN\n"), std::string::npos);
    // Without a file the deck alone goes to standard output.
    request.deck_file = "";
    const Ran to_output = ran("dipole", {"14.2"}, request);
    EXPECT_EQ(to_output.out, deck.str());
}

// A deck that cannot be written says where, its name escaped as any text
// the user gave is (an escape sequence in it is not sent to the terminal).
TEST_F(ModelCommandTest, ADeckThatCannotBeWrittenNamesItsFileEscaped) {
    ModellingRequest request;
    request.deck_file = scratch_ + "/no such directory/\x1b[2Jdeck \"1\".nec";
    const Ran answer = ran("dipole", {"14.2"}, request);
    EXPECT_EQ(answer.status, 1);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err, "antenna-calc dipole: cannot write the NEC-2 deck to \"" + scratch_ +
                              "/no such directory/\\e[2Jdeck \\\"1\\\".nec\": No such file or directory\n");
}

TEST_F(ModelCommandTest, RefusalsAreOneLineWithStatusTwo) {
    struct Case {
        std::string command;
        std::vector<std::string> arguments;
        ModellingRequest request;
        std::string err;
    };
    // Each request spoils one option only, so the message can come from nothing else.
    ModellingRequest wire = model_request();
    wire.wire = "7awg";
    ModellingRequest ground = model_request();
    ground.ground = "wet";
    ModellingRequest height = model_request();
    height.height = "10";
    ModellingRequest z0 = model_request();
    z0.z0 = "0";
    // No model flag here: asking for a sweep is enough to have its span checked.
    ModellingRequest sweep;
    sweep.sweep = "90";
    ModellingRequest conductor = model_request();
    conductor.conductor = "gold";
    // The first row has good options but names a tool. The last has good options and a design
    // argument out of range, which is refused in the same form as for a command without modelling.
    const Case cases[] = {
        {"q-match", {"50", "75"}, model_request(),
         "antenna-calc q-match: not an antenna: --nec, --model and their options model antennas only\n"},
        {"dipole", {"14.2"}, wire,
         "antenna-calc dipole: --wire takes a gauge from 8awg to 30awg (or #8 to #30) or a diameter with its unit "
         "(2mm, 0.08in, 0.1 to 101.6 mm), not \"7awg\"\n"},
        {"dipole", {"14.2"}, ground,
         "antenna-calc dipole: --ground takes free, perfect, poor, average or good, not \"wet\"\n"},
        {"dipole", {"14.2"}, height,
         "antenna-calc dipole: --height takes a height with its unit from 0.1 m to 300 m (10m, 30ft), not \"10\"\n"},
        {"dipole", {"14.2"}, z0, "antenna-calc dipole: --z0 takes a line impedance from 1 to 1000 ohms, not \"0\"\n"},
        {"dipole", {"14.2"}, sweep,
         "antenna-calc dipole: --sweep takes a span from 0.5 to 50 percent either side, not \"90\"\n"},
        {"dipole", {"14.2"}, conductor,
         "antenna-calc dipole: --conductor takes copper, aluminium or perfect, not \"gold\"\n"},
        {"dipole", {"2500"}, model_request(),
         "antenna-calc dipole: frequency: \"2500\" is out of range (1 to 2000 MHz)\n"},
    };
    for (const Case& c : cases) {
        const Ran refused = ran(c.command, c.arguments, c.request);
        EXPECT_EQ(refused.status, 2) << c.err;
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err, c.err);
    }
}

// Without nec2c the rule-of-thumb answer still prints, and one line says
// what modelling needs; a failing nec2c's reason is one line. Status 1.
TEST_F(ModelCommandTest, WithoutNec2cAndWhenItFails) {
    // Set by hand, so the case is the same on a machine that has nec2c. The expected line is built
    // from the same field, so the wording chosen here does not matter.
    environment_.nec2c_found = false;
    environment_.missing = "modelling needs nec2c (apt install nec2c); --nec writes the deck for any NEC-2 program";
    const Ran missing = ran("dipole", {"14.2"}, model_request());
    EXPECT_EQ(missing.status, 1);
    // 468 / 14.2 = 32.9577 ft, which is 32 ft 11.5 in; half of it, 16.4789 ft, is 16 ft 5.7 in.
    EXPECT_EQ(missing.out,
              "Half-wave dipole: 14.2 MHz\nDESIGN FREQUENCY: 14.200 mhz.\nA-LEG: 16 ft.  5.7 in.\n"
              "B-LEG: 16 ft.  5.7 in.\nTOTAL LENGTH: 32 ft. 11.5 in.\n");
    EXPECT_EQ(missing.err, "antenna-calc dipole: " + environment_.missing + "\n");

    // Needed to leave the branch for a missing program, or the script below would not be run.
    environment_.nec2c_found = true;
    // The script writes its reason to the file named by its fourth argument and exits with 255, so
    // the reason has to be read back from that file to appear in the message.
    environment_.run = options_for(fake_nec2c("failing", "echo 'SEGMENT DATA ERROR' >\"$4\"; exit 255"));
    const Ran failed = ran("dipole", {"14.2"}, model_request());
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out.rfind("Half-wave dipole: 14.2 MHz\n", 0), 0U);
    EXPECT_NE(failed.err.find("SEGMENT DATA ERROR"), std::string::npos) << failed.err;
    // The first newline must also be the last character, so the reason, itself a whole line in the
    // file, may not add a second one.
    EXPECT_EQ(failed.err.find('\n'), failed.err.size() - 1) << "one line";
}

}  // namespace
