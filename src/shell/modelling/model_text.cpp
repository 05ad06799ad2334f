// Writing the modelled figures.
#include "shell/modelling/model_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "model/units.h"
#include "shell/answer_text.h"

namespace {

// A value too wide for its fixed form here (nec2c may give 1e308) is
// written in exponent form instead of being cut.
std::string printed(const char* format, double value) {
    std::array<char, 64> text{};
    const int length = std::snprintf(text.data(), text.size(), format, value);
    if (length >= static_cast<int>(text.size())) std::snprintf(text.data(), text.size(), "%.6g", value);
    return text.data();
}

std::string impedance_text(double resistance, double reactance) {
    return printed("%.1f", resistance) + (reactance < 0 ? " - j" : " + j") + printed("%.1f", std::abs(reactance)) +
           " ohms";
}

std::string mhz_text(double mhz) { return printed("%.4f", mhz) + " MHz"; }

}  // namespace

bool utf8_locale(const char* lc_all, const char* lc_ctype, const char* lang) {
    const char* named = nullptr;
    for (const char* value : {lc_all, lc_ctype, lang}) {
        if (value != nullptr && *value != '\0') {
            named = value;
            break;
        }
    }
    if (named == nullptr) return false;
    std::string text(named);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find("utf-8") != std::string::npos || text.find("utf8") != std::string::npos;
}

std::string swr_bar(double swr, double full_scale, int width, bool unicode) {
    const double shown = std::isfinite(swr) ? std::min(swr, full_scale) : full_scale;
    const int eighths = static_cast<int>(std::lround(shown / full_scale * width * 8));
    if (!unicode) return std::string(static_cast<std::size_t>((eighths + 4) / 8), '#');
    constexpr std::array<std::string_view, 8> kParts{"", "\u258f", "\u258e", "\u258d", "\u258c", "\u258b", "\u258a",
                                                     "\u2589"};
    std::string bar;
    for (int full = 0; full < eighths / 8; ++full) bar += "\u2588";
    bar += kParts[static_cast<std::size_t>(eighths % 8)];
    return bar;
}

void write_model_text(const ModelFigures& figures, OutputUnits units, bool unicode, TextOut& out) {
    out << "Modelled with " << figures.engine << ": " << figures.setting << '\n';
    out << "Impedance at " << mhz_text(figures.frequency_mhz) << ": "
        << impedance_text(figures.resistance_ohm, figures.reactance_ohm) << '\n';
    if (figures.series_inductance_uh) {
        out << "Series coil to cancel the reactance: " << printed("%.3f", *figures.series_inductance_uh) << " uH\n";
    }
    if (figures.series_capacitance_pf) {
        out << "Series capacitor to cancel the reactance: " << printed("%.1f", *figures.series_capacitance_pf)
            << " pF\n";
    }
    // A loaded design's coils: as designed and as wound, their loss and
    // the efficiency it leaves.
    if (figures.coil) {
        out << "Coils: " << printed("%.2f", figures.coil->designed_uh) << " uH designed, "
            << printed("%.2f", figures.coil->wound_uh) << " uH as wound (modelled), Q "
            << printed("%g", figures.coil->q) << ": " << printed("%.2f", figures.coil->loss_ohm) << " ohms loss each\n";
    }
    if (figures.efficiency_percent) out << "Efficiency: " << printed("%.1f", *figures.efficiency_percent) << " %\n";
    if (figures.resonance_mhz) {
        out << "Resonance: " << mhz_text(*figures.resonance_mhz) << " (" << printed("%+.2f", *figures.offset_percent)
            << " %)\n";
    }
    if (figures.swr) {
        out << "SWR at " << mhz_text(figures.frequency_mhz) << " on " << printed("%g", figures.z0_ohm)
            << (figures.z0_from_design ? " ohms, the design's feed line" : " ohms")
            << ": " << (std::isfinite(*figures.swr) ? printed("%.2f", *figures.swr) : "infinite") << '\n';
    }
    if (figures.gain_dbi) {
        out << "Forward gain: " << printed("%.2f", *figures.gain_dbi) << " dBi";
        if (figures.take_off_deg) out << " at " << printed("%.0f", *figures.take_off_deg) << " degrees elevation";
        out << '\n';
    }
    if (figures.front_to_back_db) out << "Front to back: " << printed("%.2f", *figures.front_to_back_db) << " dB\n";
    for (const Figure& length : figures.resonant_lengths) {
        out << "Cut to, " << figure_line_label(length, units) << ": " << figure_line_text(length, units) << '\n';
    }
    if (figures.sweep.empty()) return;
    out << "\n      MHz    R ohms    X ohms     SWR\n";
    for (const SweepPoint& point : figures.sweep) {
        out << printed("%9.4f", point.frequency_mhz) << printed("%10.1f", point.resistance_ohm)
            << printed("%10.1f", point.reactance_ohm)
            << (std::isfinite(point.swr) ? printed("%8.2f", point.swr) : std::string("     inf")) << '\n';
    }
    // The curve: one bar a frequency, SWR 1 to 10 over 50 columns.
    constexpr double kFullScale = 10;
    out << "\nSWR      1" << std::string(44, ' ') << "10\n";
    for (const SweepPoint& point : figures.sweep) {
        out << printed("%9.4f", point.frequency_mhz) << ' ' << swr_bar(point.swr, kFullScale, 50, unicode) << '\n';
    }
}

