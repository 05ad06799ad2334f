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

#include "model/antenna/model_note.h"
#include "model/antenna/model_setting.h"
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

// One figure of the design that a search can cut by itself, the rest of
// the design as designed: a loading coil's turns, an outer leg's length.
struct ModelVariable {
    std::size_t figure_place = 0;  // the answer's figure it cuts
    Figure figure;                 // that figure (antenna_model() fills it in)
    double designed = 0;           // the value modelled as designed, in the figure's unit
    // The first step of the search takes the value times the resonance
    // over the design frequency to this power (1 for a wire's length).
    double exponent = 1;
    // Whether the design at the designed value is the design as designed
    // (else the search models it there first: a vertical's radiator over
    // radials other than the screen's).
    bool starts_as_designed = true;
    std::function<NecDesign(double value, const NecSweep& sweep)> design;
};

// A figure the model advises another value for without a search (the
// radials a ground plane needs), given as a length to cut to.
struct ModelAdvice {
    std::size_t figure_place = 0;
    Figure figure;  // antenna_model() fills it in
    double value = 0;  // in the figure's unit
};

// A design's loading coil as modelled: the inductance designed, the one
// the coil the screen describes has as wound (which is modelled), its Q
// and its loss resistance at the design frequency.
struct ModelCoil {
    double designed_uh = 0;
    double wound_uh = 0;
    double q = 0;
    double loss_ohm = 0;
};

struct AntennaModel {
    ModelKind kind = ModelKind::resonant;
    double design_mhz = 0;
    double height_m = 0;  // of the lowest wire (a vertical's base) over the ground
    ModelConductor conductor_parts;  // the wire or tubing modelled, as numbers, for the answer's units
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
    // The design's own warnings, one sentence each without the "note: "
    // the answer puts before it (a coil longer than the leg it sits in),
    // with their lengths as numbers for the answer's units: the modelling
    // passes them on before its own.
    std::vector<ModelNote> length_notes;
    // The impedance of the line the design's screen names for its feed (a
    // quad's 70 ohms); the SWR is reckoned on it unless --z0 says otherwise.
    std::optional<double> feed_ohm;
    // The figures cut one at a time, each by a search of its own.
    std::vector<ModelVariable> variables;
    std::vector<ModelAdvice> advice;
    std::optional<ModelCoil> coil;
};

// The settings the design is modelled with: the given ones, the line the
// SWR is reckoned on following the design's feed when --z0 was not given.
ModelSettings settings_for(const AntennaModel& model, const ModelSettings& given);

// The model of an antenna entry for its arguments (as its answer read
// them), completed from its answer: the answer's title and the notes on the
// model, and the length figures at the places the design names. None for a
// tool, or when a named place holds no number.
std::optional<AntennaModel> antenna_model(const Entry& entry, std::span<const GivenArgument> arguments,
                                          const FigureReport& report, const ModelSettings& settings);
