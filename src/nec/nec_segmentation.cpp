// The segment count of a wire by NEC's guideline, and the check of a count
// given by the designer.
#include "nec/nec_segmentation.h"

#include <cmath>

#include "nec/nec_number_text.h"

namespace {

// The preferred limits give way for a thick wire; the "fewest" ones are hard.
constexpr double kPreferredWavelengthsPerSegment = 20.0;
constexpr double kFewestSegmentsPerWavelength = 10.0;
constexpr double kPreferredRadiiPerSegment = 8.0;
constexpr double kFewestRadiiPerSegment = 4.0;

// Rounding up keeps segments within a greatest length, rounding down within a least length. A
// count of 0 becomes -1 in odd_at_most, which is below any count needed and so is refused.
long long odd_at_least(long long count) { return count % 2 == 0 ? count + 1 : count; }
long long odd_at_most(long long count) { return count % 2 == 0 ? count - 1 : count; }

// The least count whose segments are no longer than `longest`.
long long count_for_longest(double length_m, double longest) {
    const double count = std::ceil(length_m / longest);
    // Bounded before the cast, as converting a double beyond the integer's range is undefined.
    return count < 1.0 ? 1 : count > 1e9 ? 1000000000LL : static_cast<long long>(count);
}

// The most segments no shorter than `shortest`.
long long count_for_shortest(double length_m, double shortest) {
    const double count = std::floor(length_m / shortest);
    return count > 1e9 ? 1000000000LL : static_cast<long long>(count);
}

}  // namespace

// With a wavelength of 1 m, a 0.5 m wire needs at least 5 segments and prefers 10, made odd as 11.
// At radius 0.01 m those are under 8 radii (0.08 m); 6 would fit, made odd as 5, which is enough.
// At 0.02 m only the 4-radii limit still allows 5. At 0.03 m that limit allows 3, so there is no
// count.
std::optional<int> nec_guideline_segments(double length_m, double radius_m, double highest_mhz) {
    const double wavelength = kLightSpeedMetresMegahertz / highest_mhz;
    const long long fewest = odd_at_least(count_for_longest(length_m, wavelength / kFewestSegmentsPerWavelength));
    long long count = odd_at_least(count_for_longest(length_m, wavelength / kPreferredWavelengthsPerSegment));
    if (length_m / static_cast<double>(count) < kPreferredRadiiPerSegment * radius_m) {
        // A thick wire: fewer, longer segments, no longer than lambda / 10.
        const long long preferred = odd_at_most(count_for_shortest(length_m, kPreferredRadiiPerSegment * radius_m));
        const long long least = odd_at_most(count_for_shortest(length_m, kFewestRadiiPerSegment * radius_m));
        if (preferred >= fewest) {
            count = preferred;
        } else if (least >= fewest) {
            count = least;
        } else {
            return std::nullopt;
        }
    }
    // Checked last, since a thick wire's count may have been cut back; it also keeps the cast in
    // range.
    if (count > kMostSegmentsPerWire) return std::nullopt;
    return static_cast<int>(count);
}

int nec_fewest_segments(double length_m, double highest_mhz) {
    const double wavelength = kLightSpeedMetresMegahertz / highest_mhz;
    const long long fewest = odd_at_least(count_for_longest(length_m, wavelength / kFewestSegmentsPerWavelength));
    return fewest > kMostSegmentsPerWire ? kMostSegmentsPerWire + 1 : static_cast<int>(fewest);
}

std::string nec_segmentation_problem(double length_m, double radius_m, int segments, double highest_mhz) {
    const double wavelength = kLightSpeedMetresMegahertz / highest_mhz;
    // `segments` must not be 0. Whether the count is odd is not checked here: an even one within
    // the limits passes.
    const double segment = length_m / segments;
    const std::string figures = nec_number_text(segments, 9) + " segments of " + nec_number_text(segment, 4) + " m";
    // The first broken limit is the one reported, so too many segments are named before their
    // length is looked at.
    if (segments > kMostSegmentsPerWire) {
        return nec_number_text(segments, 9) + " segments are more than the " +
               nec_number_text(kMostSegmentsPerWire, 9) + " a wire may have";
    }
    if (segment > wavelength / kFewestSegmentsPerWavelength) {
        return figures + " are longer than a tenth of the wavelength (" +
               nec_number_text(wavelength / kFewestSegmentsPerWavelength, 4) + " m at " +
               nec_number_text(highest_mhz, 6) + " MHz)";
    }
    if (segment < kFewestRadiiPerSegment * radius_m) {
        return figures + " are shorter than 4 wire radii (" +
               nec_number_text(kFewestRadiiPerSegment * radius_m, 4) + " m)";
    }
    return {};
}
