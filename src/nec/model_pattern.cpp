// The pattern run of --pattern and the cuts and figures read from it.
#include "nec/model_pattern.h"

#include <algorithm>
#include <cmath>

#include "nec/nec_figures.h"

namespace {

// Angles printed with two decimals match to this; gains printed to
// hundredths of a dB tie within it.
constexpr double kSameAngle = 0.005;
constexpr double kSameGain = 0.005;

double modulo_360(double angle) {
    double turned = std::fmod(angle, 360.0);
    if (turned < 0) turned += 360.0;
    if (turned >= 360.0 - kSameAngle) turned = 0;
    return turned;
}

// The half sky over a ground, elevations 0 to 90 every degree all round
// every 2 degrees of azimuth (16380 directions), in `bands` bands of
// neighbouring elevations, the lowest first, the first ones an elevation
// wider where they do not divide.
std::vector<NecPatternCut> half_sky(unsigned bands) {
    const int elevations = static_cast<int>(std::lround(90 / kGroundElevationStepDeg)) + 1;
    const int count = static_cast<int>(bands);
    std::vector<NecPatternCut> cuts;
    int lowest = 0;
    for (int band = 0; band < count; ++band) {
        const int wide = elevations / count + (band < elevations % count ? 1 : 0);
        cuts.push_back(NecPatternCut{.elevation_deg = lowest * kGroundElevationStepDeg,
                                     .azimuth_step_deg = kPatternStepDeg,
                                     .elevations = wide,
                                     .elevation_step_deg = kGroundElevationStepDeg});
        lowest += wide;
    }
    return cuts;
}

// The pattern runs' first frequencies as one: every direction they hold.
std::optional<NecFrequencyResult> joined_result(const Batch& batch, const std::vector<std::size_t>& places) {
    std::optional<NecFrequencyResult> joined;
    for (const std::size_t place : places) {
        const SweepRun& run = batch.sweep(place);
        if (run.results.empty()) continue;
        if (!joined) {
            joined = run.results.front();
        } else {
            const std::vector<NecGain>& more = run.results.front().pattern;
            joined->pattern.insert(joined->pattern.end(), more.begin(), more.end());
        }
    }
    return joined;
}

std::string free_space_elevation_card(double azimuth_deg) {
    return nec_elevation_cut_card({.azimuth_deg = azimuth_deg, .step_deg = kPatternStepDeg, .all_round = true});
}

}  // namespace

std::vector<PatternCards> pattern_cards(bool over_ground, unsigned runs_at_once) {
    if (!over_ground) {
        return {{nec_full_azimuth_cut(0, kPatternStepDeg), free_space_elevation_card(0) + free_space_elevation_card(90)}};
    }
    std::vector<PatternCards> cards;
    for (const NecPatternCut& band : half_sky(std::clamp(runs_at_once, 1U, kMostSkyBands))) cards.push_back({band, {}});
    return cards;
}

std::vector<std::size_t> add_pattern_runs(Batch& batch, double design_mhz, bool over_ground, int density,
                                          unsigned runs_at_once) {
    std::vector<std::size_t> places;
    for (const PatternCards& cards : pattern_cards(over_ground, runs_at_once)) {
        places.push_back(batch.add(1.0, NecSweep{design_mhz, 0, 1}, cards.grid, density, cards.more_cards));
    }
    return places;
}

std::vector<NecCutPoint> elevation_cut(const NecFrequencyResult& result, double azimuth_deg, bool over_ground) {
    const std::vector<NecCutPoint> ahead = nec_elevation_cut(result, azimuth_deg);
    const std::vector<NecCutPoint> behind = nec_elevation_cut(result, azimuth_deg + 180);
    std::vector<NecCutPoint> cut;
    // A direction at elevation e behind lies 180 - e from the horizon ahead.
    const auto add_behind = [&cut](const std::vector<NecCutPoint>& points) {
        for (const NecCutPoint& point : points) cut.push_back({180 - point.angle_deg, point.gain_dbi});
    };
    if (over_ground) {
        cut = ahead;
        add_behind(behind);
    } else {
        // The RP card all round through the azimuth or its opposite: the
        // other holds at most the azimuth cut's one point at the horizon.
        if (ahead.size() >= behind.size()) cut = ahead;
        else add_behind(behind);
        if (cut.size() < 3) return {};
        for (NecCutPoint& point : cut) point.angle_deg = modulo_360(point.angle_deg);
    }
    return nec_ascending_once(std::move(cut));
}

