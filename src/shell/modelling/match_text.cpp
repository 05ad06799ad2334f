// Writing the match: part values to 4 significant digits in the text (a
// part is wound or chosen to a few percent), to the 5 digits an impedance
// holds in JSON; the quarter wave's length as the answer writes lengths.
#include "shell/modelling/match_text.h"

#include <string>

#include <nlohmann/json.hpp>

#include "model/antenna/cut_length.h"
#include "nec/nec_bandwidth.h"
#include "nec/nec_figures.h"
#include "nec/nec_number_text.h"
#include "shell/answer_text.h"
#include "shell/modelling/bandwidth_text.h"
#include "shell/modelling/model_numbers.h"

namespace {

// Writes the ways of matching a modelled load to the line, as indented text lines or as a JSON
// array. Both writers walk the same ModelMatch in the same order: series coil, quarter wave, L
// networks, balun. The small helpers above them settle the units, digits and names of single
// parts, and lengths go through figure_of so that they follow the chosen output units. Without a
// match the text is empty and the array has no elements.
constexpr int kPartDigits = 4;
constexpr int kJsonDigits = 5;
constexpr int kSwrDigits = 4;

nlohmann::ordered_json swr_json(double swr) {
    if (!std::isfinite(swr)) return nullptr;
    return nec_rounded(swr, kSwrDigits);
}

// A length or a coil's figure as the answer writes one it cuts to.
Figure figure_of(const char* label, double value, Unit unit) {
    Figure figure;
    figure.label = label;
    figure.value = value;
    figure.unit = unit;
    return cut_length(figure, 1.0);
}

// Any kind but a capacitor gives uH, NecPartKind::none included, so callers test for none before
// they ask.
std::string part_unit(const NecPart& part) { return part.kind == NecPartKind::capacitor ? "pF" : "uH"; }

std::string part_text(const NecPart& part) { return significant_text(part.value, kPartDigits) + " " + part_unit(part); }

// "low-pass" or "high-pass" where the network is one, else empty.
std::string pass_of(const NecLNetwork& network) {
    // Returns the bare word: the text adds "-pass" to it and the JSON writes it as it is. A series
    // capacitor with a shunt inductor is "high"; so is either of them alone, unless low_pass() has
    // already claimed it. Two inductors give the empty string, and both writers then leave the
    // pass out.
    if (network.low_pass()) return "low";
    const bool high = network.series.kind != NecPartKind::inductor && network.shunt.kind != NecPartKind::capacitor;
    return high ? "high" : "";
}

// The load the L networks match: a loaded radiator's resistance once its
// series coil (or capacitor) cancels the reactance, else the load itself.
NecImpedance network_load(const ModelFigures& figures, const ModelMatch& match) {
    // With the reactance cancelled only the resistance is left to match: a load of 20 - j300 ohms
    // becomes 20 + j0.
    const bool cancelled = figures.series_inductance_uh || figures.series_capacitance_pf;
    return cancelled ? NecImpedance{match.load.resistance_ohm, 0} : match.load;
}

// Either part may be absent; the comma is added only when a series part came before the shunt.
std::string network_text(const NecLNetwork& network) {
    std::string text;
    if (network.series.kind != NecPartKind::none) text += "series " + part_text(network.series);
    if (network.shunt.kind != NecPartKind::none) {
        if (!text.empty()) text += ", ";
        text += "shunt " + part_text(network.shunt) + (network.shunt_across_load ? " across the load" : " across the line");
    }
    return text;
}

nlohmann::ordered_json part_json(const char* kind, double value, std::string_view unit) {
    return {{"kind", kind}, {"value", nec_rounded(value, kJsonDigits)}, {"unit", unit}};
}

// Value and unit are both taken from the one converted quantity, so they cannot disagree when the
// output units change.
nlohmann::ordered_json figure_part_json(const char* kind, const Figure& figure, OutputUnits units) {
    const Quantity quantity = figure_quantity(figure, units);
    return {{"kind", kind}, {"value", quantity.value}, {"unit", unit_symbol(quantity.unit)}};
}

}  // namespace

