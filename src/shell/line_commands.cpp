// The commands of the line mode, in the order of the menus.
#include <array>

#include "designers/beam/two_element_quad.h"
#include "designers/beam/yagi.h"
#include "designers/reduced_dipole/reduced_dipole.h"
#include "designers/vertical/vertical.h"
#include "designers/wire/double_zepp.h"
#include "designers/wire/half_wave_dipole.h"
#include "designers/wire/loop.h"
#include "designers/wire/wire_beam.h"
#include "shell/line_mode.h"
#include "tools/feedline/coax_transformer.h"
#include "tools/feedline/line_impedance.h"
#include "tools/feedline/line_loss.h"
#include "tools/feedline/q_match.h"
#include "tools/power/filter_caps.h"
#include "tools/power/rf_output.h"

namespace {

// The array holds pointers to command objects defined elsewhere and takes its size from the list.
// A command has to be added here for line_commands() to give it, and its place here is its place
// in whatever walks the list.
constexpr std::array kCommands{
    &kHalfWaveDipoleCommand,
    &kDoubleZeppCommand,
    &kExtendedDoubleZeppCommand,
    &kLoopCommand,
    &kWireBeamCommand,
    &kYagiCommand,
    &kCubicalQuadCommand,
    &kVerticalCommand,
    &kReducedDipoleCommand,
    &kCoaxTransformerCommand,
    &kQMatchCommand,
    &kLineImpedanceCommand,
    &kLineLossCommand,
    &kFilterCapsCommand,
    &kRfOutputCommand,
};

}  // namespace

// The span looks straight into the static array, so it stays valid for the whole run and nothing
// is copied.
std::span<const LineCommand* const> line_commands() { return kCommands; }
