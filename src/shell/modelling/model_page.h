// The model pages of the full-screen program (--model): M at a design's
// again-question models the design just shown through the same path as
// the command line's --model (its arguments answered, the entry's model
// made from them) and shows the page; nec2c runs off the main thread while
// the page says so, Esc cancels, and a model once made is shown again
// without running it again.
#pragma once

#include <string>

#include "model/antenna/model_settings.h"
#include "shell/modelling/model_job.h"

struct ModelPageSetup {
    ModelSettings settings;     // from the modelling options, read at the start
    ModelEngineFactory engine;  // nec2c in the program, a fake in the tests
    // Set when there is no nec2c to run: the page then says so.
    bool nec2c_missing = false;
};

// Hands the designers' again-questions the opener of the model pages.
void open_model_pages(ModelPageSetup setup);
// Takes it back: M is refused again, as without --model.
void close_model_pages();

// The line the page shows when nec2c is missing.
inline constexpr const char* kNec2cMissingLine = "NEC2C IS NOT INSTALLED: apt install nec2c";
