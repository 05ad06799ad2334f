// Matching an output's frequency blocks to the sweep by what they print.
#include "nec/nec_sweep_pairing.h"

#include <cmath>
#include <cstddef>

#include "nec/nec_number_text.h"

namespace {

constexpr int kPrintedDigits = 5;

std::string mhz_text(double mhz) { return nec_number_text(mhz, kPrintedDigits + 1) + " MHz"; }

// Whether a later swept frequency than `from` is the one the block prints.
bool printed_later(double printed_mhz, const std::vector<double>& swept_mhz, std::size_t from) {
    for (std::size_t index = from; index < swept_mhz.size(); ++index) {
        if (nec_prints_frequency(printed_mhz, swept_mhz[index])) return true;
    }
    return false;
}

}  // namespace

bool nec_prints_frequency(double printed_mhz, double swept_mhz) {
    if (!(printed_mhz > 0.0) || !std::isfinite(printed_mhz) || !std::isfinite(swept_mhz)) return false;
    const long double printed = printed_mhz;
    // The unit of the last printed digit: 1E-04 of the leading digit's.
    const long double unit = std::pow(10.0L, std::floor(std::log10(printed)) - (kPrintedDigits - 1));
    // A frequency halfway between two printed values may round either way;
    // the slack covers that and the last bits of the printed number.
    return std::abs(printed - swept_mhz) <= unit / 2 * (1 + 1e-6L);
}

std::string nec_sweep_mismatch(const NecOutput& output, const std::vector<double>& swept_mhz) {
    const std::vector<NecFrequencyResult>& blocks = output.frequencies;
    std::size_t swept = 0;
    for (const NecFrequencyResult& block : blocks) {
        if (swept < swept_mhz.size() && nec_prints_frequency(block.frequency_mhz, swept_mhz[swept])) {
            ++swept;
        } else if (printed_later(block.frequency_mhz, swept_mhz, swept)) {
            return "nec2c's output lacks the results at " + mhz_text(swept_mhz[swept]);
        } else {
            return "nec2c's output has results at " + mhz_text(block.frequency_mhz) +
                   ", which the deck does not sweep there";
        }
    }
    if (swept < swept_mhz.size()) return "nec2c's output lacks the results at " + mhz_text(swept_mhz[swept]);
    return {};
}
