// A beam's pattern figures: cos^n and limacon patterns built here, whose
// beamwidths and ratios are known in closed form, turned to put the lobe
// across 0/360; an omnidirectional cut; sectors that end inside the lobe;
// the cuts read from a stored nec2c output of a three-element beam, and the
// RP cards that ask for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "nec/nec_deck.h"
#include "nec/nec_pattern_figures.h"
#include "nec/nec_test_files.h"
#include "nec/sample_designs.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180;

double db(double power) { return 10 * std::log10(power); }

// A full azimuth cut every `step` degrees of a pattern given as power
// relative to the peak, turned so that the peak lies at `forward`, with
// the peak's gain added.
template <typename Power>
std::vector<NecCutPoint> cut_of(Power power, double forward, double step = 2, double peak_dbi = 7) {
    std::vector<NecCutPoint> cut;
    for (double angle = 0; angle < 360 - 1e-9; angle += step) {
        const double p = power(angle - forward);
        cut.push_back({angle, p > 0 ? peak_dbi + db(p) : -999.99});
    }
    return cut;
}

// cos^n of the angle off the peak in front, nothing behind: 3 dB down at
// acos(10^(-0.3/n)) either side (a hair inside the half-power angle).
auto cos_power(double n) {
    return [n](double off) {
        const double c = std::cos(off * kDegree);
        return c > 0 ? std::pow(c, n) : 0.0;
    };
}

// The field of a limacon (1 + a cos) / (1 + a), squared: back (1 - a) /
// (1 + a), the strongest rear direction 120 degrees off, (1 - a/2) / (1 + a).
// 3 dB down where the field is 10^(-0.15) of the peak.
double three_db_off_cos(double n) { return std::acos(std::pow(10.0, -0.3 / n)) / kDegree; }

auto limacon_power(double a) {
    return [a](double off) { return std::pow((1 + a * std::cos(off * kDegree)) / (1 + a), 2); };
}

TEST(NecPatternFigures, FindsTheHalfPowerBeamwidthAcrossZero) {
    for (const double n : {2.0, 8.0, 40.0}) {
        const double half_width = three_db_off_cos(n);
        for (const double forward : {0.0, 90.0, 356.0}) {
            SCOPED_TRACE(testing::Message() << "cos^" << n << " at " << forward);
            const auto lobe = nec_main_lobe(cut_of(cos_power(n), forward, 1));
            ASSERT_TRUE(lobe);
            EXPECT_DOUBLE_EQ(lobe->peak_deg, forward);
            EXPECT_NEAR(lobe->peak_dbi, 7, 1e-12);
            EXPECT_FALSE(lobe->never_3db_down);
            ASSERT_TRUE(lobe->beamwidth_deg && lobe->low_edge_deg && lobe->high_edge_deg);
            // Linear in dB between samples 1 degree apart: within 0.05.
            EXPECT_NEAR(*lobe->beamwidth_deg, 2 * half_width, 0.05);
            const double low = std::fmod(forward - half_width + 360, 360);
            const double high = std::fmod(forward + half_width, 360);
            EXPECT_NEAR(*lobe->low_edge_deg, low, 0.03);
            EXPECT_NEAR(*lobe->high_edge_deg, high, 0.03);
        }
    }
}

TEST(NecPatternFigures, GivesTheFrontToBackAndTheWorstFrontToRear) {
    for (const double a : {0.3, 0.8}) {
        for (const double forward : {0.0, 200.0}) {
            SCOPED_TRACE(testing::Message() << "a " << a << " at " << forward);
            const auto figures = nec_azimuth_figures(cut_of(limacon_power(a), forward));
            ASSERT_TRUE(figures);
            ASSERT_TRUE(figures->front_to_back_db && figures->front_to_rear_db);
            EXPECT_NEAR(*figures->front_to_back_db, 20 * std::log10((1 + a) / (1 - a)), 1e-9);
            EXPECT_NEAR(*figures->front_to_rear_db, 20 * std::log10((1 + a) / (1 - a / 2)), 1e-9);
            const double half = std::acos(((1 + a) * std::pow(10.0, -0.15) - 1) / a) / kDegree;
            ASSERT_TRUE(figures->lobe.beamwidth_deg);
            EXPECT_NEAR(*figures->lobe.beamwidth_deg, 2 * half, 0.05);
        }
    }
}

