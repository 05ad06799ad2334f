// The thin-wire guideline notes of a design.
#include "nec/nec_design_cautions.h"

#include <cstddef>
#include <functional>

#include "model/units.h"
#include "nec/nec_design_check.h"
#include "nec/nec_geometry.h"
#include "nec/nec_number_text.h"

namespace {

// Turns a design and one frequency into at most three notes, one for each thin-wire guideline that
// some wire breaks. nec_design_cautions works out the wavelength and the segment counts once, then
// makes three passes through note_wires, each with a test that picks out wires and a text that
// words the first one's figure. The counts follow the design's sweep while the wavelength follows
// `design_mhz`, so the two need not belong to the same frequency.
constexpr double kThinWireWavelengths = 0.01;      // radius / wavelength
constexpr double kPreferredRadiiPerSegment = 8.0;
constexpr double kLongestSegmentWavelengths = 0.05;

std::string wire_label(const NecDesign& design, std::size_t index) {
    const std::string& name = design.wires[index].name;
    return name.empty() ? "wire " + std::to_string(index + 1) : name;
}

// The note for the wires `breaks` picks out: the first one's figure and how
// many others share the fault.
void note_wires(const NecDesign& design, const std::function<bool(std::size_t)>& breaks,
                const std::function<std::string(std::size_t)>& what, std::vector<std::string>& notes) {
    std::size_t count = 0;
    std::size_t first = 0;
    for (std::size_t index = 0; index < design.wires.size(); ++index) {
        if (!breaks(index)) continue;
        if (count == 0) first = index;
        ++count;
    }
    if (count == 0) return;
    std::string note = wire_label(design, first) + what(first);
    // Three wires at fault add "(and 2 other wires)", two add "(and 1 other wire)", and a single
    // one adds nothing.
    if (count > 1) note += " (and " + std::to_string(count - 1) + (count == 2 ? " other wire)" : " other wires)");
    notes.push_back(std::move(note));
}

}  // namespace

std::vector<std::string> nec_design_cautions(const NecDesign& design, double design_mhz) {
    std::vector<std::string> notes;
    // The negated test turns away NaN along with zero and negative values, so the division below
    // has a positive divisor.
    if (!(design_mhz > 0)) return notes;
    const double wavelength = kLightSpeedMetresMegahertz / design_mhz;
    const std::vector<int> segments = nec_wire_segments(design);
    const auto segment_length = [&](std::size_t index) {
        // A wire without a usable count gets 0 here instead of a division by zero.
        return segments[index] > 0 ? nec_wire_length(design.wires[index]) / segments[index] : 0.0;
    };

    note_wires(
        design, [&](std::size_t index) { return design.wires[index].radius_m > kThinWireWavelengths * wavelength; },
        [&](std::size_t index) {
            return " has a radius of " + nec_number_text(design.wires[index].radius_m / wavelength * 100, 3) +
                   " % of the wavelength: NEC-2's thin-wire model holds for radii well under 1 %, so the figures "
                   "are rough";
        },
        notes);
    note_wires(
        design,
        [&](std::size_t index) {
            // The count is tested first because the length of 0 given for a wire without one would
            // pass for a segment far too short. A segment of 0.1 m on a radius of 0.02 m is 5
            // radii long and is noted.
            return segments[index] > 0 &&
                   segment_length(index) < kPreferredRadiiPerSegment * design.wires[index].radius_m;
        },
        [&](std::size_t index) {
            return "'s segments are " + nec_number_text(segment_length(index) / design.wires[index].radius_m, 3) +
                   " radii long: NEC-2's thin-wire model wants 8 or more, so the figures are rough";
        },
        notes);
    note_wires(
        design,
        [&](std::size_t index) {
            return segments[index] > 0 && segment_length(index) > kLongestSegmentWavelengths * wavelength;
        },
        [&](std::size_t index) {
            return "'s segments are " + nec_number_text(segment_length(index) / wavelength, 3) +
                   " of a wavelength: NEC-2 wants a twentieth or less, so the figures are rough";
        },
        notes);
    return notes;
}
