// Line loss and ERP: the interpolation of a table reading, the powers, the
// answer screen's figures and the command-line answer in both forms.
#include "model/feedline/line_loss.h"

#include <limits>
#include <optional>
#include <string>

#include "model/arithmetic.h"
#include "model/number_text.h"

namespace {

// A listed frequency counts in whole MHz, as on the table screen: what was
// given is floored, and the floored value must lie in the range.
float listed_frequency_argument(std::string_view text, const Argument& argument) {
    Argument any_number = argument;
    any_number.range = {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    float given = 0;
    try {
        given = number_argument(text, any_number);
    } catch (const BadArgument&) {
        // Beyond any float: out of range like any number outside it.
        const std::string_view why = is_number_text(text) ? " is out of range " : " is not a number ";
        throw BadArgument{std::string(argument.name) + ": " + quoted(text) + std::string(why) +
                          range_text(argument)};
    }
    const float listed = floor_int(given);
    if (!argument.range.contains(listed)) {
        throw BadArgument{std::string(argument.name) + ": " + quoted(text) + " is out of range " +
                          range_text(argument)};
    }
    return listed;
}

// The decided refusals of the table form: equal listed frequencies, and a
// reading the table screen would read again.
float table_loss_argument(std::span<const GivenArgument> arguments, TableReading& reading) {
    reading.operating_frequency = arguments[0].number_as(kTableOperatingFrequency);
    reading.lower_frequency = listed_frequency_argument(arguments[1].text, kTableLowerFrequency);
    reading.higher_frequency = listed_frequency_argument(arguments[2].text, kTableHigherFrequency);
    if (reading.higher_frequency == reading.lower_frequency) {
        throw BadArgument{std::string(kTableHigherFrequency.name) + ": " + quoted(arguments[2].text) + " counts as " +
                          decimal_text(reading.higher_frequency) +
                          " MHz, the same as the lower one: there is nothing to interpolate between"};
    }
    reading.lower_loss = arguments[3].number_as(kTableLowerLoss);
    reading.higher_loss = arguments[4].number_as(kTableHigherLoss);
    const float loss = interpolated_loss(reading);
    if (!reading_is_kept(loss)) {
        throw BadArgument{"table reading: the loss comes to " + decimal_text(loss) + " dB per 100 ft, outside " +
                          decimal_text(kKeptTableReading.low) + " to " + decimal_text(kKeptTableReading.high) +
                          " dB per 100 ft"};
    }
    return loss;
}

ErpInputs erp_arguments(std::span<const GivenArgument> arguments) {
    return {arguments[0].number_as(kErpPower), arguments[1].number_as(kErpFeedlineLength),
            arguments[2].number_as(kErpAntennaGain)};
}

std::string erp_title(std::span<const GivenArgument> arguments) {
    return arguments[0].text + " W, " + arguments[1].text + " ft, gain " +
           arguments[2].text + " dB";
}

// The same with the length in metres.
std::string metric_erp_title(std::span<const GivenArgument> arguments) {
    return arguments[0].text + " W, " + metric_title_text(arguments[1], kErpFeedlineLength) + ", gain " +
           arguments[2].text + " dB";
}

// The printed table lists losses from its first to its last column's
// frequency, the range the listed frequencies are taken from: a frequency
// outside it has its loss extrapolated from the table's nearest columns,
// which the answer says.
std::optional<std::string> extrapolation_note(float operating_frequency) {
    const Range table = kTableLowerFrequency.range;
    if (operating_frequency > table.high) {
        return "the loss is extrapolated beyond the table's " + decimal_text(table.high) + " MHz";
    }
    if (operating_frequency < table.low) {
        return "the loss is extrapolated below the table's " + decimal_text(table.low) + " MHz";
    }
    return std::nullopt;
}

// A typed loss asks no operating frequency: its figure is left out.
FigureReport answer(std::span<const GivenArgument> arguments) {
    const bool from_table = arguments.size() == 8;
    if (!from_table) expect_argument_count(arguments, 4);
    TableReading reading;
    float loss = 0;
    FigureReport report;
    report.title = "Line loss and ERP: ";
    if (from_table) {
        loss = table_loss_argument(arguments, reading);
        const std::string frequencies = arguments[0].text + " MHz, listed " + arguments[1].text + " and " +
                                        arguments[2].text + " MHz at ";
        report.title += frequencies + arguments[3].text + " and " + arguments[4].text + " dB per 100 ft, ";
        const TitleNumber higher = metric_title_number(arguments[4], kTableHigherLoss);
        report.metric_title = "Line loss and ERP: " + frequencies +
                              metric_title_number(arguments[3], kTableLowerLoss).number + " and " + higher.text() +
                              ", ";
        // The listed frequencies as they count: floored.
        report.inputs = {number_input(kTableOperatingFrequency, reading.operating_frequency),
                         number_input(kTableLowerFrequency, reading.lower_frequency),
                         number_input(kTableHigherFrequency, reading.higher_frequency),
                         number_input(kTableLowerLoss, reading.lower_loss),
                         number_input(kTableHigherLoss, reading.higher_loss)};
    } else {
        loss = arguments[0].number_as(kTypedLoss);
        report.title += "loss " + arguments[0].text + " dB per 100 ft, ";
        report.metric_title = "Line loss and ERP: loss " + metric_title_text(arguments[0], kTypedLoss) + ", ";
        report.inputs = {number_input(kTypedLoss, loss)};
    }
    const auto erp_part = arguments.last(3);
    const ErpInputs inputs = erp_arguments(erp_part);
    report.title += erp_title(erp_part);
    report.metric_title += metric_erp_title(erp_part);
    report.inputs.push_back(number_input(kErpPower, inputs.transmitter_power));
    report.inputs.push_back(number_input(kErpFeedlineLength, inputs.feedline_feet));
    report.inputs.push_back(number_input(kErpAntennaGain, inputs.antenna_gain));

    const LineLossFigures figures =
        line_loss_figures(loss, inputs.transmitter_power, inputs.feedline_feet, inputs.antenna_gain);
    report.figures =
        line_loss_result_figures(line_loss_answers(reading.operating_frequency, loss, inputs, figures));
    if (from_table) {
        if (auto note = extrapolation_note(reading.operating_frequency)) report.notes.push_back(std::move(*note));
    } else {
        report.figures.erase(report.figures.begin());
    }
    return report;
}

}  // namespace

float interpolated_loss(const TableReading& reading) {
    const float frequency_span = store(static_cast<Real>(reading.higher_frequency) - reading.lower_frequency);
    const float loss_span = store(static_cast<Real>(reading.higher_loss) - reading.lower_loss);
    const float offset = store(static_cast<Real>(reading.operating_frequency) - reading.lower_frequency);
    const float increase = store(checked_divide(static_cast<Real>(offset) * loss_span, frequency_span));
    return store(static_cast<Real>(increase) + reading.lower_loss);
}

bool reading_is_kept(float loss_per_100_feet) {
    // A reading may extrapolate beyond the table's 1000 MHz, where real
    // cable loses more than 20 dB per 100 ft, so it is kept up to 38.5 dB:
    // over 1000 ft, the longest line the ERP screen takes, that is 385 dB,
    // and 10 ^ 38.5 is about the largest power of ten a float holds. Below
    // 0.01 the line would amplify (or lose nothing).
    return kKeptTableReading.contains(loss_per_100_feet);
}

LineLossFigures line_loss_figures(float loss_per_100_feet, float transmitter_power, float feedline_feet,
                                  float antenna_gain) {
    LineLossFigures figures;
    figures.total_line_loss = store(static_cast<Real>(feedline_feet) * loss_per_100_feet / 100);
    // The loss in bels is held as a float before 10 is raised to it; the
    // gain's quotient goes into its power of ten unrounded.
    const float loss_bels = store(static_cast<Real>(figures.total_line_loss) / 10);
    figures.power_to_antenna = store(checked_divide(transmitter_power, checked_pow(10.0f, loss_bels)));
    figures.power_lost = store(static_cast<Real>(transmitter_power) - figures.power_to_antenna);
    figures.effective_radiated_power = store(
        checked(checked_pow(10.0f, static_cast<Real>(antenna_gain) / 10) * figures.power_to_antenna));
    return figures;
}

LineLossAnswers line_loss_answers(float operating_frequency, float loss_per_100_feet, const ErpInputs& inputs,
                                  const LineLossFigures& figures) {
    return {operating_frequency,      inputs.transmitter_power, inputs.feedline_feet,
            loss_per_100_feet,        figures.total_line_loss,  figures.power_lost,
            figures.power_to_antenna, inputs.antenna_gain,      figures.effective_radiated_power};
}

std::vector<Figure> line_loss_result_figures(const LineLossAnswers& answers) {
    std::vector<Figure> figures;
    for (const LineLossAnswerLine& line : kLineLossAnswerLines) {
        figures.push_back(valued_figure(line.id, answers.*(line.value), line.unit));
    }
    return figures;
}

namespace {

constexpr const Argument* kTypedArguments[] = {&kTypedLoss, &kErpPower, &kErpFeedlineLength, &kErpAntennaGain};
constexpr const Argument* kTableArguments[] = {&kTableOperatingFrequency, &kTableLowerFrequency,
                                               &kTableHigherFrequency,    &kTableLowerLoss,
                                               &kTableHigherLoss,         &kErpPower,
                                               &kErpFeedlineLength,       &kErpAntennaGain};
constexpr ArgumentForm kForms[] = {{kTypedArguments}, {kTableArguments}};

}  // namespace

const Entry kLineLossEntry{EntryId::line_loss,
                           {MenuName::tools, '4', "LINE LOSS & ERP"},
                           "line-loss",
                           "line loss and ERP: the loss typed, or read from the table at two MHz",
                           kForms,
                           answer,
                           EntryKind::tool};
