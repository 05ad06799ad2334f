// The NEC-2 card deck of a design: the text nec2c 1.3 reads (nec2c -i
// deck.nec -o out.txt) and xnec2c opens.
//
// The cards, in order:
//   CM  the title, the notes and which tag is which wire; CE ends them
//   GW  one per wire, tagged 1, 2, ... in the order of NecDesign::wires
//   GE  0 in free space; 1 over ground (wire ends at z = 0 then join the
//       ground, as a vertical's base does)
//   GN  1 for the perfect ground; 2 for a real one: the Sommerfeld-Norton
//       solution, chosen over the reflection-coefficient approximation
//       (GN 0) because amateur wires hang low: at 0.05 wavelength over
//       average ground the approximation gives a dipole 30 ohms where
//       Sommerfeld gives 49. It costs time, about 20 ms a frequency (a
//       sweep of 9 takes 0.2 s against 4 ms in free space)
//   LD  5 for the wire conductivity on all segments; 2 (series L per
//       metre) on every segment of each insulated wire, for its
//       insulation; 0 (series R, L) for each inductor in its segment
//   EX  0: a 1 V source in the feed segment
//   PT  -1: no currents printed, in the decks of the program's own runs
//       only (a viewer of decks warns that it does not print to a file)
//   FR  the sweep (linear steps)
//   RP  the pattern cut, with vertical, horizontal and total power gain;
//       without a cut, XQ runs the sweep
//   EN
// Numbers have up to 7 significant digits (what the design's
// single-precision figures hold), trailing zeros dropped; every line stays
// well inside the 128 characters nec2c reads of a line (comments are
// wrapped at 80).
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "model/antenna/nec_design.h"

// A design nec_deck refused, with what nec_design_problems found.
class NecDesignError : public std::runtime_error {
public:
    explicit NecDesignError(std::vector<std::string> problems);
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
};

// Who reads a deck: nec2c in the program's own runs, whose output is read
// back (currents are left out of it), or the user, who opens it in a viewer
// or runs it by hand.
enum class NecDeckReader { program_run, user };

// The card deck of the design, segmented by nec_wire_segments. Throws
// NecDesignError when nec_design_problems finds anything.
std::string nec_deck(const NecDesign& design, NecDeckReader reader = NecDeckReader::program_run);
