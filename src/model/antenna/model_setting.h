// What a model is modelled over and of, kept as numbers: the ground, the
// height of the lowest wire and the conductor (the wire as given, or the
// tubing's diameter, and its insulation). The answer writes them in its
// own units (feet and inches, or metres and millimetres); the deck's notes
// keep the metric text the model floor writes from the same numbers.
#pragma once

#include <optional>
#include <string>

#include "model/antenna/model_settings.h"
#include "model/antenna/nec_design.h"

struct ModelConductor {
    // The wire as --wire gave it ("#14", "2mm", "0.08in"), quoted as typed;
    // empty where the model is of tubing.
    std::string wire_text = "#14";
    std::string metal = "copper";             // "copper", "aluminium", "perfect"
    std::optional<double> tubing_diameter_m;  // a Yagi's own tubing
    std::optional<WireInsulation> insulation; // none: bare
};

struct ModelSetting {
    NecGround ground = NecGround::free_space;
    double height_m = 0;  // of the lowest wire over the ground (unused in free space)
    ModelConductor conductor;
};

// The settings' wire: its text, its metal and its insulation.
ModelConductor wire_of(const ModelSettings& settings);

// Tubing of the settings' metal and insulation, `diameter_m` across.
ModelConductor tubing_of(const ModelSettings& settings, double diameter_m);

// The conductor in metric words, as the deck's notes and the JSON setting
// give it: "#14 copper wire in 0.8 mm of pvc (relative permittivity 3.5)",
// "aluminium tubing 25 mm across" (the tubing to the millimetre).
std::string metric_conductor_text(const ModelConductor& conductor);