TEST(NecPatternFigures, TakesTheRearLobeBetweenSamplesAndAtTheEnds) {
    // A rear lobe peaking between samples, 150 degrees off: the worst
    // front-to-rear is against the stronger of its two samples; one just
    // outside the rear 120 degrees does not count.
    std::vector<NecCutPoint> cut;
    for (int angle = 0; angle < 360; angle += 10) cut.push_back({double(angle), -20.0});
    auto at = [&](int angle) -> double& { return cut[static_cast<std::size_t>(angle / 10)].gain_dbi; };
    at(0) = 10;
    at(10) = at(350) = 8;
    at(20) = at(340) = 5;
    at(140) = -2;
    at(150) = -1;
    at(110) = 4;  // 110 off the forward direction: not rear
    at(180) = -6;
    const auto figures = nec_azimuth_figures(cut);
    ASSERT_TRUE(figures && figures->front_to_back_db && figures->front_to_rear_db);
    EXPECT_DOUBLE_EQ(*figures->front_to_back_db, 16);
    EXPECT_DOUBLE_EQ(*figures->front_to_rear_db, 11);
    // The rear's ends are interpolated: 120 degrees off lies between 110
    // (4 dB) and 130 (-20 dB).
    at(110) = 4;
    at(120) = 0;  // now the sample at 120 itself is the strongest rear
    EXPECT_DOUBLE_EQ(*nec_azimuth_figures(cut)->front_to_rear_db, 10);
}

TEST(NecPatternFigures, SaysWhenTheGainNeverFallsThreeDecibels) {
    std::vector<NecCutPoint> omni;
    for (int angle = 0; angle < 360; angle += 2) omni.push_back({double(angle), 2.1 + 0.5 * std::sin(angle * kDegree)});
    const auto lobe = nec_main_lobe(omni);
    ASSERT_TRUE(lobe);
    EXPECT_TRUE(lobe->never_3db_down);
    EXPECT_NEAR(lobe->peak_deg, 90, 1e-12);
    EXPECT_FALSE(lobe->beamwidth_deg || lobe->low_edge_deg || lobe->high_edge_deg);
    // Just 3 dB down is down.
    omni[10].gain_dbi = lobe->peak_dbi - 3;
    EXPECT_FALSE(nec_main_lobe(omni)->never_3db_down);
    EXPECT_FALSE(nec_main_lobe(std::vector<NecCutPoint>{}));
    EXPECT_FALSE(nec_pattern_figures(omni, std::vector<NecCutPoint>{}));
}

TEST(NecPatternFigures, LeavesOutAnEdgeBeyondASector) {
    // An elevation cut over ground, horizon to horizon: a lobe at 10
    // degrees whose lower -3 dB point would lie below the horizon.
    std::vector<NecCutPoint> cut;
    for (int angle = 0; angle <= 180; angle += 2) {
        const double off = angle - 10.0;
        cut.push_back({double(angle), 5 + db(std::max(std::pow(std::cos(off * kDegree), 6), 1e-6))});
    }
    const auto lobe = nec_main_lobe(cut);
    ASSERT_TRUE(lobe);
    EXPECT_DOUBLE_EQ(lobe->peak_deg, 10);
    EXPECT_FALSE(lobe->low_edge_deg);
    ASSERT_TRUE(lobe->high_edge_deg);
    EXPECT_NEAR(*lobe->high_edge_deg, 10 + three_db_off_cos(6), 0.05);
    EXPECT_FALSE(lobe->beamwidth_deg);
    EXPECT_FALSE(lobe->never_3db_down);
    // A sector knows no gain beyond its ends, and an azimuth sector
    // without the back has no ratios.
    EXPECT_FALSE(nec_cut_gain(cut, -2));
    EXPECT_FALSE(nec_cut_gain(cut, 182));
    EXPECT_NEAR(*nec_cut_gain(cut, 11), (cut[5].gain_dbi + cut[6].gain_dbi) / 2, 1e-12);
    const auto sector = nec_azimuth_figures(std::vector<NecCutPoint>(cut.begin(), cut.begin() + 46));
    ASSERT_TRUE(sector);
    EXPECT_FALSE(sector->front_to_back_db);
    EXPECT_FALSE(sector->front_to_rear_db);
}