std::optional<ModelPattern> pattern_from_cuts(PatternCuts cuts) {
    const std::optional<NecPatternFigures> figures = nec_pattern_figures(cuts.azimuth, cuts.elevation);
    if (!figures) return std::nullopt;
    ModelPattern pattern{.azimuth_cut_elevation_deg = cuts.azimuth_cut_elevation_deg,
                         .elevation_cut_azimuth_deg = cuts.elevation_cut_azimuth_deg,
                         .azimuth = std::move(cuts.azimuth),
                         .elevation = std::move(cuts.elevation),
                         .figures = *figures};
    // The elevation cut holds the azimuth cut's peak; where nothing in it is
    // stronger, the greatest gain is that peak's, at the azimuth cut's
    // elevation (an elevation cut all of one gain has no peak of its own).
    if (figures->elevation_lobe.peak_dbi <= figures->azimuth_lobe.peak_dbi + kSameGain) {
        pattern.figures.elevation_deg = cuts.azimuth_cut_elevation_deg;
    }
    return pattern;
}

std::optional<ModelPattern> model_pattern(const Batch& batch, const std::vector<std::size_t>& places,
                                          const AntennaModel& model, const ModelSettings& settings, double design_mhz,
                                          int density, NecEngine& engine, std::string& error, int& runs) {
    const std::optional<NecFrequencyResult> joined = joined_result(batch, places);
    if (!joined) return std::nullopt;
    const NecFrequencyResult& result = *joined;
    PatternCuts cuts;
    if (settings.ground != NecGround::free_space) {
        const std::optional<NecGreatestGain> greatest = nec_greatest_gain(result);
        if (!greatest) return std::nullopt;
        cuts.azimuth_cut_elevation_deg = greatest->elevation_deg;
        cuts.elevation_cut_azimuth_deg = greatest->azimuth_deg;
        cuts.azimuth = nec_azimuth_cut(result, greatest->elevation_deg);
        cuts.elevation = elevation_cut(result, greatest->azimuth_deg, true);
        return pattern_from_cuts(std::move(cuts));
    }
    cuts.azimuth = nec_azimuth_cut(result, 0);
    const std::optional<NecMainLobe> lobe = nec_main_lobe(cuts.azimuth);
    if (!lobe) return std::nullopt;
    cuts.elevation_cut_azimuth_deg = lobe->peak_deg;
    cuts.elevation = elevation_cut(result, lobe->peak_deg, false);
    if (cuts.elevation.empty()) {
        // The peak off the axes: the elevation cut through it on its own.
        Batch further(model, settings, engine);
        const std::size_t place = further.add(1.0, NecSweep{design_mhz, 0, 1}, nec_full_azimuth_cut(0, kPatternStepDeg), density,
                                              free_space_elevation_card(lobe->peak_deg));
        if (!further.run(engine, error, runs)) return std::nullopt;
        const SweepRun& own = further.sweep(place);
        if (!own.results.empty()) cuts.elevation = elevation_cut(own.results.front(), lobe->peak_deg, false);
    }
    return pattern_from_cuts(std::move(cuts));
}

void add_beam_pattern(SweepPoint& point, const NecFrequencyResult& result, const NecPatternCut& cut) {
    if (const std::optional<NecTakeOff> take_off = nec_beam_take_off(result, cut)) {
        point.gain_dbi = take_off->figures.forward_dbi;
        point.front_to_back_db = take_off->figures.front_to_back_db;
    }
}
