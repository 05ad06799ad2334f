// The zepps' lengths, figures and answers.
#include "model/wire/double_zepp.h"

#include "model/arithmetic.h"
#include "model/wire/frequency_answer.h"
#include "model/wire/length_panel_wires.h"

namespace {

// Works out the leg and total lengths of two centre-fed wires from one frequency and serves them
// in two ways. An answer function hands a figures function to frequency_answer, while a model
// function reads the same argument itself and builds a wire. Both ways go through the same lengths
// function, so the report and the antenna model rest on the same numbers. The two entries at the
// end bind each pair to its command and share one argument form.
constexpr const Argument* kArguments[] = {&kZeppFrequency};
constexpr ArgumentForm kForms[] = {{kArguments}};

// The figures function is passed uncalled; frequency_answer runs it only after the argument count
// and the frequency have been checked.
FigureReport answer_double_zepp(std::span<const GivenArgument> arguments) {
    return frequency_answer(arguments, kZeppFrequency, "Double zepp", double_zepp_figures);
}

FigureReport answer_extended_double_zepp(std::span<const GivenArgument> arguments) {
    return frequency_answer(arguments, kZeppFrequency, "Extended double zepp", extended_double_zepp_figures);
}

// The open line the zepps are fed with: 450-ohm ladder line, the SWR's
// line unless --z0 gives another.
constexpr double kLadderLineOhm = 450;

// The impedance is set on the finished model because centre_fed_wire_model also serves the dipole,
// which is not fed with this line.
AntennaModel fed_with_ladder_line(AntennaModel model) {
    model.feed_ohm = kLadderLineOhm;
    return model;
}

// Both zepps are one straight wire fed at its centre with open line and a
// tuner: the model gives the impedance there only.
AntennaModel model_double_zepp(std::span<const GivenArgument> arguments, const ModelSettings& settings) {
    const float frequency_mhz = frequency_argument(arguments, kZeppFrequency);
    // Only the total reaches the wire's geometry; the legs follow from feeding it at the centre.
    return fed_with_ladder_line(centre_fed_wire_model(double_zepp_lengths(frequency_mhz), frequency_mhz,
                                                      ModelKind::impedance_only, settings));
}

AntennaModel model_extended_double_zepp(std::span<const GivenArgument> arguments,
                                        const ModelSettings& settings) {
    const float frequency_mhz = frequency_argument(arguments, kZeppFrequency);
    return fed_with_ladder_line(centre_fed_wire_model(extended_double_zepp_lengths(frequency_mhz), frequency_mhz,
                                                      ModelKind::impedance_only, settings));
}

}  // namespace

// The total comes first and the leg is half of the stored total, so it carries the total's
// rounding. At 14.2 MHz the total is 984 / 14.2, about 69.30 feet, and a leg about 34.65 feet.
PanelLengths double_zepp_lengths(float frequency_mhz) {
    const float total_feet = store(checked_divide(984.0f, frequency_mhz));
    const float leg_feet = store(checked_divide(total_feet, 2.0f));
    return {total_feet, leg_feet};
}

// Here the leg comes first and the total is doubled from it, the reverse of the double zepp.
// 629.76 is 0.64 of 984, so at 14.2 MHz a leg is about 44.35 feet and the total about 88.70 feet.
PanelLengths extended_double_zepp_lengths(float frequency_mhz) {
    const float leg_feet = store(checked_divide(629.76f, frequency_mhz));
    const float total_feet = store(checked(static_cast<Real>(leg_feet) * 2.0f));
    return {total_feet, leg_feet};
}

std::vector<Figure> double_zepp_figures(float frequency_mhz) {
    return length_panel_figures(double_zepp_lengths(frequency_mhz), frequency_mhz);
}

std::vector<Figure> extended_double_zepp_figures(float frequency_mhz) {
    return length_panel_figures(extended_double_zepp_lengths(frequency_mhz), frequency_mhz);
}

// With constinit the build fails if the entry would need initialising at run time, so other static
// initialisers cannot find it half made.
constinit const Entry kDoubleZeppEntry{EntryId::double_zepp,
                                       {MenuName::wire, '2', "DOUBLE ZEPP"},
                                       "double-zepp",
                                       "double zepp, two half waves in phase: leg and total lengths",
                                       kForms,
                                       answer_double_zepp,
                                       EntryKind::antenna,
                                       model_double_zepp};

constinit const Entry kExtendedDoubleZeppEntry{EntryId::extended_double_zepp,
                                               {MenuName::wire, '3', "DOUBLE EXTENDED ZEPP"},
                                               "extended-zepp",
                                               "extended double zepp, 0.64-wave legs: leg and total lengths",
                                               kForms,
                                               answer_extended_double_zepp,
                                               EntryKind::antenna,
                                               model_extended_double_zepp};
