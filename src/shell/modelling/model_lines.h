// The modelled figures' lines that both the command line's answer and the
// full-screen program's model page give, worded once: the setting, the
// impedance, a loaded design's coils, the resonance, the SWR, the gain and
// front to back, the lengths to cut to and the trimmed beam; and the notes.
#pragma once

#include <string>
#include <vector>

#include "nec/modelling.h"
#include "shell/options.h"

// From "Modelled with nec2c: ..." to "Trimmed as cut, front to back: ...",
// lengths and the setting in `units`.
std::vector<std::string> model_summary_lines(const ModelFigures& figures, OutputUnits units);

// The notes' texts (without "note: "), the design's own in `units`.
std::vector<std::string> model_note_texts(const ModelFigures& figures, OutputUnits units);
