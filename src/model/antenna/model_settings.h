// What is modelled beyond the design's own figures: the wire, its
// conductor, the height, the ground, the line the SWR is reckoned against
// and the span of a sweep, read from the command line's option texts.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/antenna/nec_design.h"

// The unloaded Q of the loading coils unless --coil-q gives another: 200,
// typical of a single-layer air-wound coil of bare or enamelled copper
// on a low-loss form at HF (such coils measure 150 to 400; a coil on a
// lossy form or of thin wire less).
inline constexpr double kAirWoundCoilQ = 200;

// The insulation around the antenna wire as modelled: its material's name,
// relative permittivity and the insulation's thickness (radial, one side).
struct WireInsulation {
    std::string material;
    double relative_permittivity = 1;
    double thickness_m = 0;
};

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
    bool z0_given = false;                 // --z0= given (else a design's own feed line is used)
    double sweep_percent = 5;
    double coil_q = kAirWoundCoilQ;        // of a design's loading coils
    std::optional<WireInsulation> insulation;  // none: bare wire
    bool pattern = false;                  // --pattern: the azimuth and elevation cuts
    double velocity_factor = 0.66;         // --vf: of the line a quarter-wave section is cut from
};

// The defaults: #14 bare copper wire in free space, 50 ohms, a 5 % sweep,
// coils of Q 200.
ModelSettings default_model_settings();

// What the modelling options take, for their messages, the help and the
// completion: the words of a word option, each with the value it stands for
// (the enum's value as an int), and the range of a number in the unit it
// is written with.
struct OptionWord {
    std::string_view word;
    int value;
};

// The words as a message lists them: "copper, aluminium or perfect".
std::string option_words_text(std::span<const OptionWord> words);
struct OptionRange {
    float low;
    float high;
    std::string_view unit;  // "m", "ohms", "percent"
};

// The conductors: copper, aluminium or perfect (no loss).
enum class Conductor { copper, aluminium, perfect };
inline constexpr std::array<OptionWord, 3> kConductorWords{{
    {"copper", static_cast<int>(Conductor::copper)},
    {"aluminium", static_cast<int>(Conductor::aluminium)},
    {"perfect", static_cast<int>(Conductor::perfect)},
}};
inline constexpr std::array<OptionWord, 5> kGroundWords{{
    {"free", static_cast<int>(NecGround::free_space)},
    {"perfect", static_cast<int>(NecGround::perfect)},
    {"poor", static_cast<int>(NecGround::poor)},
    {"average", static_cast<int>(NecGround::average)},
    {"good", static_cast<int>(NecGround::good)},
}};
// A wire by its gauge of the program's table, or by its diameter.
inline constexpr OptionRange kWireGaugeRange{8, 30, "awg"};
inline constexpr OptionRange kWireDiameterRange{0.1F, 101.6F, "mm"};
inline constexpr OptionRange kHeightRange{0.1F, 300, "m"};
inline constexpr OptionRange kZ0Range{1, 1000, "ohms"};
inline constexpr OptionRange kSweepRange{0.5F, 50, "percent"};
// A coil's Q is a plain number (no unit).
inline constexpr OptionRange kCoilQRange{10, 10000, ""};
inline constexpr OptionRange kInsulationThicknessRange{0.01F, 10, "mm"};
// The velocity factor of the line a quarter-wave section is cut from: a
// plain fraction, from foam and air-spaced lines (near 1) to solid PTFE
// and polyethylene coax (0.66 to 0.7) and a little below.
inline constexpr OptionRange kVelocityFactorRange{0.5F, 1, ""};

// The insulating materials --insulation names: each its relative
// permittivity at HF and the thickness it typically has on #14 to #12
// antenna and hook-up wire (the thickness of one side of the jacket).
//  pvc   PVC, 3.5 (2.7 to 4 at HF by compound); 0.8 mm, the 30-mil wall of
//        PVC building and hook-up wire
//  pe    polyethylene, 2.3 (2.25 to 2.35); 0.8 mm, as PE-jacketed antenna
//        wire has
//  ptfe  PTFE, 2.1; 0.25 mm, the 10-mil thin wall of PTFE hook-up wire
//  thhn  building wire: 0.38 mm of PVC under a 0.1 mm nylon jacket, 0.5 mm
//        in all; PVC and nylon both 3.5 to 4 at HF, taken as 3.7
struct InsulationMaterial {
    std::string_view word;
    double relative_permittivity;
    double thickness_mm;
};
inline constexpr InsulationMaterial kPvcInsulation{"pvc", 3.5, 0.8};
inline constexpr InsulationMaterial kPolyethyleneInsulation{"pe", 2.3, 0.8};
inline constexpr InsulationMaterial kPtfeInsulation{"ptfe", 2.1, 0.25};
inline constexpr InsulationMaterial kThhnInsulation{"thhn", 3.7, 0.5};
inline constexpr std::array<InsulationMaterial, 4> kInsulationMaterials{
    {kPvcInsulation, kPolyethyleneInsulation, kPtfeInsulation, kThhnInsulation}};
inline constexpr std::array<OptionWord, 4> kInsulationWords{{
    {"pvc", 0},
    {"pe", 1},
    {"ptfe", 2},
    {"thhn", 3},
}};

// Reads the option texts (each absent when not given) into settings; a
// value out of range or not understood is an error naming the option and
// saying what it takes, as one line, in `error`.
struct ModelOptionTexts {
    std::optional<std::string> wire, conductor, height, ground, z0, sweep, coil_q, insulation;
    std::optional<std::string> pattern;  // --pattern, a flag: "" when given
    std::optional<std::string> velocity_factor;  // --vf
};
ModelSettings read_model_settings(const ModelOptionTexts& texts, std::string& error);

// The ground's name and soil, for the notes and the manual:
// "average ground (13, 0.005 S/m)", "free space", "perfect ground".
std::string ground_text(NecGround ground);

// The five grounds by their option words.
std::optional<NecGround> ground_named(std::string_view word);
