// A design as NEC-2 models it: how its figures become wires (at a scale of
// its lengths, so the lengths that resonate can be searched), what the
// model reports for it, and which of its figures a rescaling changes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/entry.h"
#include "model/antenna/model_settings.h"
#include "model/antenna/nec_design.h"

// What the modelling reports for a design.
enum class ModelKind {
    resonant,          // impedance, resonance, SWR, the lengths that resonate
    beam,              // the same, and forward gain and front-to-back
    impedance_only,    // fed with open line and a tuner: the impedance only
    loaded_radiator,   // the bare radiator's impedance and the coil that cancels its reactance
};

struct AntennaModel {
    ModelKind kind = ModelKind::resonant;
    double design_mhz = 0;
    double height_m = 0;  // of the lowest wire (a vertical's base) over the ground
    std::string conductor;  // "#14 copper wire", "aluminium tubing 25 mm across"
    // The figures that are lengths of the wires, so a rescaling of the
    // wires rescales them: the design's own labels, stored values and units.
    struct Length {
        std::string label;
        double value;
        Unit unit;
    };
    std::vector<Length> lengths;
    // The model with every length multiplied by `scale` (1: as designed),
    // over the sweep given.
    std::function<NecDesign(double scale, const NecSweep& sweep)> design;
};

// The model of an antenna entry's answer, or none for a tool. The figures'
// stored values are read by their labels.
std::optional<AntennaModel> antenna_model(EntryId entry, const FigureReport& report, const ModelSettings& settings);
