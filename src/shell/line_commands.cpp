// The commands of the line mode, in the order of the menus.
#include <array>

#include "designers/reduced_dipole/reduced_dipole.h"
#include "designers/vertical/vertical.h"
#include "shell/line_mode.h"

namespace {

constexpr std::array kCommands{
    &kVerticalCommand,
    &kReducedDipoleCommand,
};

}  // namespace

std::span<const LineCommand* const> line_commands() { return kCommands; }
