// The list of entries: every designer and tool, described once, in the
// order of the menus. The menus, the line mode, the help, the completion
// and the manual's check all read it.
#pragma once

#include <span>
#include <string_view>

#include "model/entry.h"

std::span<const Entry* const> all_entries();

// The entry of that command name, or nullptr.
const Entry* find_entry(std::string_view command);
