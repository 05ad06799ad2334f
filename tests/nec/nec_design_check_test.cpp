// The checks a design passes before it becomes a deck: each fault nec2c
// would run silently, hang on, crash on or reject, named in words.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "nec/nec_deck.h"
#include "nec/nec_design_check.h"
#include "nec/sample_designs.h"

namespace {

// Whether one of the problems contains the text.
testing::AssertionResult has_problem(const std::vector<std::string>& problems, const std::string& text) {
    for (const std::string& problem : problems) {
        // A match on part of a problem is enough. The result carries the whole list on failure, so
        // a changed wording can be seen from the test's output without a debugger.
        if (problem.find(text) != std::string::npos) return testing::AssertionSuccess();
    }
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << "no problem contains \"" << text << "\"; the problems:";
    for (const std::string& problem : problems) failure << "\n  " << problem;
    return failure;
}

// A case starts from the design that start returns, damages it with spoil and expects problem
// among the results. spoil is a std::function because one of the lambdas captures a value, which a
// plain function pointer cannot hold.
struct FaultCase {
    const char* what;
    std::function<void(NecDesign&)> spoil;
    NecDesign (*start)();
    std::string problem;
};

// sample_dipole takes the ground as a defaulted argument, and a default is lost when a function is
// called through a pointer. These wrappers take no arguments, so they fit the start field.
NecDesign dipole() { return sample_dipole(); }
NecDesign dipole_over_ground() { return sample_dipole(NecGround::average); }
NecDesign loop() { return sample_quad_loop(); }

TEST(NecDesignProblems, TheSampleDesignsHaveNone) {
    for (const SampleDesign& sample : sample_designs()) {
        // Comparing with an empty list, not just asking whether it is empty, prints the unexpected
        // problems when a sample fails.
        EXPECT_EQ(nec_design_problems(sample.design), std::vector<std::string>{}) << sample.name;
    }
}

TEST(NecDesignProblems, NameEachFault) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case breaks one thing, and the numbers in its text follow from the dipole's 10.1 m and
    // its highest frequency, 14.6 MHz. Three segments are 10.1 / 3 = 3.367 m each, over a tenth of
    // the wavelength, 2.053 m. With a radius of 0.6 m even five segments of 2.02 m are under four
    // radii, 2.4 m, and fewer would be too long, so no count suits. In the design the wires count
    // from 0 and the segments from 1: feed.wire = 1 is reported as wire 2, while segment 12 stays
    // 12.
    const FaultCase cases[] = {
        {"no wires", [](NecDesign& d) { d.wires.clear(); }, dipole, "the design has no wires"},
        // nec2c loops for ever on this one.
        {"zero length", [](NecDesign& d) { d.wires[0].to = d.wires[0].from; }, dipole,
         "wire 1 (dipole) has no length: both ends are the same point"},
        {"no radius", [](NecDesign& d) { d.wires[0].radius_m = 0.0; }, dipole,
         "wire 1 (dipole) has a radius of 0 m: it must be above 0"},
        {"not a number", [nan](NecDesign& d) { d.wires[0].to.y = nan; }, dipole,
         "wire 1 (dipole) has an end point that is not a finite number"},
        {"too few segments", [](NecDesign& d) { d.wires[0].segments = 3; }, dipole,
         "wire 1 (dipole): 3 segments of 3.367 m are longer than a tenth of the wavelength (2.053 m at 14.6 MHz)"},
        {"segments too short",
         [](NecDesign& d) {
             // Both changes are needed: 10.1 / 901 is 0.01121 m, which is under four radii of 3 mm
             // but well over four of the usual 1 mm. The count is odd so that the source still has
             // a middle segment.
             d.wires[0].segments = 901;
             d.wires[0].radius_m = 0.003;
         },
         dipole, "wire 1 (dipole): 901 segments of 0.01121 m are shorter than 4 wire radii (0.012 m)"},
        {"too thick for the guideline", [](NecDesign& d) { d.wires[0].radius_m = 0.6; }, dipole,
         "wire 1 (dipole) is too thick for its length at this frequency: 5 segments of 2.02 m are shorter "
         "than 4 wire radii (2.4 m)"},
        {"middle of an even count", [](NecDesign& d) { d.wires[0].segments = 12; }, dipole,
         "the source is on the middle segment of wire 1 (dipole), which has 12 segments: an even count has no "
         "middle one"},
        {"source beyond the wire", [](NecDesign& d) { d.feed.segment = 12; }, dipole,
         "the source is on segment 12 of wire 1 (dipole), which has 11 segments"},
        {"source on a missing wire", [](NecDesign& d) { d.feed.wire = 1; }, dipole,
         "the source is on wire 2, which the design does not have (it has 1)"},
        {"inductor beyond the wire", [](NecDesign& d) { d.inductors = {{{0, 20}, 1e-5}}; }, dipole,
         "inductor 1 is on segment 20 of wire 1 (dipole), which has 11 segments"},
        {"no inductance", [](NecDesign& d) { d.inductors = {{{0, 3}, 0.0}}; }, dipole,
         "inductor 1 has an inductance of 0 H: it must be above 0"},
        {"negative coil loss", [](NecDesign& d) { d.inductors = {{{0, 3}, 1e-5, -1.0}}; }, dipole,
         "inductor 1 has a loss resistance of -1 ohms: it must be 0 or more"},
        {"no conductivity", [](NecDesign& d) { d.conductivity_s_per_m = 0.0; }, dipole,
         "the wire conductivity of 0 S/m must be above 0"},
        {"below ground", [](NecDesign& d) { d.wires[0].from.z = -0.5; }, dipole_over_ground,
         "wire 1 (dipole) goes below the ground (z under 0)"},
        {"on the ground", [](NecDesign& d) { d.wires[0].from.z = d.wires[0].to.z = 0.0; }, dipole_over_ground,
         "wire 1 (dipole) lies on the ground (z = 0 at both ends)"},
        {"a corner not quite shared",
         [](NecDesign& d) { d.wires[1].from.y += 1e-7; }, loop,
         "the ends of wire 1 (bottom) and wire 2 (right) are 1e-07 m apart but not the same point: give both the "
         "same point to join them"},
        {"wires crossing",
         [](NecDesign& d) { d.wires.push_back({"cross", {0.0, 0.0, 7.0}, {0.0, 0.0, 9.0}, 0.001}); }, loop,
         "wire 1 (bottom) and wire 5 (cross) touch or cross away from their ends"},
        {"an end on the middle of a wire",
         [](NecDesign& d) { d.wires.push_back({"tail", {0.0, 0.0, 8.0}, {0.0, 0.0, 6.0}, 0.001}); }, loop,
         "wire 1 (bottom) and wire 5 (tail) touch or cross away from their ends"},
        {"a wire twice",
         [](NecDesign& d) { d.wires.push_back({"again", d.wires[2].to, d.wires[2].from, 0.001}); }, loop,
         "wire 3 (top) and wire 5 (again) run between the same two points"},
        {"folded back along a wire",
         [](NecDesign& d) {
             // The new wire starts at the exact end of wire 1 and runs back along it to its
             // middle. A shared end is normally a proper joint, so this fault has to be told from
             // an ordinary corner by the direction of the two wires.
             d.wires.push_back({"back", d.wires[0].to, {0.0, 0.0, 8.0}, 0.001});
         },
         loop, "wire 1 (bottom) and wire 5 (back) lie along each other from the end they share"},
        {"sweep from 0", [](NecDesign& d) { d.sweep.start_mhz = 0.0; }, dipole,
         "the sweep starts at 0 MHz: it must be above 0"},
        {"no frequencies", [](NecDesign& d) { d.sweep.count = 0; }, dipole,
         "the sweep has 0 frequencies: it needs at least 1"},
        {"no step", [](NecDesign& d) { d.sweep.step_mhz = 0.0; }, dipole,
         "the sweep of 9 frequencies steps by 0 MHz: the step must be above 0"},
        {"pattern below the horizon over ground", [](NecDesign& d) { d.pattern = NecPatternCut{-5.0, 90.0}; },
         dipole_over_ground, "the pattern's elevation of -5 degrees is outside 0 to 90"},
        {"azimuth step not dividing 360", [](NecDesign& d) { d.pattern = NecPatternCut{0.0, 7.0}; }, dipole,
         "the pattern's azimuth step of 7 degrees does not divide 360"},
        {"no azimuth step", [](NecDesign& d) { d.pattern = NecPatternCut{0.0, 0.0}; }, dipole,
         "the pattern's azimuth step of 0 degrees does not divide 360"},
        {"too fine a cut", [](NecDesign& d) { d.pattern = NecPatternCut{0.0, 0.5}; }, dipole,
         "the pattern's azimuth step of 0.5 degrees is under 1 (360 directions at most)"},
    };
    // Every case gets a fresh design, so no damage carries over to the next. Other problems may be
    // reported beside the expected one, since one change can break several rules; the test asks
    // only that the named one is there.
    for (const FaultCase& test : cases) {
        NecDesign design = test.start();
        test.spoil(design);
        EXPECT_TRUE(has_problem(nec_design_problems(design), test.problem)) << test.what;
    }
}

