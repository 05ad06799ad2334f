// The five-element Yagi's lengths from the frequency, as figures, and its
// command-line answer.
#include "model/beam/yagi.h"

#include <bit>
#include <cstdint>
#include <span>
#include <string>

#include "model/arithmetic.h"
#include "model/beam/yagi_wires.h"

namespace {

constexpr const Argument* kArguments[] = {&kYagiFrequency};
constexpr ArgumentForm kForms[] = {{kArguments}};

// Spacing numerators in inches x MHz. SP2 and SP4 divide by the float one
// step above the float nearest 1771.2 and 3022.848 (0x1.baccccp+10 and
// 0x1.79db22p+11): the established spacing figures come from those values,
// so they are written as exact hex literals, since the decimals would round
// to the nearer float.
constexpr float kSp1Numerator = 2456.064f;
constexpr float kSp2Numerator = 0x1.bacccep+10f;  // 1771.2000732421875
constexpr float kSp3Numerator = 2361.6f;
constexpr float kSp4Numerator = 0x1.79db24p+11f;  // 3022.84814453125
static_assert(std::bit_cast<std::uint32_t>(kSp2Numerator) == std::bit_cast<std::uint32_t>(1771.2f) + 1);
static_assert(std::bit_cast<std::uint32_t>(kSp4Numerator) == std::bit_cast<std::uint32_t>(3022.848f) + 1);

// The base lengthened or shortened by a fraction of itself. The share is
// stored as a float before it is added or taken; the last shown digit of a
// length can depend on it.
float lengthened(float base, float fraction) {
    const float share = store(static_cast<Real>(base) * fraction);
    return store(static_cast<Real>(base) + share);
}

float shortened(float base, float fraction) {
    const float share = store(static_cast<Real>(base) * fraction);
    return store(static_cast<Real>(base) - share);
}

float frequency_argument(std::span<const GivenArgument> arguments) {
    expect_argument_count(arguments, 1);
    return arguments[0].number_as(kYagiFrequency);
}

FigureReport answer_yagi(std::span<const GivenArgument> arguments) {
    const float frequency = frequency_argument(arguments);

    FigureReport report;
    report.title = "Five-element Yagi: " + arguments[0].text + " MHz";
    report.inputs = {number_input(kYagiFrequency, frequency)};
    report.figures = yagi_length_figures(yagi_figures(frequency));
    return report;
}

AntennaModel model_yagi(std::span<const GivenArgument> arguments, const ModelSettings& settings) {
    const float frequency = frequency_argument(arguments);
    return yagi_model(yagi_figures(frequency), frequency, settings);
}

}  // namespace

YagiFigures yagi_figures(float frequency) {
    YagiFigures figures;

    // Element lengths in inches: the reflector 5 % longer and director 1 5 %
    // shorter than the driven element, each further director 2 % shorter
    // than the one before it.
    figures.driven = store(checked_divide(5600.0f, frequency));
    figures.reflector = lengthened(figures.driven, 0.05f);
    figures.director1 = shortened(figures.driven, 0.05f);
    figures.director2 = shortened(figures.director1, 0.02f);
    figures.director3 = shortened(figures.director2, 0.02f);

    // Spacings in inches; the boom is their sum plus a foot of overhang,
    // added left to right and rounded once.
    figures.spacing1 = store(checked_divide(kSp1Numerator, frequency));
    figures.spacing2 = store(checked_divide(kSp2Numerator, frequency));
    figures.spacing3 = store(checked_divide(kSp3Numerator, frequency));
    figures.spacing4 = store(checked_divide(kSp4Numerator, frequency));
    figures.boom = store(static_cast<Real>(figures.spacing1) + figures.spacing2 + figures.spacing3 +
                         figures.spacing4 + 12.0f);
    return figures;
}

std::vector<Figure> yagi_length_figures(const YagiFigures& figures) {
    std::vector<Figure> lengths;
    for (const YagiLength& row : kYagiLengths) {
        lengths.push_back(valued_figure(row.id, figures.*row.length, Unit::inch_length));
    }
    return lengths;
}

const Entry kYagiEntry{EntryId::yagi,
                       {MenuName::main, '2', " YAGHI BEAM ANTENNA"},
                       "yagi",
                       "five-element Yagi: element lengths, spacings and boom",
                       kForms,
                       answer_yagi,
                       EntryKind::antenna,
                       model_yagi};
