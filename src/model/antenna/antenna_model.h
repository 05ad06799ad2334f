// A design as NEC-2 models it: how its typed design becomes wires (at a
// scale of its lengths, so the lengths that resonate can be searched), what
// the model reports for it, and which of its answer's figures a rescaling
// changes. Each antenna entry makes its own (Entry::model, beside its
// design); antenna_model() completes it with what every model shares.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/antenna/model_settings.h"
#include "model/antenna/nec_design.h"
#include "model/entry.h"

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
    // The places in the answer's figures of the lengths a rescaling of the
    // wires rescales, in the order the modelling reports them. The design
    // names them by where it puts them, never by their labels.
    std::vector<std::size_t> length_figures;
    // Those figures, taken from the answer by their places (antenna_model()
    // fills them in), so a length cut to carries the answer's own label.
    std::vector<Figure> lengths;
    // The model with every length multiplied by `scale` (1: as designed),
    // over the sweep given. An entry's model gives the wires, the feed, the
    // loads, the ground and the pattern; antenna_model() adds the title and
    // the notes.
    std::function<NecDesign(double scale, const NecSweep& sweep)> design;
};

// The model of an antenna entry for its arguments (as its answer read
// them), completed from its answer: the answer's title and the notes on the
// model, and the length figures at the places the design names. None for a
// tool, or when a named place holds no number.
std::optional<AntennaModel> antenna_model(const Entry& entry, std::span<const GivenArgument> arguments,
                                          const FigureReport& report, const ModelSettings& settings);
