// The commands of the line mode, in the order of the menus.
#include <array>

#include "designers/beam/two_element_quad.h"
#include "designers/beam/yagi.h"
#include "designers/reduced_dipole/reduced_dipole.h"
#include "designers/vertical/vertical.h"
#include "shell/line_mode.h"

namespace {

constexpr std::array kCommands{
    &kYagiCommand,
    &kCubicalQuadCommand,
    &kVerticalCommand,
    &kReducedDipoleCommand,
};

}  // namespace

std::span<const LineCommand* const> line_commands() { return kCommands; }