void write_match_text(const ModelFigures& figures, OutputUnits units, TextOut& out) {
    if (!figures.match) return;
    const ModelMatch& match = *figures.match;
    // %g drops trailing zeros, so a line of 50.0 ohms reads "50 ohms".
    out << "Match to " << model_printed("%g", figures.z0_ohm) << " ohms of "
        << model_impedance_text(match.load.resistance_ohm, match.load.reactance_ohm)
        << (match.load_trimmed ? " as cut to" : "") << ":\n";
    if (match.series_coil) {
        const NecSeriesCoil& coil = *match.series_coil;
        out << "  series coil: " << significant_text(coil.inductance_uh, kPartDigits) << " uH, "
            << model_printed("%.2f", coil.turns) << " turns "
            << figure_line_text(figure_of("length", coil.length_in, Unit::inches), units) << " long on a "
            << figure_line_text(figure_of("form", coil.diameter_in, Unit::inches), units) << " form ("
            << figure_line_text(figure_of("pitch", coil.turns_per_inch, Unit::turns_per_inch), units) << ")\n";
    }
    if (match.quarter_wave) {
        const NecQuarterWaveMatch& quarter = *match.quarter_wave;
        out << "  quarter wave of " << model_printed("%g", quarter.line_ohm) << " ohms ("
            << model_printed("%.1f", quarter.ideal_ohm) << " ideal): SWR " << model_swr_text(quarter.swr) << ", "
            << figure_line_text(figure_of("length", quarter.length_feet, Unit::feet_inches), units) << " at VF "
            << model_printed("%g", quarter.velocity_factor) << '\n';
    }
    // The condition covers both series parts, so the suffix is first set to the coil for either;
    // the next line corrects it for a capacitor. It stays empty only when neither is there.
    const char* after = match.series_coil || figures.series_capacitance_pf ? " after the coil" : "";
    if (figures.series_capacitance_pf) after = " after the capacitor";
    for (const ModelLMatch& l_match : match.l_networks) {
        const std::string pass = pass_of(l_match.network);
        out << "  L network" << after << (pass.empty() ? "" : ", " + pass + "-pass") << ": "
            << network_text(l_match.network) << '\n';
        // The network's own sweep is empty when none was made, and the line on its width is then
        // left out.
        if (!l_match.swr_after.empty()) {
            // This `after` is the bandwidth behind the network and hides the suffix of the same
            // name, which has already been written.
            const NecBandwidth after = *nec_bandwidth(l_match.swr_after, figures.frequency_mhz);
            // The minimum passed is that of the sweep behind the network, not the bare antenna's,
            // so "nowhere, lowest ..." speaks of the matched line. False leaves out the width in
            // percent.
            out << "    SWR under 2 after it: "
                << swr_edges_text(after.two_to_one, {after.minimum_mhz, after.minimum_swr}, l_match.swr_after, false)
                << '\n';
        }
    }
    if (match.balun) {
        out << "  " << match.balun->ratio << ":1 balun: SWR " << model_swr_text(match.balun->swr) << '\n';
    }
}

