// Writing the modelled radiation pattern: figures, polar plots and JSON.
#include "shell/modelling/pattern_text.h"

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "nec/nec_number_text.h"
#include "shell/modelling/model_numbers.h"
#include "shell/modelling/polar_plot.h"

namespace {

// Gains and angles to the hundredths nec2c prints; a beamwidth, found
// between samples 2 degrees apart, to a tenth of a degree.
constexpr int kGainPlaces = 2;
constexpr int kAnglePlaces = 2;
constexpr int kBeamwidthPlaces = 1;

// Whole degrees are for the text only: 26.6 reads "27 degrees", while the JSON keeps more places.
std::string degrees(double angle) { return model_printed("%.0f", angle) + " degrees"; }

// Without a beamwidth there are two cases: a lobe that never falls 3 dB is "omnidirectional", and
// any other is "open".
std::string beamwidth_text(const NecMainLobe& lobe) {
    if (lobe.beamwidth_deg) return degrees(*lobe.beamwidth_deg);
    return lobe.never_3db_down ? "omnidirectional" : "open";
}

// The test is whether a value is there, not whether it is zero: a ratio of 0 prints as "0.00 dB",
// and "none" means there is no figure.
std::string ratio_text(const std::optional<double>& db) { return db ? model_printed("%.2f", *db) + " dB" : "none"; }

// The gains go over as dBi, in the order of the cut; nothing here makes them relative to the
// greatest gain.
std::vector<PolarPoint> polar_points(const std::vector<NecCutPoint>& cut) {
    std::vector<PolarPoint> points;
    for (const NecCutPoint& point : cut) points.push_back({point.angle_deg, point.gain_dbi});
    return points;
}

void write_plot(const std::string& title, const std::vector<NecCutPoint>& cut, PolarPlane plane, bool unicode,
                TextOut& out) {
    out << '\n' << title << '\n';
    for (const std::string& line : polar_plot_lines(polar_points(cut), plane, unicode)) out << line << '\n';
}

// Starts as an array, not a null value, so a cut without points is written as [] and readers can
// loop over it in either case.
nlohmann::ordered_json cut_json(const std::vector<NecCutPoint>& cut) {
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    for (const NecCutPoint& point : cut) {
        points.push_back({{"deg", nec_rounded_places(point.angle_deg, kAnglePlaces)},
                          {"dbi", nec_rounded_places(point.gain_dbi, kGainPlaces)}});
    }
    return points;
}

}  // namespace

// Writes the figures first, then the two plots under one line explaining their scale. `unicode`
// affects only the plots.
void write_pattern_text(const ModelPattern& pattern, bool unicode, TextOut& out) {
    const NecPatternFigures& figures = pattern.figures;
    out << "\nPattern of the design as it stands:\n";
    out << "Greatest gain: " << model_printed("%.2f", figures.gain_dbi) << " dBi, azimuth " << degrees(figures.azimuth_deg)
        << ", elevation " << degrees(figures.elevation_deg) << '\n';
    out << "Beamwidth (-3 dB): azimuth " << beamwidth_text(figures.azimuth_lobe) << ", elevation "
        << beamwidth_text(figures.elevation_lobe) << '\n';
    out << "Front to back: " << ratio_text(figures.front_to_back_db)
        << ", worst front to rear (the rear 120 degrees): " << ratio_text(figures.front_to_rear_db) << '\n';
    out << "The plots: dB below the greatest gain, 0 at the rim to -30 at the centre\n";
    // The titles name the angles at which the cuts were taken, from the pattern's own fields, not
    // the direction of greatest gain printed above.
    write_plot("Azimuth cut at " + degrees(pattern.azimuth_cut_elevation_deg) + " elevation, from above (0, +x, up):",
               pattern.azimuth, PolarPlane::azimuth, unicode, out);
    write_plot("Elevation cut through azimuth " + degrees(pattern.elevation_cut_azimuth_deg) +
                   ", from the side (ahead, 0, right):",
               pattern.elevation, PolarPlane::elevation, unicode, out);
}

// Both cuts and the direction of greatest gain are always written; the beamwidths and ratios only
// when they exist.
nlohmann::ordered_json pattern_json(const ModelPattern& pattern) {
    const NecPatternFigures& figures = pattern.figures;
    nlohmann::ordered_json json = {
        {"azimuth", cut_json(pattern.azimuth)},
        {"elevation", cut_json(pattern.elevation)},
        {"gain_dbi", nec_rounded_places(figures.gain_dbi, kGainPlaces)},
        {"azimuth_deg", nec_rounded_places(figures.azimuth_deg, kAnglePlaces)},
        {"elevation_deg", nec_rounded_places(figures.elevation_deg, kAnglePlaces)},
    };
    // The key is left out both for a lobe that never falls 3 dB and for an open one; only the text
    // has words for the two.
    if (figures.azimuth_lobe.beamwidth_deg) {
        json["beamwidth_azimuth_deg"] = nec_rounded_places(*figures.azimuth_lobe.beamwidth_deg, kBeamwidthPlaces);
    }
    if (figures.elevation_lobe.beamwidth_deg) {
        json["beamwidth_elevation_deg"] = nec_rounded_places(*figures.elevation_lobe.beamwidth_deg, kBeamwidthPlaces);
    }
    // Left out where the text says "none"; a ratio of 0 is still written.
    if (figures.front_to_back_db) json["front_to_back_db"] = nec_rounded_places(*figures.front_to_back_db, kGainPlaces);
    if (figures.front_to_rear_db) json["front_to_rear_db"] = nec_rounded_places(*figures.front_to_rear_db, kGainPlaces);
    return json;
}

// One point with either figure is enough to give the whole table both columns; an empty sweep
// gives false.
bool sweep_has_pattern(const ModelFigures& figures) {
    for (const SweepPoint& point : figures.sweep) {
        if (point.gain_dbi || point.front_to_back_db) return true;
    }
    return false;
}

// Ten and eight characters wide, the widths sweep_pattern_columns fills, so the two must be
// changed together.
std::string sweep_pattern_heading() { return "  gain dBi  F/B dB"; }

std::string sweep_pattern_columns(const SweepPoint& point) {
    return (point.gain_dbi ? model_printed("%10.2f", *point.gain_dbi) : std::string(10, ' ')) +
           (point.front_to_back_db ? model_printed("%8.2f", *point.front_to_back_db) : std::string(8, ' '));
}

// Adds to the point's object in place and leaves its other keys alone. Each point is judged by
// itself, so points of one sweep may differ in their keys, where the table would show blanks.
void add_sweep_pattern_json(const SweepPoint& point, nlohmann::ordered_json& json) {
    if (point.gain_dbi) json["gain_dbi"] = nec_rounded_places(*point.gain_dbi, kGainPlaces);
    if (point.front_to_back_db) json["front_to_back_db"] = nec_rounded_places(*point.front_to_back_db, kGainPlaces);
}