nlohmann::ordered_json model_json(const ModelFigures& figures, OutputUnits units) {
    nlohmann::ordered_json model = {
        {"engine", figures.engine},
        {"setting", figures.setting},
        {"frequency_mhz", figures.frequency_mhz},
        {"impedance_ohms", {{"r", figures.resistance_ohm}, {"x", figures.reactance_ohm}}},
    };
    if (figures.insulation) {
        model["insulation"] = {{"material", figures.insulation->material},
                               {"relative_permittivity", figures.insulation->relative_permittivity},
                               {"thickness_mm", figures.insulation->thickness_m * 1000}};
    }
    if (figures.resonance_mhz) {
        model["resonance_mhz"] = *figures.resonance_mhz;
        model["offset_percent"] = *figures.offset_percent;
    }
    if (figures.swr) {
        model["swr"] = {{"z0_ohms", figures.z0_ohm}};
        if (figures.z0_from_design) model["swr"]["z0_from"] = "design feed";
        if (std::isfinite(*figures.swr)) {
            model["swr"]["value"] = *figures.swr;
        } else {
            model["swr"]["value"] = nullptr;
        }
    }
    if (figures.gain_dbi) model["gain_dbi"] = *figures.gain_dbi;
    if (figures.take_off_deg) model["take_off_deg"] = *figures.take_off_deg;
    if (figures.front_to_back_db) model["front_to_back_db"] = *figures.front_to_back_db;
    if (figures.coil) {
        model["coil"] = {{"designed_uh", figures.coil->designed_uh},
                         {"wound_uh", figures.coil->wound_uh},
                         {"q", figures.coil->q},
                         {"loss_ohms", figures.coil->loss_ohm}};
    }
    if (figures.efficiency_percent) model["efficiency_percent"] = *figures.efficiency_percent;
    if (figures.series_inductance_uh) model["series_inductance_uh"] = *figures.series_inductance_uh;
    if (figures.series_capacitance_pf) model["series_capacitance_pf"] = *figures.series_capacitance_pf;
    if (!figures.resonant_lengths.empty()) {
        nlohmann::ordered_json lengths = nlohmann::ordered_json::array();
        for (const Figure& length : figures.resonant_lengths) lengths.push_back(figure_json(length, units));
        model["resonant_lengths"] = std::move(lengths);
    }
    if (!figures.sweep.empty()) {
        nlohmann::ordered_json points = nlohmann::ordered_json::array();
        for (const SweepPoint& point : figures.sweep) {
            nlohmann::ordered_json item = {
                {"frequency_mhz", point.frequency_mhz}, {"r", point.resistance_ohm}, {"x", point.reactance_ohm}};
            if (std::isfinite(point.swr)) {
                item["swr"] = point.swr;
            } else {
                item["swr"] = nullptr;
            }
            points.push_back(std::move(item));
        }
        model["sweep"] = std::move(points);
    }
    return model;
}
