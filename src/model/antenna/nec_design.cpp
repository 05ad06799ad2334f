// The soil constants of the grounds and the frequencies of a sweep.
#include "model/antenna/nec_design.h"

#include <algorithm>

// Turns the ground choice into soil constants and a sweep into its frequencies. Both sweep
// functions compute start + index * step, so with a positive step the highest frequency equals the
// last one listed.
std::optional<NecSoil> nec_soil(NecGround ground) {
    switch (ground) {
        case NecGround::free_space:
        case NecGround::perfect: return std::nullopt;
        case NecGround::poor: return kPoorSoil;
        case NecGround::average: return kAverageSoil;
        case NecGround::good: return kGoodSoil;
    }
    return std::nullopt;
}

std::vector<double> nec_sweep_frequencies(const NecSweep& sweep) {
    std::vector<double> frequencies;
    // A negative count cast to size_t would be huge; clamped to 0, it gives an empty list.
    frequencies.reserve(static_cast<std::size_t>(std::max(sweep.count, 0)));
    for (int index = 0; index < sweep.count; ++index) {
        frequencies.push_back(sweep.start_mhz + index * sweep.step_mhz);
    }
    return frequencies;
}

double nec_highest_frequency_mhz(const NecSweep& sweep) {
    if (sweep.count <= 1) return sweep.start_mhz;
    return std::max(sweep.start_mhz, sweep.start_mhz + (sweep.count - 1) * sweep.step_mhz);
}
