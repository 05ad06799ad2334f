// The screens that run each entry of the list (model/entries.h).
#pragma once

#include <span>
#include <string_view>

#include "model/entries.h"
#include "widgets/program_variables.h"

// The designer or tool that runs the entry on the screen.
using ScreenRun = void (*)(ProgramVariables& variables);
ScreenRun screen_run(EntryId id);
