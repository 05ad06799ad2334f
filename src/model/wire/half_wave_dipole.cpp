// The half-wave dipole's lengths, figures and answer.
#include "model/wire/half_wave_dipole.h"

#include "model/arithmetic.h"
#include "model/wire/frequency_answer.h"
#include "model/wire/length_panel_wires.h"

namespace {

// Sizes a half-wave wire from its frequency and offers the result as a report and as an antenna
// model. Both start from half_wave_dipole_lengths, the report by way of the panel figures and the
// model by way of the shared centre-fed wire. The entry at the end joins them to the command.
constexpr const Argument* kArguments[] = {&kDipoleFrequency};
constexpr ArgumentForm kForms[] = {{kArguments}};

FigureReport answer_half_wave_dipole(std::span<const GivenArgument> arguments) {
    return frequency_answer(arguments, kDipoleFrequency, "Half-wave dipole", half_wave_dipole_figures);
}

// One straight wire, fed at its centre, cut to resonate.
AntennaModel model_half_wave_dipole(std::span<const GivenArgument> arguments, const ModelSettings& settings) {
    const float frequency_mhz = frequency_argument(arguments, kDipoleFrequency);
    // The resonant kind sets this apart from the zepps, which use the same wire but ask for its
    // impedance only.
    return centre_fed_wire_model(half_wave_dipole_lengths(frequency_mhz), frequency_mhz, ModelKind::resonant,
                                 settings);
}

}  // namespace

// 468 is about 5 percent below the 492 of a half wave in free space, the usual allowance for a
// real wire. At 14.2 MHz the total is about 32.96 feet and a leg about 16.48 feet.
PanelLengths half_wave_dipole_lengths(float frequency_mhz) {
    const float total_feet = store(checked_divide(468.0f, frequency_mhz));
    const float leg_feet = store(checked_divide(total_feet, 2.0f));
    return {total_feet, leg_feet};
}

std::vector<Figure> half_wave_dipole_figures(float frequency_mhz) {
    return length_panel_figures(half_wave_dipole_lengths(frequency_mhz), frequency_mhz);
}

constinit const Entry kHalfWaveDipoleEntry{EntryId::half_wave_dipole,
                                           {MenuName::wire, '1', "DIPOLE ANTENNA"},
                                           "dipole",
                                           "half-wave dipole: leg and total lengths",
                                           kForms,
                                           answer_half_wave_dipole,
                                           EntryKind::antenna,
                                           model_half_wave_dipole};
