// The pattern as the modelled answer writes it, for fixed figures: its
// lines and plots (ASCII and braille), its JSON object with a figure the
// pattern has not left out, and a beam's sweep table with its gain and
// front-to-back columns.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/modelling/model_text.h"
#include "shell/modelling/pattern_text.h"
#include "shell/modelling/polar_plot.h"

namespace {

// A beam's pattern: a lobe ahead in azimuth every 45 degrees, and an
// elevation cut over a ground, horizon to horizon every 45 degrees.
ModelPattern beam_pattern() {
    ModelPattern pattern;
    pattern.azimuth_cut_elevation_deg = 12;
    pattern.elevation_cut_azimuth_deg = 0;
    pattern.azimuth = {{0, 7.5}, {45, 4}, {90, -6}, {135, -9.25}, {180, -6.76}, {225, -9.25}, {270, -6}, {315, 4}};
    pattern.elevation = {{0, -999.99}, {45, 5.126}, {90, -3}, {135, -4}, {180, -999.99}};
    NecPatternFigures& figures = pattern.figures;
    figures.gain_dbi = 7.5;
    figures.azimuth_deg = 0;
    figures.elevation_deg = 12;
    figures.azimuth_lobe = {.peak_deg = 0, .peak_dbi = 7.5, .low_edge_deg = 329.0625, .high_edge_deg = 30.9375,
                            .beamwidth_deg = 61.875};
    // A lobe from the horizon: no low edge.
    figures.elevation_lobe = {.peak_deg = 45,
                              .peak_dbi = 7.5,
                              .low_edge_deg = std::nullopt,
                              .high_edge_deg = 72.25,
                              .beamwidth_deg = std::nullopt};
    figures.front_to_back_db = 14.26;
    figures.front_to_rear_db = 13.104;
    return pattern;
}

std::string plot_text(const std::vector<NecCutPoint>& cut, PolarPlane plane, bool unicode) {
    std::vector<PolarPoint> points;
    for (const NecCutPoint& point : cut) points.push_back({point.angle_deg, point.gain_dbi});
    std::string text;
    for (const std::string& line : polar_plot_lines(points, plane, unicode)) text += line + "\n";
    return text;
}

std::string written(const ModelPattern& pattern, bool unicode) {
    TextOut out;
    write_pattern_text(pattern, unicode, out);
    return out.str();
}

constexpr const char* kFigureLines =
    "\n"
    "Pattern of the design as it stands:\n"
    "Greatest gain: 7.50 dBi, azimuth 0 degrees, elevation 12 degrees\n"
    "Beamwidth (-3 dB): azimuth 62 degrees, elevation open\n"
    "Front to back: 14.26 dB, worst front to rear (the rear 120 degrees): 13.10 dB\n"
    "The plots: dB below the greatest gain, 0 at the rim to -30 at the centre\n";

TEST(PatternText, FiguresThenEachCutTitledAndPlotted) {
    const ModelPattern pattern = beam_pattern();
    for (const bool unicode : {false, true}) {
        SCOPED_TRACE(unicode ? "braille" : "ascii");
        const std::string expected =
            std::string(kFigureLines) + "\nAzimuth cut at 12 degrees elevation, from above (0, +x, up):\n" +
            plot_text(pattern.azimuth, PolarPlane::azimuth, unicode) +
            "\nElevation cut through azimuth 0 degrees, from the side (ahead, 0, right):\n" +
            plot_text(pattern.elevation, PolarPlane::elevation, unicode);
        const std::string text = written(pattern, unicode);
        EXPECT_EQ(text, expected);
        // Braille cells in Unicode (U+2800 to U+28FF, E2 A0..A3 xx in
        // UTF-8), '*' marks and nothing beyond ASCII otherwise.
        const bool braille = text.find("\xe2\xa0") != std::string::npos || text.find("\xe2\xa1") != std::string::npos ||
                             text.find("\xe2\xa2") != std::string::npos || text.find("\xe2\xa3") != std::string::npos;
        EXPECT_EQ(braille, unicode);
        EXPECT_EQ(text.find('*') != std::string::npos, !unicode);
        if (!unicode) {
            for (const char c : text) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
        }
        for (std::size_t from = 0; from < text.size();) {
            const std::size_t end = text.find('\n', from);
            const std::string line = text.substr(from, end - from);
            EXPECT_LE(unicode ? line.size() / 3 + 8 : line.size(), 80U) << line;
            from = end + 1;
        }
    }
}

// The word for a beamwidth there is not: the gain never 3 dB down
// (a vertical all round), a ratio the cut has not.
TEST(PatternText, AMissingBeamwidthOrRatioSaysWhy) {
    ModelPattern pattern = beam_pattern();
    pattern.figures.azimuth_lobe = NecMainLobe{};
    pattern.figures.azimuth_lobe.peak_deg = 44;
    pattern.figures.azimuth_lobe.peak_dbi = 0.31;
    pattern.figures.azimuth_lobe.never_3db_down = true;
    pattern.figures.elevation_lobe.beamwidth_deg = 31.5;
    pattern.figures.front_to_back_db.reset();
    pattern.figures.front_to_rear_db.reset();
    const std::string text = written(pattern, false);
    EXPECT_NE(text.find("\nBeamwidth (-3 dB): azimuth omnidirectional, elevation 32 degrees\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\nFront to back: none, worst front to rear (the rear 120 degrees): none\n"),
              std::string::npos)
        << text;
}

TEST(PatternJson, CutsAndFiguresAFigureThereIsNotLeftOut) {
    const nlohmann::ordered_json json = pattern_json(beam_pattern());
    EXPECT_EQ(json.dump(),
              "{\"azimuth\":[{\"deg\":0.0,\"dbi\":7.5},{\"deg\":45.0,\"dbi\":4.0},{\"deg\":90.0,\"dbi\":-6.0},"
              "{\"deg\":135.0,\"dbi\":-9.25},{\"deg\":180.0,\"dbi\":-6.76},{\"deg\":225.0,\"dbi\":-9.25},"
              "{\"deg\":270.0,\"dbi\":-6.0},{\"deg\":315.0,\"dbi\":4.0}],"
              "\"elevation\":[{\"deg\":0.0,\"dbi\":-999.99},{\"deg\":45.0,\"dbi\":5.13},{\"deg\":90.0,\"dbi\":-3.0},"
              "{\"deg\":135.0,\"dbi\":-4.0},{\"deg\":180.0,\"dbi\":-999.99}],"
              "\"gain_dbi\":7.5,\"azimuth_deg\":0.0,\"elevation_deg\":12.0,\"beamwidth_azimuth_deg\":61.9,"
              "\"front_to_back_db\":14.26,\"front_to_rear_db\":13.1}");
}

// The model's text and JSON carry the pattern after the notes, and a beam's
// sweep table its gain and front to back, only where the figures have them.
TEST(PatternText, ModelTextAndJsonCarryThePatternAndTheSweepColumns) {
    ModelFigures figures;
    figures.frequency_mhz = 14.2;
    figures.resistance_ohm = 35;
    figures.reactance_ohm = -0.5;
    figures.notes = {"a note"};
    figures.sweep = {{14.0, 30.25, -20.5, 1.91, 9.875, 20.5}, {14.2, 35, -0.5, 1.43, 10.33, 23.6}};
    TextOut out;
    write_model_text(figures, OutputUnits::imperial, false, out);
    const std::string table =
        "\n      MHz    R ohms    X ohms     SWR  gain dBi  F/B dB\n"
        "  14.0000      30.2     -20.5    1.91      9.88   20.50\n"
        "  14.2000      35.0      -0.5    1.43     10.33   23.60\n";
    EXPECT_NE(out.str().find(table), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("Pattern"), std::string::npos);

    const nlohmann::ordered_json json = model_json(figures, OutputUnits::imperial);
    EXPECT_EQ(json["sweep"][0].dump(),
              "{\"frequency_mhz\":14.0,\"r\":30.25,\"x\":-20.5,\"swr\":1.91,\"gain_dbi\":9.88,\"front_to_back_db\":20.5}");
    EXPECT_FALSE(json.contains("pattern"));

    figures.pattern = beam_pattern();
    TextOut with;
    write_model_text(figures, OutputUnits::imperial, false, with);
    EXPECT_NE(with.str().find("note: a note\n" + std::string(kFigureLines)), std::string::npos) << with.str();
    EXPECT_EQ(model_json(figures, OutputUnits::imperial)["pattern"], pattern_json(beam_pattern()));

    // Without the pattern's figures the sweep table is as it was.
    for (SweepPoint& point : figures.sweep) point.gain_dbi = point.front_to_back_db = std::nullopt;
    TextOut plain;
    write_model_text(figures, OutputUnits::imperial, false, plain);
    EXPECT_NE(plain.str().find("\n      MHz    R ohms    X ohms     SWR\n  14.0000      30.2     -20.5    1.91\n"),
              std::string::npos);
    EXPECT_FALSE(model_json(figures, OutputUnits::imperial)["sweep"][0].contains("gain_dbi"));
}

}  // namespace
