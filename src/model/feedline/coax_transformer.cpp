// The quarter-wave coax transformer's length, its result figures and its
// command-line answer.
#include "model/feedline/coax_transformer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "model/arithmetic.h"
#include "model/number_text.h"
#include "model/units.h"

namespace {

// The cable types as the command takes them: the first word of each result
// name ("RG8/U", "RG11/U-foam").
constexpr std::string_view cable_type(const CoaxCable& cable) {
    // "RG11/U-foam" has no space, so find gives npos and substr takes the whole name.
    return cable.result_name.substr(0, cable.result_name.find(' '));
}

// Built at compile time in the order of CoaxTable; the views point into the table's string
// literals, and kCable offers them as its words.
constexpr auto kCableTypes = [] {
    std::array<std::string_view, CoaxTable.size()> types{};
    for (std::size_t i = 0; i < CoaxTable.size(); ++i) types[i] = cable_type(CoaxTable[i]);
    return types;
}();

// Lengths must match too, so "RG8/U" does not match "RG8/U-foam". The casts keep toupper defined
// for characters with a negative char value.
bool same_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

// The cable by its number as the selection screen takes it (11: none, a
// velocity factor follows) or by its type, in either case.
const CoaxCable* cable_argument(std::string_view text) {
    // The empty check is needed because all_of is true for empty text. Text with any other
    // character, such as "8.5", is compared with the cable types instead.
    if (!text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        // A nullptr from here means the user's own cable, not a failure; text that names no cable
        // throws below.
        return cable_numbered(round_int(number_argument(text, kCoaxSelection)));
    }
    // Collected while searching, so that the error message can list every type once the loop has
    // found no match.
    std::string types;
    for (const CoaxCable& cable : CoaxTable) {
        if (same_ignoring_case(text, cable_type(cable))) return &cable;
        types += (types.empty() ? "" : ", ") + std::string(cable_type(cable));
    }
    throw BadArgument{"cable: " + quoted(text) + " is neither a number from " +
                      decimal_text(kCoaxSelection.range.low) + " to " + decimal_text(kCoaxSelection.range.high) +
                      " nor a cable type (" + types + ")"};
}

FigureReport answer(std::span<const GivenArgument> arguments) {
    // This comes before arguments[0] is read. The exact count depends on the cable: "RG8/U 7.1"
    // needs two arguments, "11 0.66 7.1" three.
    if (arguments.size() != 2 && arguments.size() != 3) throw WrongArgumentCount{};
    const CoaxCable* cable = cable_argument(arguments[0].text);
    expect_argument_count(arguments, cable != nullptr ? 2 : 3);
    FigureReport report;
    report.title = "Quarter-wave coax transformer: cable " + arguments[0].text;
    // A cable is named by its type, whether given by number or type.
    const std::string cable_word = cable != nullptr ? std::string(cable_type(*cable)) : arguments[0].text;
    report.inputs.push_back(word_input(kCoaxSelection, cable_word));
    float velocity_factor = 0;
    if (cable != nullptr) {
        velocity_factor = cable->velocity_factor;
    } else {
        // Reached only for the user's own cable, for which three arguments were required above, so
        // index 1 is the velocity factor and not the frequency.
        velocity_factor = arguments[1].number_as(kCoaxVelocityFactor);
        report.title += ", velocity factor " + arguments[1].text;
        report.inputs.push_back(number_input(kCoaxVelocityFactor, velocity_factor));
    }
    // The frequency is last in both forms, at index 1 or 2.
    const float frequency = arguments.back().number_as(kCoaxFrequency);
    report.title += ", " + arguments.back().text + " MHz";
    report.inputs.push_back(number_input(kCoaxFrequency, frequency));
    report.figures = coax_transformer_result_figures(cable, velocity_factor, frequency);
    return report;
}

}  // namespace

// Apart from kOwnCableNumber, the number must be from 1 to the table's size: it is used as an
// index without a check, 1 giving the first row.
const CoaxCable* cable_numbered(int number) {
    return number == kOwnCableNumber ? nullptr : &CoaxTable[static_cast<std::size_t>(number - 1)];
}

QuarterWaveFigures quarter_wave_figures(float velocity_factor, float frequency_mhz) {
    // 246 is a quarter of 984, the free-space wavelength in feet times MHz. A factor of 0.66 at 10
    // MHz gives 0.066 * 246, about 16.24 feet. The result is stored as a float once, after the
    // product.
    const float length_feet = store(checked_divide(velocity_factor, frequency_mhz) * 246.0f);
    const FeetInches split = split_feet_inches(length_feet);
    return {length_feet, split.feet, split.inches};
}

std::vector<Figure> coax_transformer_result_figures(const CoaxCable* cable, float velocity_factor,
                                                    float frequency_mhz) {
    const QuarterWaveFigures quarter_wave = quarter_wave_figures(velocity_factor, frequency_mhz);
    std::vector<Figure> figures;
    // Without a listed cable this figure is left out, so the velocity factor moves from the second
    // place to the first.
    if (cable != nullptr) figures.push_back(word_figure(coax_figure::cable, cable->result_name));
    figures.push_back(valued_figure(coax_figure::velocity_factor, velocity_factor, Unit::velocity_factor));
    figures.push_back(valued_figure(coax_figure::quarter_wave, quarter_wave.length_feet, Unit::feet_inches));
    return figures;
}

namespace {

// The forms: a cable of the table by number or type, or 11 and a velocity
// factor.
constexpr Argument kCable{.usage = "CABLE", .name = "cable", .kind = ArgumentKind::number_or_word,
                          .range = {1, static_cast<float>(CoaxTable.size())}, .words = kCableTypes,
                          .note = "or a cable type"};
constexpr std::string_view kOwnCableWords[] = {"11"};
// Being of kind word, this argument makes the three-argument form fit only when the words given
// include "11" in first place.
constexpr Argument kOwnCable{.usage = "11", .name = "cable", .kind = ArgumentKind::word, .words = kOwnCableWords};
constexpr const Argument* kListedArguments[] = {&kCable, &kCoaxFrequency};
constexpr const Argument* kOwnArguments[] = {&kOwnCable, &kCoaxVelocityFactor, &kCoaxFrequency};
// The forms differ in length, so the count alone selects one in form_with. "11 7.1" gets the
// listed form, since kCable is not of kind word; answer itself asks for the third argument.
constexpr ArgumentForm kForms[] = {{kListedArguments}, {kOwnArguments}};

}  // namespace

// The model function is left at its nullptr default, as for any tool.
const Entry kCoaxTransformerEntry{EntryId::coax_transformer,
                                  {MenuName::tools, '1', "1/4 WAVE COAX TRANSFORMER"},
                                  "coax-transformer",
                                  "quarter wave of coax; CABLE 1 to 10 or its type (RG8/U), 11 your own",
                                  kForms,
                                  answer,
                                  EntryKind::tool};
