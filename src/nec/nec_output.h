// What nec2c 1.3 reports in its output file (nec2c -i deck.nec -o out.txt):
// per frequency, the input impedance at each source and the far-field
// gains; or why it stopped. Pure: the caller reads the file and runs nec2c.
//
// nec2c writes the reason of a failure at the end of the output file and
// exits with status 255 (a faulty card, a segment below ground, a load or
// source on a tag that does not exist, ...). A crash or a kill leaves the
// file cut short; nec2c's own "nec2c: ..." lines then go to standard error,
// which the caller may pass on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One row of "ANTENNA INPUT PARAMETERS": the source segment's impedance.
struct NecSourceResult {
    int tag;
    int segment;  // as nec2c counts: across all wires, from 1 on tag 1
    double resistance_ohm;
    double reactance_ohm;
};

// One direction of "RADIATION PATTERNS": theta from the zenith, phi from +x
// (2 decimals as printed), the total power gain in dBi (-999.99 for none).
struct NecGain {
    double theta_deg;
    double phi_deg;
    double total_dbi;
};

struct NecFrequencyResult {
    double frequency_mhz;  // as printed: 5 significant digits
    std::vector<NecSourceResult> sources;
    std::optional<double> efficiency_percent;  // from the power budget
    std::vector<NecGain> pattern;
};

struct NecOutput {
    // Every frequency the output reached, in order; after a failure the
    // last may be incomplete.
    std::vector<NecFrequencyResult> frequencies;
    // Empty when nec2c finished the run; otherwise why not, in one line:
    // nec2c's own reason where it gave one ("nec2c stopped: NO SEGMENT HAS
    // AN ITAG OF 3").
    std::string error;

    bool ok() const { return error.empty(); }
};

// Reads the text of nec2c's output file; `error_stream` is what nec2c wrote
// to standard error, if the caller kept it.
NecOutput parse_nec_output(std::string_view output, std::string_view error_stream = {});

// The total gain in dBi printed for a direction (angles to 0.005 degrees,
// phi modulo 360); none when the pattern has no such direction.
std::optional<double> nec_gain_dbi(const NecFrequencyResult& result, double theta_deg, double phi_deg);
