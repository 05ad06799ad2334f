// The loops' lengths, figures and answer.
#include "model/wire/loop.h"

#include <optional>
#include <string>

#include "model/arithmetic.h"
#include "model/units.h"
#include "model/wire/frequency_answer.h"
#include "model/wire/length_panel_wires.h"
#include "model/wire/loop_wires.h"

namespace {

// Sizes a full-wave loop as a square or a triangle from the same total wire, and answers with a
// report or an antenna model. Both routes read the arguments through loop_arguments and then
// branch on the shape. The quad reuses the length panel shared with the straight wires, while the
// delta has its own lengths and three figures of its own.
constexpr const Argument* kArguments[] = {&kLoopShape, &kLoopFrequency};
constexpr ArgumentForm kForms[] = {{kArguments}};

// The shape's word and the frequency. The screen asks for the frequency
// before the shape, so a command with both wrong names the frequency.
struct LoopArguments {
    // An index into both kLoopShapeWords and kLoopShapesByWord, so those two tables must keep the
    // same order.
    std::size_t shape_word;
    float frequency;
};

LoopArguments loop_arguments(std::span<const GivenArgument> arguments) {
    expect_argument_count(arguments, 2);
    // Read in its own statement because a braced list is evaluated left to right: inside the
    // return, the shape would be checked first.
    const float frequency = arguments[1].number_as(kLoopFrequency);
    return {arguments[0].word_as(kLoopShape), frequency};
}

FigureReport answer_loop(std::span<const GivenArgument> arguments) {
    const auto [shape_word, frequency] = loop_arguments(arguments);
    FigureReport report;
    // The title repeats both arguments as typed; the inputs below use the matched word and the
    // parsed number.
    report.title =
        "Quad or delta loop: " + arguments[0].text + ", " + arguments[1].text + " MHz";
    report.inputs = {word_input(kLoopShape, kLoopShapeWords[shape_word]), number_input(kLoopFrequency, frequency)};
    report.figures = kLoopShapesByWord[shape_word] == LoopShape::quad ? quad_loop_figures(frequency)
                                                                      : delta_loop_figures(frequency);
    return report;
}

AntennaModel model_loop(std::span<const GivenArgument> arguments, const ModelSettings& settings) {
    const auto [shape_word, frequency] = loop_arguments(arguments);
    // The two shapes have different length types, so each branch pairs its own lengths with its
    // own model function.
    return kLoopShapesByWord[shape_word] == LoopShape::quad
               ? quad_loop_model(quad_loop_lengths(frequency), frequency, settings)
               : delta_loop_model(delta_loop_lengths(frequency), frequency, settings);
}

}  // namespace

// The side is a quarter of the stored total: at 14.2 MHz, 1005 / 14.2 gives about 70.77 feet of
// wire and sides of about 17.69 feet. The side takes the leg's place in PanelLengths.
PanelLengths quad_loop_lengths(float frequency_mhz) {
    const float total_feet = store(checked_divide(1005.0f, frequency_mhz));
    const float side_feet = store(checked_divide(total_feet, 4.0f));
    return {total_feet, side_feet};
}

// The same wire as the quad's, split into three equal legs: about 23.59 feet each at 14.2 MHz.
DeltaLoopLengths delta_loop_lengths(float frequency_mhz) {
    const float wire_feet = store(checked_divide(1005.0f, frequency_mhz));
    const float leg_feet = store(checked_divide(wire_feet, 3.0f));
    return {wire_feet, leg_feet};
}

std::vector<Figure> quad_loop_figures(float frequency_mhz) {
    return length_panel_figures(quad_loop_lengths(frequency_mhz), frequency_mhz);
}

std::vector<Figure> delta_loop_figures(float frequency_mhz) {
    const DeltaLoopLengths lengths = delta_loop_lengths(frequency_mhz);
    // One slot for each of the three index constants below; a further figure needs a larger size
    // as well.
    std::vector<Figure> figures(3);
    figures[kDeltaFrequencyFigure] = valued_figure(delta_figure::frequency, frequency_mhz, Unit::mhz);
    figures[kDeltaLegFigure] = valued_figure(delta_figure::leg, lengths.leg_feet, Unit::feet_inches);
    figures[kDeltaWireFigure] = valued_figure(delta_figure::wire, lengths.wire_feet, Unit::feet_inches);
    return figures;
}

constinit const Entry kLoopEntry{EntryId::loop,
                                 {MenuName::wire, '4', "QUAD OR DELTA LOOP ANTENNA"},
                                 "loop",
                                 "full-wave quad or delta loop: side or leg and wire lengths",
                                 kForms,
                                 answer_loop,
                                 EntryKind::antenna,
                                 model_loop};
