// The checks of a design before it becomes a card deck.
#include "nec/nec_design_check.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "nec/nec_geometry.h"
#include "nec/nec_number_text.h"
#include "nec/nec_segmentation.h"

namespace {

// Gathers everything found wrong with a design as sentences in one list, going on after a fault so
// that several can be reported together. nec_design_problems takes the sweep first, then each
// wire, each pair of wires, the source, the inductors, the conductivity and the pattern. Later
// checks lean on earlier ones: a wire that cannot be measured is kept out of the segment, ground
// and pair checks, and segment counts are judged only when the sweep has passed. nec_wire_segments
// settles the counts, and nec_segment_number resolves the source's and inductors' references
// against them.
std::string wire_label(const NecDesign& design, std::size_t index) {
    std::string label = "wire " + std::to_string(index + 1);
    if (index < design.wires.size() && !design.wires[index].name.empty()) {
        label += " (" + design.wires[index].name + ")";
    }
    return label;
}

std::string metres(double value) { return nec_number_text(value, 4) + " m"; }

bool finite_point(const NecPoint& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

// Whether a wire can be measured at all; the checks that follow need it.
bool check_wire_shape(const NecDesign& design, std::size_t index, std::vector<std::string>& problems) {
    const NecWire& wire = design.wires[index];
    const std::string label = wire_label(design, index);
    // The end points come first because the length taken from them further down means nothing if a
    // coordinate is NaN or infinite. Each failure returns at once, so a wire gets at most one
    // sentence from here.
    if (!finite_point(wire.from) || !finite_point(wire.to)) {
        problems.push_back(label + " has an end point that is not a finite number");
        return false;
    }
    if (!(std::isfinite(wire.radius_m) && wire.radius_m > 0.0)) {
        problems.push_back(label + " has a radius of " + nec_number_text(wire.radius_m, 4) +
                           " m: it must be above 0");
        return false;
    }
    if (!(nec_wire_length(wire) > 0.0)) {
        problems.push_back(label + " has no length: both ends are the same point");
        return false;
    }
    // A count of 0 passes: it asks for the guideline's count.
    if (wire.segments < 0) {
        problems.push_back(label + " has a negative segment count");
        return false;
    }
    return true;
}

// Needs a wire that passed check_wire_shape and a sweep without problems, since length, radius and
// frequency go into the guideline functions untested. A count the design gives is judged as it
// stands; a count of 0 is a problem only when the guideline finds no number that fits.
void check_segmentation(const NecDesign& design, std::size_t index, double highest_mhz,
                        std::vector<std::string>& problems) {
    const NecWire& wire = design.wires[index];
    const double length = nec_wire_length(wire);
    if (wire.segments > 0) {
        const std::string problem = nec_segmentation_problem(length, wire.radius_m, wire.segments, highest_mhz);
        if (!problem.empty()) problems.push_back(wire_label(design, index) + ": " + problem);
        return;
    }
    if (nec_guideline_segments(length, wire.radius_m, highest_mhz)) return;
    // No count fits, so the fewest segments the length calls for tells which reason to give. Above
    // the cap for one wire, the wire is too long to divide; otherwise that very count is put
    // through nec_segmentation_problem, whose text says what is wrong with it.
    const int fewest = nec_fewest_segments(length, highest_mhz);
    if (fewest > kMostSegmentsPerWire) {
        problems.push_back(wire_label(design, index) + " (" + metres(length) + ") needs more than " +
                           std::to_string(kMostSegmentsPerWire) +
                           " segments to keep each within a tenth of the wavelength");
    } else {
        problems.push_back(wire_label(design, index) + " is too thick for its length at this frequency: " +
                           nec_segmentation_problem(length, wire.radius_m, fewest, highest_mhz));
    }
}

// Looking at the two ends is enough, because the lowest point of a straight wire is one of them. A
// wire with one end at z = 0 and the other above passes, so a vertical can stand on the ground.
// The caller skips this check in free space, where z has no such limit.
void check_ground_clearance(const NecDesign& design, std::size_t index, std::vector<std::string>& problems) {
    const NecWire& wire = design.wires[index];
    if (wire.from.z < 0.0 || wire.to.z < 0.0) {
        problems.push_back(wire_label(design, index) + " goes below the ground (z under 0)");
    } else if (wire.from.z == 0.0 && wire.to.z == 0.0) {
        problems.push_back(wire_label(design, index) + " lies on the ground (z = 0 at both ends)");
    }
}

// Two wires join only at an end point both have exactly; anywhere else they
// must keep apart by more than their radii.
void check_pair(const NecDesign& design, std::size_t first, std::size_t second,
                std::vector<std::string>& problems) {
    const NecWire& a = design.wires[first];
    const NecWire& b = design.wires[second];
    // The wires' surfaces meet when their axes are as far apart as the two radii together: radii
    // of 0.001 m and 0.002 m give 0.003 m.
    const double clearance = a.radius_m + b.radius_m;
    const std::string pair = wire_label(design, first) + " and " + wire_label(design, second);
    const bool from_from = a.from == b.from;
    const bool from_to = a.from == b.to;
    const bool to_from = a.to == b.from;
    const bool to_to = a.to == b.to;
    // Both directions count: a wire from P to Q and another from Q to P cover the same line. This
    // must come before the test for one shared end, which would also be true here.
    if ((from_from && to_to) || (from_to && to_from)) {
        problems.push_back(pair + " run between the same two points");
        return;
    }
    if (from_from || from_to || to_from || to_to) {
        // Joined at one end: the far end of neither may lie along the other.
        const NecPoint& far_a = (from_from || from_to) ? a.to : a.from;
        // When a.from meets b.to, for instance, the far ends are a.to and b.from.
        const NecPoint& far_b = (from_from || to_from) ? b.to : b.from;
        // Only the far ends are measured, since near the shared end the axes are bound to come
        // closer than the clearance. A 1 m wire laid along a 2 m one from the same end has its far
        // end at distance 0 and is reported; at a right angle that distance is 1 m and the pair
        // passes.
        if (nec_point_to_piece(far_a, b.from, b.to) < clearance ||
            nec_point_to_piece(far_b, a.from, a.to) < clearance) {
            problems.push_back(pair + " lie along each other from the end they share");
        }
        return;
    }
    if (nec_piece_to_piece(a.from, a.to, b.from, b.to) >= clearance) return;
    // The wires are now known to be too close. Ends that nearly meet are looked for first because
    // they need another remedy than a crossing: with radii of 0.001 m, ends 0.0005 m apart lie
    // within the clearance of 0.002 m and get the advice to share a point. The return keeps it to
    // one sentence for the pair.
    for (const NecPoint* end_a : {&a.from, &a.to}) {
        for (const NecPoint* end_b : {&b.from, &b.to}) {
            const double gap = nec_distance(*end_a, *end_b);
            if (gap < clearance) {
                problems.push_back("the ends of " + pair + " are " + nec_number_text(gap, 3) +
                                   " m apart but not the same point: give both the same point to join them");
                return;
            }
        }
    }
    problems.push_back(pair + " touch or cross away from their ends: NEC joins wires only at an end point " +
                       "both share, so split a wire where the other meets it");
}

// `segments` must hold one count for each wire, as nec_wire_segments gives them. Wire numbers
// start at 0 in the design and at 1 in the messages, as in the deck's tags.
void check_reference(const NecDesign& design, const NecSegmentRef& at, const std::vector<int>& segments,
                     const std::string& what, std::vector<std::string>& problems) {
    // This has to come before the wire's count and label are looked up by the same index.
    if (at.wire >= design.wires.size()) {
        problems.push_back(what + " is on wire " + std::to_string(at.wire + 1) +
                           ", which the design does not have (it has " + std::to_string(design.wires.size()) + ")");
        return;
    }
    const int count = segments[at.wire];
    if (count <= 0) return;  // the wire's own problem is reported
    if (nec_segment_number(at, count) != 0) return;
    // With a count above 0, a request for the middle fails only when that count is even, so the
    // message can say so.
    if (at.segment == 0) {
        problems.push_back(what + " is on the middle segment of " + wire_label(design, at.wire) + ", which has " +
                           std::to_string(count) + " segments: an even count has no middle one");
    } else {
        problems.push_back(what + " is on segment " + std::to_string(at.segment) + " of " +
                           wire_label(design, at.wire) + ", which has " + std::to_string(count) + " segments");
    }
}

void check_sweep(const NecSweep& sweep, std::vector<std::string>& problems) {
    if (!(std::isfinite(sweep.start_mhz) && sweep.start_mhz > 0.0)) {
        problems.push_back("the sweep starts at " + nec_number_text(sweep.start_mhz, 6) + " MHz: it must be above 0");
    }
    // The step is tested only when there is more than one frequency; a sweep of one may carry any
    // step.
    if (sweep.count < 1) {
        problems.push_back("the sweep has " + std::to_string(sweep.count) + " frequencies: it needs at least 1");
    } else if (sweep.count > 1 && !(std::isfinite(sweep.step_mhz) && sweep.step_mhz > 0.0)) {
        problems.push_back("the sweep of " + std::to_string(sweep.count) + " frequencies steps by " +
                           nec_number_text(sweep.step_mhz, 6) + " MHz: the step must be above 0");
    }
}

void check_pattern(const NecDesign& design, std::vector<std::string>& problems) {
    if (!design.pattern) return;
    const NecPatternCut& cut = *design.pattern;
    // Over a ground the cut may not go below the horizon; in free space it may start straight
    // down.
    const double lowest = design.ground == NecGround::free_space ? -90.0 : 0.0;
    // The first elevation counts as one of them: 3 elevations from 10 degrees in steps of 5 end at
    // 10 + 2 * 5 = 20.
    const double highest = cut.elevation_deg + (cut.elevations - 1) * cut.elevation_step_deg;
    // The comparisons are negated so that a NaN in the start or the step fails them too.
    if (cut.elevations < 1 || !(cut.elevation_step_deg > 0.0) || !(highest <= 90.0)) {
        problems.push_back("the pattern's elevations reach beyond 90 degrees or do not step upward");
    }
    if (!(std::isfinite(cut.elevation_deg) && cut.elevation_deg >= lowest && cut.elevation_deg <= 90.0)) {
        problems.push_back("the pattern's elevation of " + nec_number_text(cut.elevation_deg, 6) +
                           " degrees is outside " + nec_number_text(lowest, 3) + " to 90");
    }
    const bool step_in_range =
        std::isfinite(cut.azimuth_step_deg) && cut.azimuth_step_deg > 0.0 && cut.azimuth_step_deg <= 360.0;
    // An unusable step gives 0 here rather than a division by zero, and the test below refuses it
    // before looking at the quotient.
    const double steps = step_in_range ? 360.0 / cut.azimuth_step_deg : 0.0;
    // The quotient must be whole but for rounding, with a margin that grows with it. A step of 2.5
    // gives 144 and passes; a step of 7 gives about 51.43, which is 0.43 from the nearest whole
    // number, and is refused.
    if (!step_in_range || std::abs(steps - std::round(steps)) > 1e-9 * steps) {
        problems.push_back("the pattern's azimuth step of " + nec_number_text(cut.azimuth_step_deg, 6) +
                           " degrees does not divide 360");
    } else if (cut.azimuth_step_deg < 1.0) {
        // Only steps that do divide 360 get this far, such as 0.5, which would make 720
        // directions.
        problems.push_back("the pattern's azimuth step of " + nec_number_text(cut.azimuth_step_deg, 6) +
                           " degrees is under 1 (360 directions at most)");
    }
}

}  // namespace

int nec_segment_number(const NecSegmentRef& at, int segments) {
    // Segments are numbered from 1, which leaves 0 free to mean none. Of 9 segments the middle is
    // (9 + 1) / 2 = 5, with four on either side; 8 segments have no middle and give 0.
    if (at.segment == 0) return segments % 2 == 1 ? (segments + 1) / 2 : 0;
    return at.segment >= 1 && at.segment <= segments ? at.segment : 0;
}

// The result has one entry for each wire, in the same order, so that it can be indexed by wire
// number. A count given in the design is passed on unjudged, even a negative one, so callers test
// for a count above 0.
std::vector<int> nec_wire_segments(const NecDesign& design) {
    const double highest = nec_highest_frequency_mhz(design.sweep);
    std::vector<int> counts;
    counts.reserve(design.wires.size());
    for (const NecWire& wire : design.wires) {
        if (wire.segments != 0) {
            counts.push_back(wire.segments);
            continue;
        }
        const double length = nec_wire_length(wire);
        std::optional<int> count;
        // nec_design_problems calls this for faulty designs too, so length, radius and frequency
        // are tested here before the guideline sees them.
        if (std::isfinite(length) && length > 0.0 && wire.radius_m > 0.0 && std::isfinite(highest) && highest > 0.0) {
            count = nec_guideline_segments(length, wire.radius_m, highest);
        }
        counts.push_back(count.value_or(0));
    }
    return counts;
}

std::vector<std::string> nec_design_problems(const NecDesign& design) {
    std::vector<std::string> problems;
    check_sweep(design.sweep, problems);
    // Must be taken while the list can hold nothing but the sweep's problems; after the next
    // checks an empty list would no longer speak for the sweep alone.
    const bool sweep_fine = problems.empty();
    const double highest = nec_highest_frequency_mhz(design.sweep);
    if (design.wires.empty()) problems.push_back("the design has no wires");

    std::vector<bool> measurable(design.wires.size());
    for (std::size_t index = 0; index < design.wires.size(); ++index) {
        measurable[index] = check_wire_shape(design, index, problems);
        if (!measurable[index]) continue;
        if (sweep_fine) check_segmentation(design, index, highest, problems);
        if (design.ground != NecGround::free_space) check_ground_clearance(design, index, problems);
    }
    for (std::size_t first = 0; first < design.wires.size(); ++first) {
        // Starting after `first` takes each pair once and never sets a wire against itself: 4
        // wires make 6 pairs.
        for (std::size_t second = first + 1; second < design.wires.size(); ++second) {
            if (measurable[first] && measurable[second]) check_pair(design, first, second, problems);
        }
    }

    const std::vector<int> segments = nec_wire_segments(design);
    // Without wires the source has nothing to be on, and the missing wires are already reported.
    if (!design.wires.empty()) check_reference(design, design.feed, segments, "the source", problems);
    for (std::size_t index = 0; index < design.inductors.size(); ++index) {
        const NecSeriesInductor& inductor = design.inductors[index];
        const std::string what = "inductor " + std::to_string(index + 1);
        check_reference(design, inductor.at, segments, what, problems);
        if (!(std::isfinite(inductor.inductance_h) && inductor.inductance_h > 0.0)) {
            problems.push_back(what + " has an inductance of " + nec_number_text(inductor.inductance_h, 6) +
                               " H: it must be above 0");
        }
        // Unlike the inductance, the resistance may be 0, which stands for a coil without loss.
        if (!(std::isfinite(inductor.resistance_ohm) && inductor.resistance_ohm >= 0.0)) {
            problems.push_back(what + " has a loss resistance of " + nec_number_text(inductor.resistance_ohm, 6) +
                               " ohms: it must be 0 or more");
        }
    }
    // A design that gives no conductivity passes; only a value that is present is tested.
    if (design.conductivity_s_per_m &&
        !(std::isfinite(*design.conductivity_s_per_m) && *design.conductivity_s_per_m > 0.0)) {
        problems.push_back("the wire conductivity of " + nec_number_text(*design.conductivity_s_per_m, 6) +
                           " S/m must be above 0");
    }
    check_pattern(design, problems);
    return problems;
}
