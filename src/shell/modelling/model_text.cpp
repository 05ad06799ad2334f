// Writing the modelled figures.
#include "shell/modelling/model_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "model/units.h"
#include "nec/nec_number_text.h"
#include "shell/answer_text.h"
#include "shell/modelling/bandwidth_text.h"
#include "shell/modelling/match_text.h"
#include "shell/modelling/model_lines.h"
#include "shell/modelling/model_numbers.h"
#include "shell/modelling/pattern_text.h"
#include "shell/modelling/setting_line.h"
#include "shell/modelling/swr_curve.h"

namespace {

// The JSON numbers, to the digits the model resolves: nec2c prints
// impedances to 5 significant digits and gains to hundredths of a dB; a
// resonance interpolated between them holds about 6 digits (its offset
// ten-thousandths of a percent), an SWR from them 4, and a frequency swept
// from the design's 7.
constexpr int kImpedanceDigits = 5;
constexpr int kResonanceDigits = 6;
constexpr int kOffsetPlaces = 4;
constexpr int kSwrDigits = 4;
constexpr int kGainPlaces = 2;

// Five significant digits, whatever the size: 50.1234 ohms becomes 50.123. The JSON inductances
// and capacitances below use the same count of digits.
double impedance_value(double ohms) { return nec_rounded(ohms, kImpedanceDigits); }
// Serves angles too: model_json passes the take-off and azimuth angles through here, so a change
// to kGainPlaces changes their places as well.
double gain_value(double db) { return nec_rounded_places(db, kGainPlaces); }

// An SWR, null when infinite (all the power comes back).
nlohmann::ordered_json swr_value(double swr) {
    // The test is for a finite number, so a NaN also becomes null; JSON has no way to write
    // either.
    if (!std::isfinite(swr)) return nullptr;
    return nec_rounded(swr, kSwrDigits);
}

}  // namespace

// The first of the three that is set decides alone, even against the others: with LC_ALL "C" and
// LANG "en_US.UTF-8" the answer is false, because LANG is not looked at.
bool utf8_locale(const char* lc_all, const char* lc_ctype, const char* lang) {
    const char* named = nullptr;
    for (const char* value : {lc_all, lc_ctype, lang}) {
        // A variable set to an empty string counts as not set, and the search goes on to the next
        // one.
        if (value != nullptr && *value != '\0') {
            named = value;
            break;
        }
    }
    // With no locale named there is no sign of UTF-8, so the curve keeps to plain characters.
    if (named == nullptr) return false;
    std::string text(named);
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    // Both spellings occur in locale names, as in "en_US.UTF-8" and "en_US.utf8"; lowering the
    // case first leaves just these two to look for.
    return text.find("utf-8") != std::string::npos || text.find("utf8") != std::string::npos;
}

// Writes the blocks from the general to the detailed, each optional one only when its figures are
// there. The sweep has to stay last, since the function returns early without one.
void write_model_text(const ModelFigures& figures, OutputUnits units, bool unicode, TextOut& out) {
    for (const std::string& line : model_summary_lines(figures, units)) out << line << '\n';
    if (figures.bandwidth) write_bandwidth_text(*figures.bandwidth, out);
    write_match_text(figures, units, out);
    for (const std::string& note : model_note_texts(figures, units)) out << "note: " << note << '\n';
    if (figures.pattern) write_pattern_text(*figures.pattern, unicode, out);
    // Whatever is added below this line appears only for a model with a sweep.
    if (figures.sweep.empty()) return;
    // Settled once for the whole table, so the heading and the rows agree; a row lacking these
    // figures is filled with blanks.
    const bool pattern_columns = sweep_has_pattern(figures);
    // The heading's parts are 9, 10, 10 and 8 characters wide, the widths of the number formats in
    // the rows below. Change one and the other must follow.
    out << "\n      MHz    R ohms    X ohms     SWR" << (pattern_columns ? sweep_pattern_heading() : "") << '\n';
    for (const SweepPoint& point : figures.sweep) {
        // 14.2 MHz fills its nine places as "  14.2000". An infinite SWR is written as "inf"
        // padded to the eight places of "%8.2f", so the pattern columns after it stay in line.
        out << model_printed("%9.4f", point.frequency_mhz) << model_printed("%10.1f", point.resistance_ohm)
            << model_printed("%10.1f", point.reactance_ohm)
            << (std::isfinite(point.swr) ? model_printed("%8.2f", point.swr) : std::string("     inf"))
            << (pattern_columns ? sweep_pattern_columns(point) : "") << '\n';
    }
    // The curve: one row a frequency, SWR 1 to 10 on a logarithmic axis.
    std::vector<SwrCurvePoint> curve;
    // An infinite SWR goes into the curve as it is, not left out, so the curve has as many points
    // as the table has rows.
    for (const SweepPoint& point : figures.sweep) curve.push_back({point.frequency_mhz, point.swr});
    out << '\n';
    // The two frequencies in braces go along with the curve; the resonance is optional and may be
    // empty.
    for (const std::string& line : swr_curve_lines(curve, {figures.frequency_mhz, figures.resonance_mhz}, unicode)) {
        out << line << '\n';
    }
}

