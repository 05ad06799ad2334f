// The wire beam's lengths, figures and answer.
#include "model/wire/wire_beam.h"

#include "model/arithmetic.h"
#include "model/units.h"
#include "model/wire/frequency_answer.h"
#include "model/wire/wire_beam_wires.h"

namespace {

// Turns one design frequency into the beam's lengths, and those into two results: the figures of
// the answer and the antenna model. Both start from wire_beam_lengths, so the lengths shown and
// the wires modelled come from the same arithmetic. The entry at the end ties the argument form to
// the two functions that serve it.
constexpr const Argument* kArguments[] = {&kWireBeamFrequency};
constexpr ArgumentForm kForms[] = {{kArguments}};

FigureReport answer_wire_beam(std::span<const GivenArgument> arguments) {
    return frequency_answer(arguments, kWireBeamFrequency, "HF wire beam", wire_beam_figures);
}

AntennaModel model_wire_beam(std::span<const GivenArgument> arguments, const ModelSettings& settings) {
    const float frequency_mhz = frequency_argument(arguments, kWireBeamFrequency);
    return wire_beam_model(wire_beam_lengths(frequency_mhz), frequency_mhz, settings);
}

}  // namespace

// Each length is stored before the next step reads it, so the leg and the director follow from the
// stored driven length. At 14 MHz: driven 33.43 ft, leg 16.71 ft, spacing 8.36 ft, cut 1.67 ft,
// director 31.76 ft.
WireBeamLengths wire_beam_lengths(float frequency_mhz) {
    const float driven_feet = store(checked_divide(468.0f, frequency_mhz));
    const float leg_feet = store(checked_divide(driven_feet, 2.0f));
    const float spacing_feet = store(checked_divide(117.0f, frequency_mhz));
    // The director is 5 % shorter than the whole driven element; the 5 % is
    // worked out and stored on its own before it is taken off.
    const float director_cut_feet = store(checked(static_cast<Real>(driven_feet) * 0.05f));
    const float director_feet = store(checked(static_cast<Real>(driven_feet) - director_cut_feet));
    return {driven_feet, leg_feet, spacing_feet, director_feet};
}

std::vector<Figure> wire_beam_figures(float frequency_mhz) {
    const WireBeamLengths lengths = wire_beam_lengths(frequency_mhz);
    // The figures are placed by index, so this count must cover the highest position in the
    // header, 4. A further figure needs it raised, or its write lands past the end.
    std::vector<Figure> figures(5);
    figures[kBeamFrequencyFigure] = valued_figure(wire_beam_figure::frequency, frequency_mhz, Unit::mhz);
    figures[kBeamLegAFigure] = valued_figure(wire_beam_figure::leg_a, lengths.leg_feet, Unit::feet_inches);
    // The two legs share one length but stay separate figures, because wire_beam_model names both
    // positions in its length_figures.
    figures[kBeamLegBFigure] = valued_figure(wire_beam_figure::leg_b, lengths.leg_feet, Unit::feet_inches);
    figures[kBeamSpacingFigure] = valued_figure(wire_beam_figure::spacing, lengths.spacing_feet, Unit::feet_inches);
    figures[kBeamDirectorFigure] =
        valued_figure(wire_beam_figure::director, lengths.director_feet, Unit::feet_inches);
    return figures;
}

constinit const Entry kWireBeamEntry{EntryId::wire_beam,
                                     {MenuName::wire, '5', "HF WIRE BEAM"},
                                     "wire-beam",
                                     "two-element HF wire beam: legs, spacing and director",
                                     kForms,
                                     answer_wire_beam,
                                     EntryKind::antenna,
                                     model_wire_beam};
