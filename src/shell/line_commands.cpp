// The commands of the line mode, in the order of the menus.
#include <array>

#include "shell/line_mode.h"

namespace {

constexpr std::array<const LineCommand*, 0> kCommands{};

}  // namespace

std::span<const LineCommand* const> line_commands() { return kCommands; }
