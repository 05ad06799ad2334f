// Line loss and ERP: the loss of a feed line, typed in dB per 100 ft or
// interpolated from losses read off LossTable, then the power that reaches
// the antenna and the effective radiated power.
#include "tools/feedline/line_loss.h"

#include <string>

#include "console/arithmetic.h"
#include "console/console.h"
#include "console/number_text.h"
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
