// What the model line "Modelled with nec2c: ..." says it modelled over and
// of, in the answer's units: the height in feet and inches and the tubing
// and insulation in inches for an imperial answer, in metres and
// millimetres for a metric one. The wire stays as --wire gave it. The
// design's notes that name lengths follow the same units.
#pragma once

#include <string>

#include "model/antenna/model_note.h"
#include "model/antenna/model_setting.h"
#include "shell/options.h"

// A design's note naming lengths, in the answer's units: as the design
// keeps them (inches, feet) for an imperial answer; in millimetres or
// metres, to a tenth of a millimetre or to the millimetre, for a metric one.
std::string note_text(const ModelNote& note, OutputUnits units);

// "average ground, 34 ft 7.7 in up, aluminium tubing 1 in across" (imperial),
// "average ground, 10.56 m up, aluminium tubing 25 mm across" (metric);
// free space gives no height.
std::string setting_line(const ModelSetting& setting, OutputUnits units);
