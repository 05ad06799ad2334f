// The entries in the order of the menus.
#include "model/entries.h"

#include <array>

#include "model/beam/two_element_quad.h"
#include "model/beam/yagi.h"
#include "model/feedline/coax_transformer.h"
#include "model/feedline/line_impedance.h"
#include "model/feedline/line_loss.h"
#include "model/feedline/q_match.h"
#include "model/power/filter_caps.h"
#include "model/power/rf_output.h"
#include "model/reduced_dipole/reduced_dipole.h"
#include "model/vertical/vertical.h"
#include "model/wire/double_zepp.h"
#include "model/wire/half_wave_dipole.h"
#include "model/wire/loop.h"
#include "model/wire/wire_beam.h"

namespace {

// The table holds addresses, which are constants even though the entries are defined in other
// source files. The array size is deduced, so adding an entry takes its header and one line here,
// placed where it should appear in the order.
constexpr std::array kEntries{
    &kHalfWaveDipoleEntry,
    &kDoubleZeppEntry,
    &kExtendedDoubleZeppEntry,
    &kLoopEntry,
    &kWireBeamEntry,
    &kYagiEntry,
    &kCubicalQuadEntry,
    &kVerticalEntry,
    &kReducedDipoleEntry,
    &kCoaxTransformerEntry,
    &kQMatchEntry,
    &kLineImpedanceEntry,
    &kLineLossEntry,
    &kFilterCapsEntry,
    &kRfOutputEntry,
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const Entry* const> all_entries() { return kEntries; }

const Entry* find_entry(std::string_view command) {
    for (const Entry* entry : kEntries) {
        // Commands must match exactly, and the first match wins, so a duplicate command further
        // down would never be reached. An unknown command gives nullptr.
        if (entry->command == command) return entry;
    }
    return nullptr;
}
