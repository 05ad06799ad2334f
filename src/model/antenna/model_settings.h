// What is modelled beyond the design's own figures: the wire, its
// conductor, the height, the ground, the line the SWR is reckoned against
// and the span of a sweep, read from the command line's option texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/antenna/nec_design.h"

struct ModelSettings {
    double wire_radius_m = 0;              // the antenna wire's radius
    std::string wire_text = "#14";         // as the notes name it
    bool wire_given = false;               // --wire= given (a Yagi then uses it for its tubing)
    std::optional<double> conductivity;    // S/m; none for a perfect conductor
    std::string conductor_text = "copper";
    bool conductor_given = false;          // --conductor= given (a Yagi's tubing is aluminium unless)
    NecGround ground = NecGround::free_space;
    double height_m = 0;                   // of the antenna's lowest wire over ground
    bool height_given = false;
    double z0_ohm = 50;
    double sweep_percent = 5;
};

// The defaults: #14 copper wire in free space, 50 ohms, a 5 % sweep.
ModelSettings default_model_settings();

// Reads the option texts (each absent when not given) into settings; a
// value out of range or not understood is an error naming the option and
// saying what it takes, as one line, in `error`.
struct ModelOptionTexts {
    std::optional<std::string> wire, conductor, height, ground, z0, sweep;
};
ModelSettings read_model_settings(const ModelOptionTexts& texts, std::string& error);

// The ground's name and soil, for the notes and the manual:
// "average ground (13, 0.005 S/m)", "free space", "perfect ground".
std::string ground_text(NecGround ground);

// The five grounds by their option words.
std::optional<NecGround> ground_named(std::string_view word);
