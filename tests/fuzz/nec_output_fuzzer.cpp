// Fuzz target for the reader of nec2c's output files: the fuzzer's bytes as
// an output file, or, from the first zero byte on, as the output file and
// what nec2c wrote to standard error. On every input it checks what the
// program relies on when it shows a result:
// - a run read as complete has a frequency, and every impedance, angle and
//   gain it holds is a finite number;
// - a run read as failed says why in one printable line;
// - the figures taken from any reading (SWR, the resonance, the beam
//   figures) come out without fault, the SWR at least 1, the resonance
//   inside the swept range.
// A broken rule is reported and ends the run with abort(), which the fuzzer
// records as a crash. Seeds: the stored outputs of tests/nec/outputs.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "nec/nec_figures.h"
#include "nec/nec_output.h"

namespace {

[[noreturn]] void report(const char* finding, const NecOutput& output) {
    std::fprintf(stderr, "\n*** nec-output finding: %s\n", finding);
    std::fprintf(stderr, "error: \"%s\"\n%zu frequencies\n", output.error.c_str(), output.frequencies.size());
    std::fflush(stderr);
    std::abort();
}

void check_error_text(const NecOutput& output) {
    for (char character : output.error) {
        const auto code = static_cast<unsigned char>(character);
        if (code < 0x20 || code >= 0x7F) report("the error text has a character that cannot be shown", output);
    }
}

void check_complete_run(const NecOutput& output) {
    if (output.frequencies.empty()) report("a complete run without a frequency", output);
    for (const NecFrequencyResult& result : output.frequencies) {
        if (!std::isfinite(result.frequency_mhz)) report("a frequency that is not a number", output);
        for (const NecSourceResult& source : result.sources) {
            if (!std::isfinite(source.resistance_ohm) || !std::isfinite(source.reactance_ohm)) {
                report("an impedance that is not a number", output);
            }
        }
        for (const NecGain& gain : result.pattern) {
            if (!std::isfinite(gain.theta_deg) || !std::isfinite(gain.phi_deg) || !std::isfinite(gain.total_dbi)) {
                report("a gain or an angle that is not a number", output);
            }
        }
    }
}

void check_figures(const NecOutput& output) {
    std::vector<NecReactancePoint> table;
    double lowest = INFINITY;
    double highest = -INFINITY;
    for (const NecFrequencyResult& result : output.frequencies) {
        for (const NecSourceResult& source : result.sources) {
            const double swr = nec_swr(source.resistance_ohm, source.reactance_ohm, 50.0);
            if (swr < 1.0) report("an SWR under 1", output);
        }
        if (!result.sources.empty() && std::isfinite(result.frequency_mhz) &&
            std::isfinite(result.sources.front().reactance_ohm)) {
            table.push_back({result.frequency_mhz, result.sources.front().reactance_ohm});
            lowest = std::fmin(lowest, result.frequency_mhz);
            highest = std::fmax(highest, result.frequency_mhz);
        }
        (void)nec_beam_figures(result, 0.0);
    }
    if (const std::optional<NecResonance> resonance = nec_nearest_resonance(table, 14.2)) {
        if (!(resonance->frequency_mhz >= lowest && resonance->frequency_mhz <= highest)) {
            report("a resonance outside the swept range", output);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\0');
    const std::string_view text = bytes.substr(0, split);
    const std::string_view error_stream = split == std::string_view::npos ? std::string_view{} : bytes.substr(split + 1);
    const NecOutput output = parse_nec_output(text, error_stream);
    check_error_text(output);
    if (output.ok()) check_complete_run(output);
    check_figures(output);
    return 0;
}
