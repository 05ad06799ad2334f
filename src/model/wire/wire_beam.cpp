// The wire beam's lengths, figures and answer.
#include "model/wire/wire_beam.h"

#include <string>

#include "model/arithmetic.h"
#include "model/number_text.h"
#include "model/units.h"
#include "model/wire/frequency_answer.h"
#include "model/wire/wire_beam_wires.h"

namespace {

constexpr const Argument* kArguments[] = {&kWireBeamFrequency};
constexpr ArgumentForm kForms[] = {{kArguments}};

// The lengths stand from column 53 of their rows.
constexpr int kLengthColumn = 53;

// Whole feet and whole inches in bare form, the feet word between them.
Figure beam_length_figure(std::string_view caption, float length_feet, const FeetInches& split, int row,
                          std::string_view feet_word) {
    return {figure_label(caption),
            length_feet,
            Unit::feet_inches,
            {{row, kLengthColumn,
              number_text(split.feet) + std::string(feet_word) + number_text(split.inches) + " in."}}};
}

FigureReport answer_wire_beam(std::span<const GivenArgument> arguments) {
    return frequency_answer(arguments, kWireBeamFrequency, "HF wire beam", wire_beam_figures);
}

AntennaModel model_wire_beam(std::span<const GivenArgument> arguments, const ModelSettings& settings) {
    const float frequency_mhz = frequency_argument(arguments, kWireBeamFrequency);
    return wire_beam_model(wire_beam_lengths(frequency_mhz), frequency_mhz, settings);
}

}  // namespace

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
    const FeetInches leg = split_feet_whole_inches(lengths.leg_feet);
    const FeetInches spacing = split_feet_whole_inches(lengths.spacing_feet);
    const FeetInches director = split_feet_whole_inches(lengths.director_feet);
    std::vector<Figure> figures(5);
    figures[kBeamFrequencyFigure] = {figure_label(kBeamFrequencyCaption),
                                     frequency_mhz,
                                     Unit::mhz,
                                     {{15, 46, number_text(frequency_mhz) + " MHZ."}}};
    figures[kBeamLegAFigure] = beam_length_figure(kBeamLegACaption, lengths.leg_feet, leg, 17, " ft. ");
    figures[kBeamLegBFigure] = beam_length_figure(kBeamLegBCaption, lengths.leg_feet, leg, 18, " ft. ");
    figures[kBeamSpacingFigure] =
        beam_length_figure(kBeamSpacingCaption, lengths.spacing_feet, spacing, 19, " ft. ");
    // One blank fewer after the director's feet.
    figures[kBeamDirectorFigure] =
        beam_length_figure(kBeamDirectorCaption, lengths.director_feet, director, 20, " ft.");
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
