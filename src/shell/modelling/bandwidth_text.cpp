// Writing the SWR bandwidth: the edges to four places of a MHz as the
// frequencies of the other lines, the widths to a tenth of a kHz and a
// hundredth of a percent; in JSON to the digits an interpolated frequency
// holds (about 6, as the resonance).
#include "shell/modelling/bandwidth_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "nec/nec_number_text.h"
#include "shell/modelling/model_numbers.h"

namespace {

// Turns the SWR results of a model into answer lines and into JSON. Both forms take the same
// ModelBandwidth and treat a missing value differently: the text puts it into words ("beyond",
// "not swept"), while the JSON leaves its key out. swr_edges_text holds the wording for one level
// and serves the match's networks too, so a change there shows in both places.
constexpr int kEdgeDigits = 6;
constexpr int kSwrDigits = 4;

// An object with neither key is still written, as {}, when the sweep reaches neither edge.
nlohmann::ordered_json edges_json(const NecSwrEdges& edges) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    if (edges.low_mhz) object["low_mhz"] = nec_rounded(*edges.low_mhz, kEdgeDigits);
    if (edges.high_mhz) object["high_mhz"] = nec_rounded(*edges.high_mhz, kEdgeDigits);
    return object;
}

// JSON has no number for infinity or NaN, so such an SWR becomes null and only finite values reach
// the rounding.
nlohmann::ordered_json swr_json(double swr) {
    if (!std::isfinite(swr)) return nullptr;
    return nec_rounded(swr, kSwrDigits);
}

std::string band_edge_text(const std::optional<double>& swr, double edge_mhz) {
    return (swr ? model_swr_text(*swr) + " at " : std::string("not swept at ")) + model_mhz_text(edge_mhz);
}

}  // namespace

std::string swr_edges_text(const NecSwrEdges& edges, const NecSwrPoint& minimum, std::span<const NecSwrPoint> sweep,
                           bool percent) {
    // Must come first: front() and back() below need at least one point.
    if (sweep.empty()) return "not swept";
    // Written as a negated "less than" so that a minimum equal to the level, or NaN, also counts
    // as nowhere: a lowest SWR of exactly 2 is not under 2.
    if (!(minimum.swr < edges.level)) {
        return "nowhere, lowest " + model_swr_text(minimum.swr) + " at " + model_mhz_text(minimum.frequency_mhz);
    }
    // A known low edge is printed without a unit, since the high edge's MHz serves both, as in
    // "13.8402 to 14.7390 MHz".
    const std::string low = edges.low_mhz ? model_printed("%.4f", *edges.low_mhz)
                                          : "beyond " + model_mhz_text(sweep.front().frequency_mhz);
    const std::string high = edges.high_mhz ? model_mhz_text(*edges.high_mhz)
                                            : "beyond " + model_mhz_text(sweep.back().frequency_mhz);
    std::string text = low + " to " + high;
    if (edges.width_khz) {
        text += ", " + model_printed("%.1f", *edges.width_khz) + " kHz";
        if (percent && edges.width_percent) text += " (" + model_printed("%.2f", *edges.width_percent) + " %)";
    }
    return text;
}

void write_bandwidth_text(const ModelBandwidth& bandwidth, TextOut& out) {
    const NecSwrPoint minimum{bandwidth.edges.minimum_mhz, bandwidth.edges.minimum_swr};
    out << "SWR under 2: " << swr_edges_text(bandwidth.edges.two_to_one, minimum, bandwidth.sweep) << '\n';
    out << "SWR under 1.5: " << swr_edges_text(bandwidth.edges.one_and_a_half, minimum, bandwidth.sweep) << '\n';
    if (bandwidth.band) {
        out << "SWR at the " << bandwidth.band->band.name << " band's edges: "
            << band_edge_text(bandwidth.band->low_edge_swr, bandwidth.band->band.low_mhz) << ", "
            << band_edge_text(bandwidth.band->high_edge_swr, bandwidth.band->band.high_mhz) << '\n';
    }
}

nlohmann::ordered_json bandwidth_json(const ModelBandwidth& bandwidth) {
    nlohmann::ordered_json object = {{"swr_2", edges_json(bandwidth.edges.two_to_one)},
                                     {"swr_1_5", edges_json(bandwidth.edges.one_and_a_half)}};
    if (bandwidth.band) {
        const Band& band = bandwidth.band->band;
        nlohmann::ordered_json edges = {{"name", band.name},
                                        {"low_mhz", nec_rounded(band.low_mhz, kSinglePrecisionDigits)},
                                        {"high_mhz", nec_rounded(band.high_mhz, kSinglePrecisionDigits)}};
        // A missing key means the edge was not swept; null means it was, but its SWR is not
        // finite.
        if (bandwidth.band->low_edge_swr) edges["swr_low"] = swr_json(*bandwidth.band->low_edge_swr);
        if (bandwidth.band->high_edge_swr) edges["swr_high"] = swr_json(*bandwidth.band->high_edge_swr);
        object["band"] = std::move(edges);
    }
    return object;
}