// Keys come out in the order they are set here, as ordered_json keeps it. An optional figure that
// is missing leaves its key out instead of giving null, so in the members filled here null stands
// for an SWR that is not finite.
nlohmann::ordered_json model_json(const ModelFigures& figures, OutputUnits units) {
    // The setting is in metric whatever `units` says; `units` reaches only the resonant lengths
    // and the match.
    nlohmann::ordered_json model = {
        {"engine", figures.engine},
        {"setting", setting_line(figures.setting_parts, OutputUnits::metric)},
        {"frequency_mhz", nec_rounded(figures.frequency_mhz, kSinglePrecisionDigits)},
        {"impedance_ohms", {{"r", impedance_value(figures.resistance_ohm)}, {"x", impedance_value(figures.reactance_ohm)}}},
    };
    // The thickness is held in metres and written in millimetres: 0.001 m gives 1.
    if (figures.insulation) {
        model["insulation"] = {{"material", figures.insulation->material},
                               {"relative_permittivity", figures.insulation->relative_permittivity},
                               {"thickness_mm", figures.insulation->thickness_m * 1000}};
    }
    // The offset is read without a test of its own, so whoever fills the figures must set it
    // whenever the resonance is set.
    if (figures.resonance_mhz) {
        model["resonance_mhz"] = nec_rounded(*figures.resonance_mhz, kResonanceDigits);
        model["offset_percent"] = nec_rounded_places(*figures.offset_percent, kOffsetPlaces);
    }
    if (figures.swr) {
        model["swr"] = {{"z0_ohms", figures.z0_ohm}};
        // Set between the other two so that the keys read z0_ohms, z0_from, value.
        if (figures.z0_from_design) model["swr"]["z0_from"] = "design feed";
        model["swr"]["value"] = swr_value(*figures.swr);
    }
    if (figures.gain_dbi) model["gain_dbi"] = gain_value(*figures.gain_dbi);
    if (figures.take_off_deg) model["take_off_deg"] = gain_value(*figures.take_off_deg);
    if (figures.azimuth_deg) model["azimuth_deg"] = gain_value(*figures.azimuth_deg);
    if (figures.front_to_back_db) model["front_to_back_db"] = gain_value(*figures.front_to_back_db);
    if (figures.series_inductance_uh) {
        model["series_inductance_uh"] = nec_rounded(*figures.series_inductance_uh, kImpedanceDigits);
    }
    if (figures.series_capacitance_pf) {
        model["series_capacitance_pf"] = nec_rounded(*figures.series_capacitance_pf, kImpedanceDigits);
    }
    if (figures.coil) {
        // The quality `q` is written as held; the other three are rounded to five digits.
        model["coil"] = {{"designed_uh", nec_rounded(figures.coil->designed_uh, kImpedanceDigits)},
                         {"wound_uh", nec_rounded(figures.coil->wound_uh, kImpedanceDigits)},
                         {"q", figures.coil->q},
                         {"loss_ohms", nec_rounded(figures.coil->loss_ohm, kImpedanceDigits)}};
    }
    if (figures.efficiency_percent) model["efficiency_percent"] = nec_rounded_places(*figures.efficiency_percent, 2);
    if (!figures.resonant_lengths.empty()) {
        nlohmann::ordered_json lengths = nlohmann::ordered_json::array();
        for (const Figure& length : figures.resonant_lengths) lengths.push_back(figure_json(length, units));
        model["resonant_lengths"] = std::move(lengths);
    }
    // The gain or the front to back opens this object; a trimmed take-off angle goes along with
    // them but does not open it alone.
    if (figures.trimmed_gain_dbi || figures.trimmed_front_to_back_db) {
        nlohmann::ordered_json trimmed = nlohmann::ordered_json::object();
        if (figures.trimmed_gain_dbi) trimmed["gain_dbi"] = gain_value(*figures.trimmed_gain_dbi);
        if (figures.trimmed_take_off_deg) trimmed["take_off_deg"] = gain_value(*figures.trimmed_take_off_deg);
        if (figures.trimmed_front_to_back_db) trimmed["front_to_back_db"] = gain_value(*figures.trimmed_front_to_back_db);
        model["trimmed"] = std::move(trimmed);
    }
    if (figures.bandwidth) model["bandwidth"] = bandwidth_json(*figures.bandwidth);
    if (figures.match) model["match"] = match_json(figures, units);
    if (figures.pattern) model["pattern"] = pattern_json(*figures.pattern);
    if (!figures.sweep.empty()) {
        nlohmann::ordered_json points = nlohmann::ordered_json::array();
        for (const SweepPoint& point : figures.sweep) {
            points.push_back({{"frequency_mhz", nec_rounded(point.frequency_mhz, kSinglePrecisionDigits)},
                              {"r", impedance_value(point.resistance_ohm)},
                              {"x", impedance_value(point.reactance_ohm)},
                              {"swr", swr_value(point.swr)}});
            // Adds the pattern keys in place to the point just pushed, so it must come after the
            // push_back.
            add_sweep_pattern_json(point, points.back());
        }
        model["sweep"] = std::move(points);
    }
    // These are the notes as the figures hold them; the text answer takes its own from
    // model_note_texts, which is given the units.
    if (!figures.notes.empty()) model["notes"] = figures.notes;
    return model;
}