nlohmann::ordered_json match_json(const ModelFigures& figures, OutputUnits units) {
    nlohmann::ordered_json matches = nlohmann::ordered_json::array();
    if (!figures.match) return matches;
    const ModelMatch& match = *figures.match;
    if (match.series_coil) {
        const NecSeriesCoil& coil = *match.series_coil;
        // The SWR is taken with a reactance of 0 because the coil cancels it; what remains is the
        // resistance against the line, so 25 ohms on a 50 ohm line gives 2.
        matches.push_back(
            {{"kind", "series_coil"},
             {"parts",
              nlohmann::ordered_json::array(
                  {part_json("inductor", coil.inductance_uh, "uH"),
               {{"kind", "turns"}, {"value", nec_rounded(coil.turns, kJsonDigits)}, {"unit", "turns"}},
               figure_part_json("length", figure_of("length", coil.length_in, Unit::inches), units),
               figure_part_json("form_diameter", figure_of("form", coil.diameter_in, Unit::inches), units),
               figure_part_json("pitch", figure_of("pitch", coil.turns_per_inch, Unit::turns_per_inch), units)})},
             {"swr", swr_json(nec_swr(match.load.resistance_ohm, 0, figures.z0_ohm))}});
    }
    if (match.quarter_wave) {
        const NecQuarterWaveMatch& quarter = *match.quarter_wave;
        matches.push_back(
            {{"kind", "quarter_wave"},
             {"parts",
              nlohmann::ordered_json::array(
                  {part_json("line", quarter.line_ohm, "ohms"),
                   figure_part_json("length", figure_of("length", quarter.length_feet, Unit::feet_inches), units)})},
             {"swr", swr_json(quarter.swr)},
             {"ideal_ohms", nec_rounded(quarter.ideal_ohm, kJsonDigits)},
             {"velocity_factor", nec_rounded(quarter.velocity_factor, kSinglePrecisionDigits)}});
    }
    // The L networks are judged on the load they see, behind any series coil or capacitor, and not
    // on match.load itself.
    const NecImpedance load = network_load(figures, match);
    for (const ModelLMatch& l_match : match.l_networks) {
        const NecLNetwork& network = l_match.network;
        nlohmann::ordered_json parts = nlohmann::ordered_json::array();
        // Builds names such as "series_capacitor" or "shunt_inductor"; anything but a capacitor is
        // named an inductor, so parts of kind none are skipped below.
        const auto kind = [](const NecPart& part, const char* where) {
            return std::string(where) + (part.kind == NecPartKind::capacitor ? "_capacitor" : "_inductor");
        };
        if (network.series.kind != NecPartKind::none) {
            // The temporary string behind c_str() lives until the end of this statement, by which
            // time part_json has copied the text into its object.
            parts.push_back(part_json(kind(network.series, "series").c_str(), network.series.value,
                                      part_unit(network.series)));
        }
        if (network.shunt.kind != NecPartKind::none) {
            parts.push_back(part_json(kind(network.shunt, "shunt").c_str(), network.shunt.value,
                                      part_unit(network.shunt)));
        }
        // ordered_json keeps keys in the order they are added, so the order of the statements
        // below is the order in the answer.
        nlohmann::ordered_json entry = {{"kind", "l_network"}};
        entry["parts"] = std::move(parts);
        // The modelled frequency is passed for both frequency arguments, so this is the SWR at
        // that one frequency; "swr_2" below tells how it holds over the sweep.
        entry["swr"] = swr_json(
            nec_swr_after_l_network(network, load, figures.z0_ohm, figures.frequency_mhz, figures.frequency_mhz));
        const std::string pass = pass_of(network);
        if (!pass.empty()) entry["pass"] = pass;
        entry["shunt_across"] = network.shunt_across_load ? "load" : "line";
        if (!l_match.swr_after.empty()) {
            // As in the bandwidth object, an edge the sweep does not reach has no key, and the 6
            // digits match those used there.
            const NecSwrEdges edges = nec_swr_edges(l_match.swr_after, 2, figures.frequency_mhz);
            nlohmann::ordered_json two = nlohmann::ordered_json::object();
            if (edges.low_mhz) two["low_mhz"] = nec_rounded(*edges.low_mhz, 6);
            if (edges.high_mhz) two["high_mhz"] = nec_rounded(*edges.high_mhz, 6);
            entry["swr_2"] = std::move(two);
        }
        matches.push_back(std::move(entry));
    }
    if (match.balun) {
        // The inner ordered_json is spelled out so that the array holds one object, as bare nested
        // braces could be read as the array's own list. A ratio has no unit, hence the empty
        // string.
        matches.push_back({{"kind", "balun"},
                           {"parts", nlohmann::ordered_json::array({nlohmann::ordered_json{
                                         {"kind", "ratio"}, {"value", match.balun->ratio}, {"unit", ""}}})},
                           {"swr", swr_json(match.balun->swr)}});
    }
    return matches;
}
