// The line loss and ERP screens: the first question, the typed loss or the
// printed loss table with its five questions, the ERP inputs, and the
// answer screen with the figures of model/feedline/line_loss.h behind
// their captions.
#include "tools/feedline/line_loss.h"

#include <array>
#include <vector>

#include "console/console.h"
#include "model/feedline/line_loss.h"
#include "model/number_text.h"
#include "tools/feedline/loss_table.h"
#include "tools/feedline/result_text.h"
#include "tools/feedline/feedline_figure_tables.h"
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

// Where the answer screen writes the caption of each of kLineLossFigures,
// in its order; the figure follows at the cursor.
struct CaptionPlace {
    int row;
    int column;
};

constexpr std::array<CaptionPlace, 9> kAnswerCaptionPlaces{{
    {8, 6}, {10, 6}, {12, 6}, {14, 6}, {8, 46}, {10, 46}, {12, 46}, {14, 46}, {19, 25}}};

void draw_answers(const LineLossAnswers& answers) {
    clear_screen();
    draw_screen(kAnswerScreen);
    const std::vector<Figure> figures = line_loss_result_figures(answers);
    for (std::size_t line = 0; line < kAnswerCaptionPlaces.size(); ++line) {
        const CaptionPlace& place = kAnswerCaptionPlaces[line];
        const ScreenFigure& row = kLineLossFigures[line];
        draw_text({place.row, place.column, row.caption, Ending::none});
        for (const Figure& figure : figures) {
            if (figure.id == row.id) draw_table_figures(kLineLossFigures, {&figure, 1});
        }
    }
}

// A listed frequency counts in whole MHz: what was typed is floored, and the
// floored value must lie in the argument's range.
float read_listed_frequency(const MarkedField& field, const Argument& argument) {
    for (;;) {
        draw_field_markers(field);
        const float listed = floor_int(read_field_value(field));
        if (argument.range.contains(listed)) return listed;
    }
}

float read_value(const MarkedField& field, const Argument& argument) {
    return read_marked_value(field, argument.range.low, argument.range.high);
}

TableReading read_table_values() {
    TableReading reading;
    reading.operating_frequency = read_value(table_field(17), kTableOperatingFrequency);
    reading.lower_frequency = read_listed_frequency(table_field(18), kTableLowerFrequency);
    // Equal listed frequencies leave nothing to interpolate over (the span
    // would be zero), so the higher one is asked again.
    do {
        reading.higher_frequency = read_listed_frequency(table_field(19), kTableHigherFrequency);
    } while (reading.higher_frequency == reading.lower_frequency);
    reading.lower_loss = read_value(table_field(20), kTableLowerLoss);
    reading.higher_loss = read_value(table_field(21), kTableHigherLoss);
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
    return read_value(kTypedLossField, kTypedLoss);
}

ErpInputs read_erp_inputs() {
    clear_screen();
    draw_screen(kErpScreen);
    ErpInputs inputs;
    inputs.transmitter_power = read_value(kPowerField, kErpPower);
    inputs.feedline_feet = read_value(kLengthField, kErpFeedlineLength);
    inputs.antenna_gain = read_value(kGainField, kErpAntennaGain);
    return inputs;
}

}  // namespace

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
        draw_answers(line_loss_answers(reading.operating_frequency, loss_per_100_feet, inputs, figures));
        if (!ask_yes_no("DO IT AGAIN  Y  or  N  >>>>>", 23, 26)) return;
    }
}