TEST(NecPatternFigures, TakesAFullCircleGivenWithBothEndsOrAsSignedAngles) {
    // -180 to 180, as an elevation cut in free space comes: a circle.
    std::vector<NecCutPoint> signed_cut;
    for (int angle = -180; angle <= 180; angle += 2) {
        signed_cut.push_back({double(angle), db(std::max(std::pow(std::cos(angle * kDegree), 2), 1e-6))});
    }
    const auto lobe = nec_main_lobe(signed_cut);
    ASSERT_TRUE(lobe && lobe->beamwidth_deg);
    EXPECT_NEAR(*lobe->beamwidth_deg, 2 * three_db_off_cos(2), 0.05);
    EXPECT_NEAR(*lobe->low_edge_deg, 360 - three_db_off_cos(2), 0.03);
    EXPECT_NEAR(*nec_cut_gain(signed_cut, 359), *nec_cut_gain(signed_cut, -1), 1e-12);
    EXPECT_NEAR(*nec_cut_gain(signed_cut, 361), *nec_cut_gain(signed_cut, 1), 1e-12);
}

TEST(NecPatternFigures, CombinesTheTwoCuts) {
    const auto azimuth = cut_of(cos_power(4), 0, 2, 8);
    std::vector<NecCutPoint> elevation;
    for (int angle = 0; angle <= 180; angle += 2) {
        const double off = angle - 30.0;
        elevation.push_back({double(angle), 8.5 + db(std::max(std::pow(std::cos(off * kDegree), 10), 1e-6))});
    }
    const auto figures = nec_pattern_figures(azimuth, elevation);
    ASSERT_TRUE(figures);
    EXPECT_DOUBLE_EQ(figures->gain_dbi, 8.5);
    EXPECT_DOUBLE_EQ(figures->azimuth_deg, 0);
    EXPECT_DOUBLE_EQ(figures->elevation_deg, 30);
    ASSERT_TRUE(figures->azimuth_lobe.beamwidth_deg && figures->elevation_lobe.beamwidth_deg);
    EXPECT_NEAR(*figures->azimuth_lobe.beamwidth_deg, 2 * three_db_off_cos(4), 0.1);
    EXPECT_NEAR(*figures->elevation_lobe.beamwidth_deg, 2 * three_db_off_cos(10), 0.1);
    EXPECT_TRUE(figures->front_to_back_db);
}

