// Line loss and ERP: the loss of a feed line, typed in dB per 100 ft or
// interpolated from losses read off LossTable, then the power that reaches
// the antenna and the effective radiated power. The answer screen and the
// command-line answer read one table of rows, so they show the same texts.
#include "tools/feedline/line_loss.h"

#include <limits>
#include <string>

#include "model/arithmetic.h"
#include "console/console.h"
#include "model/number_text.h"
#include "tools/feedline/loss_table.h"
#include "tools/feedline/result_text.h"
#include "widgets/marked_field.h"
#include "widgets/screen_table.h"
#include "widgets/yes_no.h"

namespace {

constexpr ScreenItem kFirstScreen[] = {
    Frame{2, 78, 2, 22},
    PlacedText{4, 30, "- LINE LOSS TABLE -"},
    PlacedText{6, 10, "Do you know the line loss of feedline,at your frequency ?"},
    PlacedText{7, 10, "If not, you may use the table to figure feedline loss."},
};
constexpr PlacedText kTypedLossPrompt{20, 18, "ENTER THE LOSS IN DB OF YOUR LINE ->"};
constexpr MarkedField kTypedLossField{.row = 20, .first_column = 57, .last_column = 61, .max_length = 4};

// The printed table in light grey, the questions (and everything after
// them in this run of the tool) in cyan.
constexpr ScreenItem kTableScreen[] = {
    ColourChange{Colour::light_grey},
    Frame{2, 78, 2, 23},
    PlacedText{4, 18, "- LOSSES OF COMMONLY USED COAX IN DB/100 FT -"},
    Frame{20, 60, 6, 16},
    PlacedText{8, 23, LossTable[0]},
    PlacedText{9, 23, LossTable[1]},
    PlacedText{10, 23, LossTable[2]},
    PlacedText{11, 23, LossTable[3]},
    PlacedText{12, 23, LossTable[4]},
    PlacedText{13, 23, LossTable[5]},
    PlacedText{14, 23, LossTable[6]},
    ColourChange{Colour::cyan},
    PlacedText{17, 10, "WHAT IS OPERATING FREQUENCY"},
    PlacedText{18, 10, "WHAT IS CLOSEST FREQ.BELOW OPERATING FREQ."},
    PlacedText{19, 10, "WHAT IS THE NEXT HIGHER FREQUENCY LISTED"},
    PlacedText{20, 10, "GIVE LOSS AT NEXT LOWER FREQUENCY"},
    PlacedText{21, 10, "GIVE LOSS AT NEXT HIGHER FREQUENCY"},
};

// Each question's field stands on its row.
constexpr MarkedField table_field(int row) {
    return {.row = row, .first_column = 62, .last_column = 68, .max_length = 6};
}

constexpr ScreenItem kErpScreen[] = {
    Frame{2, 78, 2, 22},
    PlacedText{4, 30, "- LINE LOSS AND ERP -"},
    PlacedText{10, 10, "WHAT IS THE TRANSMITTER OUTPUT POWER           ->"},
    PlacedText{14, 10, "HOW MANY FEET OF FEEDLINE DO YOU PLAN ON USING ->"},
    PlacedText{18, 10, "GAIN OF YOUR ANTENNA SYSTEM IN DB              ->"},
};
constexpr MarkedField kPowerField{.row = 10, .first_column = 63, .last_column = 67, .max_length = 4};
constexpr MarkedField kLengthField{.row = 14, .first_column = 63, .last_column = 67, .max_length = 4};
constexpr MarkedField kGainField{.row = 18, .first_column = 63, .last_column = 65, .max_length = 2};

// The title goes before the frames.
constexpr ScreenItem kAnswerScreen[] = {
    PlacedText{4, 26, "- HERE ARE ALL THE ANSWERS -"},
    Frame{2, 78, 2, 22},
    Frame{4, 38, 6, 16},
    Frame{44, 76, 6, 16},
    Frame{20, 60, 17, 21},
};

struct ErpInputs {
    float transmitter_power = 0;  // W
    float feedline_feet = 0;
    float antenna_gain = 0;  // dB
};

// Every value of the answer screen.
struct Answers {
    float operating_frequency;
    float transmitter_power;
    float feedline_feet;
    float loss_per_100_feet;
    float total_line_loss;
    float power_lost;
    float power_to_antenna;
    float antenna_gain;
    float effective_radiated_power;
};

Answers answers_of(float operating_frequency, float loss_per_100_feet, const ErpInputs& inputs,
                   const LineLossFigures& figures) {
    return {operating_frequency,     inputs.transmitter_power, inputs.feedline_feet,
            loss_per_100_feet,       figures.total_line_loss,  figures.power_lost,
            figures.power_to_antenna, inputs.antenna_gain,     figures.effective_radiated_power};
}

// A line of the answer screen: the caption, then the value through its
// template at the cursor.
struct AnswerRow {
    PlacedText caption;
    std::string_view template_text;
    float Answers::*value;
};

constexpr AnswerRow kAnswerRows[] = {
    {{8, 6, "OPERATING FREQ.   ->", Ending::none}, "###.# MHZ", &Answers::operating_frequency},
    {{10, 6, "TRANSMITTER OUTPUT->", Ending::none}, "#### WATTS", &Answers::transmitter_power},
    {{12, 6, "FEEDLINE LENGTH   ->", Ending::none}, "#### FEET", &Answers::feedline_feet},
    {{14, 6, "LOSS PER 100 FT.  ->", Ending::none}, " ##.#  DB", &Answers::loss_per_100_feet},
    {{8, 46, "TOTAL LINE LOSS   ->", Ending::none}, "##.#  DB", &Answers::total_line_loss},
    {{10, 46, "TOTAL POWER LOSS  ->", Ending::none}, "#### WATTS", &Answers::power_lost},
    {{12, 46, "POWER TO ANTENNA  ->", Ending::none}, "#### WATTS", &Answers::power_to_antenna},
    {{14, 46, "ANTENNA GAIN IS   ->", Ending::none}, "   ## DB", &Answers::antenna_gain},
    {{19, 25, "-- ERP -------->", Ending::none}, "####  WATTS", &Answers::effective_radiated_power},
};

std::string answer_text(const AnswerRow& row, const Answers& answers) {
    return format_number(row.template_text, answers.*(row.value));
}

void draw_answers(const Answers& answers) {
    clear_screen();
    draw_screen(kAnswerScreen);
    for (const AnswerRow& row : kAnswerRows) {
        draw_text(row.caption);
        write_line(answer_text(row, answers));
    }
}

// A listed frequency counts in whole MHz: what was typed is floored, and the
// floored value must lie in 1 to 1000.
float read_listed_frequency(const MarkedField& field) {
    for (;;) {
        draw_field_markers(field);
        const float listed = floor_int(read_field_value(field));
        if (listed >= 1 && listed <= 1000) return listed;
    }
}

TableReading read_table_values() {
    TableReading reading;
    reading.operating_frequency = read_marked_value(table_field(17), 0.5f, 5000);
    reading.lower_frequency = read_listed_frequency(table_field(18));
    // Equal listed frequencies leave nothing to interpolate over (the span
    // would be zero), so the higher one is asked again.
    do {
        reading.higher_frequency = read_listed_frequency(table_field(19));
    } while (reading.higher_frequency == reading.lower_frequency);
    reading.lower_loss = read_marked_value(table_field(20), 0.01f, 20);
    reading.higher_loss = read_marked_value(table_field(21), 0.01f, 20);
    return reading;
}

// The table screen; a reading that is not kept is read again from the
// operating frequency, without a message, like any value out of its range.
float read_loss_from_table(TableReading& reading) {
    clear_screen();
    draw_screen(kTableScreen);
    for (;;) {
        reading = read_table_values();
        const float loss = interpolated_loss(reading);
        if (reading_is_kept(loss)) return loss;
    }
}

// The first screen, then the typed loss or the table. `reading` keeps the
// last table pass of this run of the tool.
float read_loss_per_100_feet(TableReading& reading) {
    clear_screen();
    draw_screen(kFirstScreen);
    if (ask_yes_no("DO YOU NEED THE TABLE  Y  or  N  >>>>>", 14, 21)) return read_loss_from_table(reading);
    draw_text(kTypedLossPrompt);
    return read_marked_value(kTypedLossField, 0.01f, 20);
}

ErpInputs read_erp_inputs() {
    clear_screen();
    draw_screen(kErpScreen);
    ErpInputs inputs;
    inputs.transmitter_power = read_marked_value(kPowerField, 0.5f, 2500);
    inputs.feedline_feet = read_marked_value(kLengthField, 10, 1000);
    inputs.antenna_gain = read_marked_value(kGainField, 0, 30);
    return inputs;
}

// --- The command line ---

std::string without_blanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// Listed frequencies count in whole MHz, as on the table screen.
float listed_frequency_argument(std::string_view text, std::string_view name) {
    const std::string accepted = " (1 to 1000 MHz, counted in whole MHz)";
    float typed = 0;
    try {
        typed = number_argument(text, name, 0, std::numeric_limits<float>::max(), "MHz");
    } catch (const BadArgument&) {
        throw BadArgument{std::string(name) + ": \"" + std::string(text) + "\" is not a number" + accepted};
    }
    const float listed = floor_int(typed);
    if (listed < 1 || listed > 1000) {
        throw BadArgument{std::string(name) + ": " + std::string(text) + " is out of range" + accepted};
    }
    return listed;
}

float loss_argument(std::string_view text, std::string_view name) {
    return number_argument(text, name, 0.01f, 20, "dB per 100 ft");
}

// The decided refusals of the table form: equal listed frequencies, and a
// reading the table screen would read again.
float table_loss_argument(std::span<const std::string_view> arguments, TableReading& reading) {
    reading.operating_frequency = number_argument(arguments[0], "operating frequency", 0.5f, 5000, "MHz");
    reading.lower_frequency = listed_frequency_argument(arguments[1], "lower listed frequency");
    reading.higher_frequency = listed_frequency_argument(arguments[2], "higher listed frequency");
    if (reading.higher_frequency == reading.lower_frequency) {
        throw BadArgument{"higher listed frequency: " + std::string(arguments[2]) + " counts as " +
                          without_blanks(number_text(reading.higher_frequency)) +
                          " MHz, the same as the lower one: there is nothing to interpolate between"};
    }
    reading.lower_loss = loss_argument(arguments[3], "loss at the lower frequency");
    reading.higher_loss = loss_argument(arguments[4], "loss at the higher frequency");
    const float loss = interpolated_loss(reading);
    if (!reading_is_kept(loss)) {
        throw BadArgument{"table reading: the loss comes to " + without_blanks(number_text(loss)) +
                          " dB per 100 ft, outside 0.01 to 38.5 dB per 100 ft"};
    }
    return loss;
}

ErpInputs erp_arguments(std::span<const std::string_view> arguments) {
    return {number_argument(arguments[0], "power", 0.5f, 2500, "W"),
            number_argument(arguments[1], "length", 10, 1000, "ft"),
            number_argument(arguments[2], "gain", 0, 30, "dB")};
}

std::string erp_title(std::span<const std::string_view> arguments) {
    return std::string(arguments[0]) + " W, " + std::string(arguments[1]) + " ft, gain " +
           std::string(arguments[2]) + " dB";
}

// A typed loss asks no operating frequency: its line is left out.
FigureReport answer(std::span<const std::string_view> arguments) {
    const bool from_table = arguments.size() == 8;
    if (!from_table) expect_argument_count(arguments, 4);
    TableReading reading;
    float loss = 0;
    std::string title = "Line loss and ERP: ";
    if (from_table) {
        loss = table_loss_argument(arguments, reading);
        title += std::string(arguments[0]) + " MHz, listed " + std::string(arguments[1]) + " and " +
                 std::string(arguments[2]) + " MHz at " + std::string(arguments[3]) + " and " +
                 std::string(arguments[4]) + " dB per 100 ft, ";
    } else {
        loss = loss_argument(arguments[0], "loss");
        title += "loss " + std::string(arguments[0]) + " dB per 100 ft, ";
    }
    const auto erp_part = arguments.last(3);
    const ErpInputs inputs = erp_arguments(erp_part);
    const LineLossFigures figures =
        line_loss_figures(loss, inputs.transmitter_power, inputs.feedline_feet, inputs.antenna_gain);
    const Answers answers = answers_of(reading.operating_frequency, loss, inputs, figures);

    FigureReport report{title + erp_title(erp_part), {}};
    for (const AnswerRow& row : kAnswerRows) {
        if (!from_table && row.value == &Answers::operating_frequency) continue;
        report.figures.push_back(text_figure(figure_label(row.caption.text), answer_text(row, answers)));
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
    return loss_per_100_feet >= 0.01f && loss_per_100_feet <= 38.5f;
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

void line_loss_tool(ProgramVariables& /*variables*/) {
    // Lives for the whole run of the tool, so the answer screen of a pass
    // with a typed loss still shows the operating frequency of the last
    // table pass (0 before the first).
    TableReading reading;
    // Colours are set only on the table screen. Everything else takes the
    // colour in force: light grey until a table screen was shown in this
    // run of the tool, cyan from then on.
    for (;;) {
        const float loss_per_100_feet = read_loss_per_100_feet(reading);
        const ErpInputs inputs = read_erp_inputs();
        const LineLossFigures figures = line_loss_figures(loss_per_100_feet, inputs.transmitter_power,
                                                          inputs.feedline_feet, inputs.antenna_gain);
        draw_answers(answers_of(reading.operating_frequency, loss_per_100_feet, inputs, figures));
        if (!ask_yes_no("DO IT AGAIN  Y  or  N  >>>>>", 23, 26)) return;
    }
}

namespace {

constexpr Argument kLoss{.usage = "LOSS_DB_PER_100FT", .name = "loss", .unit = Unit::db_per_100_feet,
                         .range = {0.01f, 20}};
constexpr Argument kPower{.usage = "POWER_W", .name = "power", .unit = Unit::watts, .range = {0.5f, 2500}};
constexpr Argument kLength{.usage = "LENGTH_FT", .name = "length", .unit = Unit::feet, .range = {10, 1000}};
constexpr Argument kGain{.usage = "GAIN_DB", .name = "gain", .unit = Unit::db, .range = {0, 30}};
constexpr Argument kOperatingFrequency{.usage = "MHZ", .name = "operating frequency", .unit = Unit::mhz,
                                       .range = {0.5f, 5000}, .takes_band = true};
constexpr Argument kLowerFrequency{.usage = "LOW_MHZ", .name = "lower listed frequency", .unit = Unit::mhz,
                                   .range = {1, 1000}, .note = "counted in whole MHz"};
constexpr Argument kHigherFrequency{.usage = "HIGH_MHZ", .name = "higher listed frequency", .unit = Unit::mhz,
                                    .range = {1, 1000}, .note = "counted in whole MHz"};
constexpr Argument kLowerLoss{.usage = "LOW_LOSS", .name = "loss at the lower frequency",
                              .unit = Unit::db_per_100_feet, .range = {0.01f, 20}};
constexpr Argument kHigherLoss{.usage = "HIGH_LOSS", .name = "loss at the higher frequency",
                               .unit = Unit::db_per_100_feet, .range = {0.01f, 20}};
constexpr const Argument* kTypedArguments[] = {&kLoss, &kPower, &kLength, &kGain};
constexpr const Argument* kTableArguments[] = {&kOperatingFrequency, &kLowerFrequency, &kHigherFrequency,
                                               &kLowerLoss, &kHigherLoss, &kPower, &kLength, &kGain};
constexpr ArgumentForm kForms[] = {{kTypedArguments}, {kTableArguments}};

}  // namespace

const Entry kLineLossEntry{EntryId::line_loss,
                           {MenuName::tools, '4', "LINE LOSS & ERP"},
                           "line-loss",
                           "line loss and ERP: the loss typed, or read from the table at two MHz",
                           kForms,
                           answer,
                           EntryKind::tool};
