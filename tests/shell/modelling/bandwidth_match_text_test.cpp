// The bandwidth's and the match's lines and JSON for fixed figures: every
// digit, the edges beyond the sweep, a level never reached, a band edge not
// swept, each match's parts in both units.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "shell/modelling/bandwidth_text.h"
#include "shell/modelling/match_text.h"
#include "shell/modelling/model_text.h"

namespace {

// Five hand-written points whose lowest SWR, 1.2, is at 14.5 MHz, so every expected edge can be
// worked out by straight-line interpolation between neighbours. The curve crosses 2 only on the
// low side, at 13.5 + 0.5 * (3.0 - 2) / (3.0 - 1.8) = 13.9167 MHz; the last point is still at 1.6,
// so the upper edge lies beyond the sweep.
ModelBandwidth fixed_bandwidth() {
    ModelBandwidth bandwidth;
    bandwidth.sweep = {{13.5, 3.0}, {14.0, 1.8}, {14.5, 1.2}, {15.0, 1.45}, {15.5, 1.6}};
    // value() throws when there is no result, so a sweep that yields no edges stops the test here.
    bandwidth.edges = nec_bandwidth(bandwidth.sweep).value();
    // 14.2 MHz picks the 20m band. Its low edge is a swept point, 1.8; 14.35 MHz falls between
    // two, giving 1.8 - 0.6 * 0.35 / 0.5 = 1.38.
    bandwidth.band = nec_band_edge_swr(bandwidth.sweep, 14.2, bands());
    return bandwidth;
}

// Mixes computed parts with sweeps and a balun set by hand, so the expected text depends on the
// nec_ functions as well as on the writers.
ModelFigures fixed_match_figures() {
    ModelFigures figures;
    figures.frequency_mhz = 14.2;
    figures.z0_ohm = 50;
    ModelMatch match;
    match.load = {112.04, -0.12};
    // Turns on the "as cut to" wording in the heading; the loaded radiator below leaves it unset
    // and its heading ends after the ohms.
    match.load_trimmed = true;
    match.quarter_wave = nec_quarter_wave_match(match.load, 50, 14.2);
    const std::vector<NecLNetwork> networks = nec_l_networks(match.load, 50, 14.2);
    // The low-pass network comes first. Its sweep crosses 2 on both sides: 13.5 + 0.5 * 1 / 1.5 =
    // 13.8333 and 14.5 + 0.5 * 0.4 / 0.9 = 14.7222 MHz.
    match.l_networks.push_back({networks.at(0), {{13.5, 3}, {14, 1.5}, {14.2, 1.0}, {14.5, 1.6}, {15, 2.5}}});
    // Every point is under 2, so neither edge is found within the sweep.
    match.l_networks.push_back({networks.at(1), {{13.5, 1.9}, {14.2, 1.0}, {15, 1.8}}});
    match.balun = NecBalun{4, 1.7934};
    figures.match = match;
    return figures;
}

TEST(BandwidthText, LinesForEachLevelAndTheBandsEdges) {
    TextOut out;
    write_bandwidth_text(fixed_bandwidth(), out);
    // The width in percent is taken against the frequency of lowest SWR: 0.9167 / 14.5 = 6.32 %.
    EXPECT_EQ(out.str(),
              "SWR under 2: 13.9167 to beyond 15.5000 MHz\n"
              "SWR under 1.5: 14.2500 to 15.1667 MHz, 916.7 kHz (6.32 %)\n"
              "SWR at the 20m band's edges: 1.80 at 14.0000 MHz, 1.38 at 14.3500 MHz\n");
    // An edge beyond the sweep has no key, hence no "high_mhz" under "swr_2".
    EXPECT_EQ(bandwidth_json(fixed_bandwidth()).dump(),
              R"({"swr_2":{"low_mhz":13.9167},"swr_1_5":{"low_mhz":14.25,"high_mhz":15.1667},)"
              R"("band":{"name":"20m","low_mhz":14.0,"high_mhz":14.35,"swr_low":1.8,"swr_high":1.38}})");
}

TEST(BandwidthText, ALevelNeverReachedAndABandEdgeNotSwept) {
    ModelBandwidth bandwidth;
    // The lowest SWR, 2.31, is above both levels, and the sweep starts above the band's low edge
    // at 14.0 MHz.
    bandwidth.sweep = {{14.1, 2.6}, {14.3, 2.31}, {14.5, 2.9}};
    bandwidth.edges = nec_bandwidth(bandwidth.sweep).value();
    bandwidth.band = nec_band_edge_swr(bandwidth.sweep, 14.2, bands());
    TextOut out;
    write_bandwidth_text(bandwidth, out);
    EXPECT_EQ(out.str(),
              "SWR under 2: nowhere, lowest 2.31 at 14.3000 MHz\n"
              "SWR under 1.5: nowhere, lowest 2.31 at 14.3000 MHz\n"
              "SWR at the 20m band's edges: not swept at 14.0000 MHz, 2.46 at 14.3500 MHz\n");
    // The unswept edge leaves out "swr_low". The other is 2.31 + 0.59 * 0.05 / 0.2 = 2.4575, shown
    // as 2.46 in the text and 2.458 here.
    EXPECT_EQ(bandwidth_json(bandwidth).dump(),
              R"({"swr_2":{},"swr_1_5":{},"band":{"name":"20m","low_mhz":14.0,"high_mhz":14.35,"swr_high":2.458}})");
}

TEST(MatchText, EachMatchWithItsParts) {
    const ModelFigures figures = fixed_match_figures();
    TextOut out;
    write_match_text(figures, OutputUnits::imperial, out);
    // The ideal line is sqrt(50 * 112.04) = 74.85 ohms, so 75 ohms leaves an SWR of 1.004. Its
    // length is 246 * 0.66 / 14.2 = 11.434 ft, or 11 ft 5.2 in.
    EXPECT_EQ(out.str(),
              "Match to 50 ohms of 112.0 - j0.1 ohms as cut to:\n"
              "  quarter wave of 75 ohms (74.8 ideal): SWR 1.00, 11 ft 5.2 in at VF 0.66\n"
              "  L network, low-pass: series 0.6242 uH, shunt 111.3 pF across the load\n"
              "    SWR under 2 after it: 13.8333 to 14.7222 MHz, 888.9 kHz\n"
              "  L network, high-pass: series 201.2 pF, shunt 1.126 uH across the load\n"
              "    SWR under 2 after it: beyond 13.5000 MHz to beyond 15.0000 MHz\n"
              "  4:1 balun: SWR 1.79\n");
    TextOut metric;
    write_match_text(figures, OutputUnits::metric, metric);
    EXPECT_NE(metric.str().find("  quarter wave of 75 ohms (74.8 ideal): SWR 1.00, 3.485 m at VF 0.66\n"),
              std::string::npos)
        << metric.str();
    // Comparing the whole dump also pins the order of the members and the rounding, which keeps
    // more digits than the text.
    EXPECT_EQ(match_json(figures, OutputUnits::imperial).dump(),
              R"([{"kind":"quarter_wave","parts":[{"kind":"line","value":75.0,"unit":"ohms"},)"
              R"({"kind":"length","value":11.4338,"unit":"ft"}],"swr":1.004,"ideal_ohms":74.847,"velocity_factor":0.66},)"
              R"({"kind":"l_network","parts":[{"kind":"series_inductor","value":0.62424,"unit":"uH"},)"
              R"({"kind":"shunt_capacitor","value":111.32,"unit":"pF"}],"swr":1.0,"pass":"low","shunt_across":"load",)"
              R"("swr_2":{"low_mhz":13.8333,"high_mhz":14.7222}},)"
              R"({"kind":"l_network","parts":[{"kind":"series_capacitor","value":201.24,"unit":"pF"},)"
              R"({"kind":"shunt_inductor","value":1.1263,"unit":"uH"}],"swr":1.0,"pass":"high","shunt_across":"load",)"
              R"("swr_2":{}},)"
              R"({"kind":"balun","parts":[{"kind":"ratio","value":4,"unit":""}],"swr":1.793}])");
}

// A loaded radiator's coil to wind, in both units, and the networks after it.
TEST(MatchText, ALoadedRadiatorsCoil) {
    ModelFigures figures;
    figures.frequency_mhz = 14.2;
    figures.z0_ohm = 50;
    figures.series_inductance_uh = 7.1448;
    ModelMatch match;
    match.load = {129.7, -637.5};
    // The coil cancels the load's -637.5 ohms: 637.5 / (2 * pi * 14.2) = 7.1452 uH. That figure is
    // the one printed, not the 7.1448 set above.
    match.series_coil = nec_series_coil(match.load, 14.2);
    // With the reactance cancelled, the networks are worked out for 129.7 ohms of pure resistance.
    const std::vector<NecLNetwork> networks = nec_l_networks({129.7, 0}, 50, 14.2);
    // With an empty sweep, no "SWR under 2 after it" line is written.
    for (const NecLNetwork& network : networks) match.l_networks.push_back({network, {}});
    figures.match = match;
    TextOut out;
    write_match_text(figures, OutputUnits::imperial, out);
    // The winding's length follows from turns and pitch: 39.02 / 8 = 4.88 in.
    EXPECT_EQ(out.str(),
              "Match to 50 ohms of 129.7 - j637.5 ohms:\n"
              "  series coil: 7.145 uH, 39.02 turns 4.88 in long on a 1.00 in form (8.00 turns/in)\n"
              "  L network after the coil, low-pass: series 0.7075 uH, shunt 109.1 pF across the load\n"
              "  L network after the coil, high-pass: series 177.5 pF, shunt 1.151 uH across the load\n");
    TextOut metric;
    write_match_text(figures, OutputUnits::metric, metric);
    EXPECT_NE(metric.str().find("  series coil: 7.145 uH, 39.02 turns 123.9 mm long on a 25.4 mm form (3.15 turns/cm)\n"),
              std::string::npos)
        << metric.str();
    // The coil leads the array, ahead of the networks. Its "swr" is what remains once the
    // reactance is gone, 129.7 / 50 = 2.594.
    const nlohmann::ordered_json coil = match_json(figures, OutputUnits::metric).at(0);
    EXPECT_EQ(coil.dump(), R"({"kind":"series_coil","parts":[{"kind":"inductor","value":7.1452,"unit":"uH"},)"
                           R"({"kind":"turns","value":39.022,"unit":"turns"},)"
                           R"({"kind":"length","value":123.894,"unit":"mm"},)"
                           R"({"kind":"form_diameter","value":25.4,"unit":"mm"},)"
                           R"({"kind":"pitch","value":3.149606,"unit":"turns/cm"}],"swr":2.594})");
}

// The model's lines: the bandwidth and the match after the cut-to lengths,
// before the notes; the JSON's members after "trimmed", before "sweep".
TEST(MatchText, TheModelsLinesAndMembersInTheirPlaces) {
    ModelFigures figures = fixed_match_figures();
    figures.bandwidth = fixed_bandwidth();
    figures.notes = {"a note"};
    TextOut out;
    write_model_text(figures, OutputUnits::imperial, false, out);
    const std::string text = out.str();
    const std::size_t bandwidth = text.find("SWR under 2: 13.9167");
    const std::size_t match = text.find("Match to 50 ohms");
    const std::size_t note = text.find("note: a note");
    // A failed search returns npos, the largest size, so the line must be known to be there before
    // its position is compared.
    ASSERT_NE(bandwidth, std::string::npos) << text;
    EXPECT_LT(bandwidth, match);
    EXPECT_LT(match, note);
    const std::string json = model_json(figures, OutputUnits::imperial).dump();
    EXPECT_LT(json.find("\"bandwidth\""), json.find("\"match\""));
    EXPECT_LT(json.find("\"match\""), json.find("\"notes\""));
}

}  // namespace
