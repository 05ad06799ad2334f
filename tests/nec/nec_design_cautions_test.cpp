// The notes on a design that runs but lies beyond NEC-2's thin-wire
// guidelines: one a guideline, naming the first wire and counting the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nec/nec_design_cautions.h"

namespace {

constexpr double kMhz = 14.2;  // a wavelength of 21.11 m

// Wires along y at 1 m apart along x, each `length` long.
NecDesign design_of(const std::vector<NecWire>& wires) {
    NecDesign design;
    design.wires = wires;
    design.sweep = {kMhz, 0, 1};
    return design;
}

NecWire wire(const std::string& name, double x, double length, double radius, int segments = 0) {
    return {name, {x, -length / 2, 10}, {x, length / 2, 10}, radius, segments};
}

TEST(NecDesignCautions, OneNoteForEachGuidelineTheDesignBreaks) {
    struct Case {
        const char* what;
        std::vector<NecWire> wires;
        std::vector<std::string> notes;
    };
    const std::vector<Case> cases = {
        {"thin wires, the guideline's segments", {wire("a", 0, 10, 0.001), wire("b", 1, 10, 0.001)}, {}},
        // A radius of 0.3 m is 1.42 % of the wavelength; 5 segments of 2 m
        // are 6.67 radii long and 0.0947 of the wavelength, three notes.
        {"thick tubes",
         {wire("tube 1", 0, 10, 0.3, 5), wire("tube 2", 1, 10, 0.3, 5)},
         {"tube 1 has a radius of 1.42 % of the wavelength: NEC-2's thin-wire model holds for radii well under 1 %, "
          "so the figures are rough (and 1 other wire)",
          "tube 1's segments are 6.67 radii long: NEC-2's thin-wire model wants 8 or more, so the figures are rough "
          "(and 1 other wire)",
          "tube 1's segments are 0.0947 of a wavelength: NEC-2 wants a twentieth or less, so the figures are rough "
          "(and 1 other wire)"}},
        // 9 segments of 1.11 m are 0.0526 of the wavelength.
        {"segments a little long",
         {wire("long", 0, 10, 0.001, 9), wire("fine", 1, 10, 0.001)},
         {"long's segments are 0.0526 of a wavelength: NEC-2 wants a twentieth or less, so the figures are rough"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(nec_design_cautions(design_of(test.wires), kMhz), test.notes);
    }
}

}  // namespace
