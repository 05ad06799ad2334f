// The screens that run each entry.
#include "shell/entry_list.h"

#include "designers/beam/two_element_quad.h"
#include "designers/beam/yagi.h"
#include "designers/reduced_dipole/reduced_dipole.h"
#include "designers/vertical/vertical.h"
#include "designers/wire/double_zepp.h"
#include "designers/wire/half_wave_dipole.h"
#include "designers/wire/loop.h"
#include "designers/wire/wire_beam.h"
#include "tools/feedline/coax_transformer.h"
#include "tools/feedline/line_impedance.h"
#include "tools/feedline/line_loss.h"
#include "tools/feedline/q_match.h"
#include "tools/power/filter_caps.h"
#include "tools/power/rf_output.h"

// Ties each entry to the function that runs it on the screen. The entries themselves carry only
// their line answer, so the model needs to know nothing of the designers and tools. The function
// is handed back without being called, and the caller runs it with the program's variables.
ScreenRun screen_run(EntryId id) {
    // There is no default case, so a compiler that checks switches over enums can point out an
    // EntryId that has none here.
    switch (id) {
        case EntryId::half_wave_dipole: return design_half_wave_dipole;
        case EntryId::double_zepp: return design_double_zepp;
        case EntryId::extended_double_zepp: return design_extended_double_zepp;
        case EntryId::loop: return design_loop;
        case EntryId::wire_beam: return design_wire_beam;
        case EntryId::yagi: return design_yagi;
        case EntryId::cubical_quad: return design_two_element_quad;
        case EntryId::vertical: return design_vertical;
        case EntryId::reduced_dipole: return design_reduced_dipole;
        case EntryId::coax_transformer: return coax_transformer_tool;
        case EntryId::q_match: return q_match_tool;
        case EntryId::line_impedance: return line_impedance_tool;
        case EntryId::line_loss: return line_loss_tool;
        case EntryId::filter_caps: return filter_caps_tool;
        case EntryId::rf_output: return rf_output_tool;
    }
    // Reached only by an id that matches no case; the caller must not call this null pointer.
    return nullptr;
}