TEST(NecDesignProblems, AllowWhatIsFine) {
    // A vertical's base on the ground, and a dipole below z = 0 in free
    // space, where z has no meaning.
    EXPECT_EQ(nec_design_problems(sample_vertical()), std::vector<std::string>{});
    NecDesign low = sample_dipole();
    // Both ends move together, so the wire stays level and keeps its length. The same height over
    // a ground would be refused.
    low.wires[0].from.z = low.wires[0].to.z = -3.0;
    // A negative elevation is allowed for the same reason: without a ground there is no horizon to
    // limit the cut. The step of 45 degrees divides 360, so it adds no problem of its own.
    low.pattern = NecPatternCut{-30.0, 45.0};
    EXPECT_EQ(nec_design_problems(low), std::vector<std::string>{});
    // Wires closer than a few radii but apart: no fault of NEC's.
    NecDesign pair = sample_dipole();
    // The wire runs beside the dipole without meeting it. Only wires that touch, cross or nearly
    // share an end are faults, so a check that grew to include mere closeness would fail here.
    pair.wires.push_back({"close", {0.003, -5.0, 0.0}, {0.003, 5.0, 0.0}, 0.001});
    EXPECT_EQ(nec_design_problems(pair), std::vector<std::string>{});
}

TEST(NecDeck, RefusesAFaultyDesignWithItsProblems) {
    // Two unrelated faults, one in a wire and one in the sweep, show that the checks go on after
    // the first and that nec_deck passes on all they find.
    NecDesign design = sample_dipole();
    design.wires[0].to = design.wires[0].from;
    design.sweep.count = 0;
    // The exception is caught by hand because its list and its text are both examined, which a
    // plain check that something is thrown would not allow.
    try {
        (void)nec_deck(design);
        // Without this line a call that throws nothing would skip the handler and the test would
        // pass.
        FAIL() << "nec_deck wrote a deck";
    } catch (const NecDesignError& error) {
        // Exactly two: the wire without length must not bring further complaints, such as one
        // about segments of 0 m. The message puts the sweep's problem before the wire's and joins
        // them with a semicolon, so the order of the checks is part of what is tested.
        EXPECT_EQ(error.problems().size(), 2U);
        EXPECT_EQ(std::string(error.what()),
                  "the design cannot be modelled: the sweep has 0 frequencies: it needs at least 1; wire 1 (dipole) "
                  "has no length: both ends are the same point");
    }
}

}  // namespace
