// Every entry of the program, in the order of the menus, with the screens
// that run it.
#pragma once

#include <span>
#include <string_view>

#include "model/entry.h"
#include "widgets/program_variables.h"

std::span<const Entry* const> all_entries();

// The entry of that command name, or nullptr.
const Entry* find_entry(std::string_view command);

// The designer or tool that runs the entry on the screen.
using ScreenRun = void (*)(ProgramVariables& variables);
ScreenRun screen_run(EntryId id);