// The stored run: a three-element beam for 14.2 MHz along +x in free space
// with an azimuth cut at the horizon and an elevation cut all round at
// azimuth 0, both every 2 degrees.
TEST(NecPatternFigures, ReadsTheCutsOfAStoredBeam) {
    const NecOutput output = parse_nec_output(stored_output("yagi_cuts"));
    ASSERT_TRUE(output.ok()) << output.error;
    ASSERT_EQ(output.frequencies.size(), 1u);
    const NecFrequencyResult& result = output.frequencies[0];
    const std::vector<NecCutPoint> azimuth = nec_azimuth_cut(result, 0);
    const std::vector<NecCutPoint> elevation = nec_elevation_cut(result, 0);
    ASSERT_EQ(azimuth.size(), 180u);
    // Theta -180 and 180 are one direction, listed once as angles 270 and
    // -90; the horizon ahead comes in both cuts and is kept once.
    EXPECT_EQ(elevation.size(), 181u);
    EXPECT_DOUBLE_EQ(elevation.front().angle_deg, -90);
    EXPECT_DOUBLE_EQ(elevation.back().angle_deg, 270);

    const auto figures = nec_pattern_figures(azimuth, elevation);
    ASSERT_TRUE(figures);
    EXPECT_DOUBLE_EQ(figures->gain_dbi, 8.45);  // as printed at theta 90, phi 0
    EXPECT_DOUBLE_EQ(figures->azimuth_deg, 0);
    EXPECT_DOUBLE_EQ(figures->elevation_deg, 0);
    EXPECT_DOUBLE_EQ(*figures->front_to_back_db, 8.45 - *nec_gain_dbi(result, 90, 180));

    // The worst rear: the strongest printed gain 120 to 240 degrees round.
    double strongest_rear = -1000;
    for (const NecCutPoint& point : azimuth) {
        if (point.angle_deg >= 120 && point.angle_deg <= 240) strongest_rear = std::max(strongest_rear, point.gain_dbi);
    }
    EXPECT_NEAR(*figures->front_to_rear_db, 8.45 - strongest_rear, 1e-9);
    EXPECT_LE(*figures->front_to_rear_db, *figures->front_to_back_db);

    // The beam is symmetric about its boom: the azimuth edges mirror each
    // other across 0, each between the printed samples around 3 dB down.
    struct Plane {
        const NecMainLobe& lobe;
        const std::vector<NecCutPoint>& cut;
    };
    for (const Plane& plane : {Plane{figures->azimuth_lobe, azimuth}, Plane{figures->elevation_lobe, elevation}}) {
        const NecMainLobe& lobe = plane.lobe;
        const std::vector<NecCutPoint>& cut = plane.cut;
        ASSERT_TRUE(lobe.low_edge_deg && lobe.high_edge_deg && lobe.beamwidth_deg);
        EXPECT_NEAR(*lobe.low_edge_deg, 360 - *lobe.high_edge_deg, 0.01);
        const double edge = *lobe.high_edge_deg;
        const double below = 2 * std::floor(edge / 2);
        EXPECT_GT(*nec_cut_gain(cut, below), 8.45 - 3) << edge;
        EXPECT_LE(*nec_cut_gain(cut, below + 2), 8.45 - 3) << edge;
        EXPECT_NEAR(*lobe.beamwidth_deg, 2 * edge, 0.02);
    }
    // The azimuth cut of a horizontal beam is its E plane, along the
    // elements, narrowed by their own pattern: narrower than the elevation.
    EXPECT_LT(*figures->azimuth_lobe.beamwidth_deg, *figures->elevation_lobe.beamwidth_deg);
}

TEST(NecPatternFigures, AsksForTheCutsNec2cWasRunWith) {
    // The stored deck's cards are what the functions write.
    const std::vector<DeckCard> stored = cards_named(deck_cards(read_text_file(nec_decks_folder() / "yagi_cuts.nec")), "RP");
    ASSERT_EQ(stored.size(), 2u);
    NecDesign yagi = sample_yagi();
    yagi.pattern = nec_full_azimuth_cut(0);
    const std::vector<DeckCard> written = cards_named(deck_cards(nec_deck(yagi)), "RP");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].fields, stored[0].fields);
    EXPECT_EQ(nec_elevation_cut_card({.azimuth_deg = 0, .step_deg = 2, .all_round = true}),
              "RP 0 181 1 1000 -180 0 2 0\n");
    EXPECT_EQ(deck_cards(nec_elevation_cut_card({.azimuth_deg = 0, .step_deg = 2, .all_round = true}))[0].fields,
              stored[1].fields);
    // Over a ground: horizon to horizon through the zenith.
    EXPECT_EQ(nec_elevation_cut_card({.azimuth_deg = 90, .step_deg = 1, .all_round = false}),
              "RP 0 181 1 1000 -90 90 1 0\n");
    EXPECT_EQ(nec_elevation_cut_card({.azimuth_deg = 22.5, .step_deg = 5, .all_round = false}),
              "RP 0 37 1 1000 -90 22.5 5 0\n");
}

}  // namespace
