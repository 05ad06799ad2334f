// Why nec2c stopped before the end of a run, from the last lines of its
// output file: nec2c 1.3 writes its reason there, in capitals, indented by
// one or two blanks, and exits. The reasons seen from faulty decks:
//   FAULTY DATA CARD LABEL AFTER GEOMETRY SECTION          (unknown card)
//   COMMAND DATA CARD ERROR: CARD'S MNEMONIC CODE TOO SHORT OR MISSING.
//                                                          (no EN card)
//   GEOMETRY DATA CARD "GW" ERROR: NON-NUMERICAL CHARACTER 'x' IN INTEGER
//     FIELD AT CHAR. 7                                     (a typing slip)
//   GEOMETRY DATA CARD ERROR                               (radius 0)
//   GEOMETRY DATA ERROR -- SEGMENT 1 EXTENDS BELOW GROUND
//   GEOMETRY DATA ERROR -- SEGMENT 1 LIES IN GROUND PLANE
//   NO SEGMENT HAS AN ITAG OF 1     (source beyond the wire's segments)
//   CHECK DATA, PARAMETER SPECIFYING SEGMENT POSITION IN A GROUP OF EQUAL
//     TAGS MUST NOT BE ZERO                                (source segment 0)
//   LOADING DATA CARD ERROR, NO SEGMENT HAS AN ITAG = 7
//   IMPROPER LOAD TYPE CHOSEN, REQUESTED TYPE IS 9
//   ERROR: INCORRECT LABEL FOR A COMMENT CARD   (a comment over 128 chars)
// Crossing wires and segments shorter than their radius are not reported:
// nec2c runs them. A wire of zero length makes it loop for ever, one of no
// segments dies of a floating point exception (the output stops short and
// standard error says "nec2c: floating point exception").
#pragma once

#include <string>
#include <string_view>
#include <vector>

// nec2c's reason, its lines joined by blanks; empty when the lines hold none.
std::string nec_stop_reason(const std::vector<std::string_view>& lines);

// nec2c's own messages on standard error ("nec2c: ... - aborting"), joined
// by "; "; empty when there are none.
std::string nec_error_stream_messages(std::string_view error_stream);
