// Line loss and ERP: the loss of a feed line, typed in dB per 100 ft or
// interpolated from losses read off LossTable, then the power that reaches
// the antenna and the effective radiated power.
#include "tools/feedline/line_loss.h"

#include "console/arithmetic.h"
#include "console/console.h"
#include "console/number_writing.h"
#include "tools/feedline/loss_table.h"
#include "widgets/box.h"
#include "widgets/marked_field.h"
#include "widgets/placement.h"
#include "widgets/yes_no.h"

namespace {

// What the table screen gathers; it lives for the whole run of the tool, so
// the answer screen of a pass with a typed loss still shows the operating
// frequency of the last table pass (0 before the first).
struct TableReading {
    float operating_frequency = 0;
    float lower_frequency = 0;
    float higher_frequency = 0;
    float lower_loss = 0;
    float higher_loss = 0;
};

// A listed frequency counts in whole MHz: what was typed is floored, and the
// floored value must lie in 1 to 1000.
float read_listed_frequency(const MarkedField& field) {
    for (;;) {
        draw_field_markers(field);
        const float listed = floor_int(read_field_value(field));
        if (listed >= 1 && listed <= 1000) return listed;
    }
}

// The table screen: the printed table in light grey, the questions and
// everything after them in cyan. Returns the interpolated loss per 100 ft.
float read_loss_from_table(TableReading& reading) {
    clear_screen();
    set_colours(7, 0);
    draw_box(2, 78, 2, 23);
    write_line_at(4, 18, "- LOSSES OF COMMONLY USED COAX IN DB/100 FT -");
    draw_box(20, 60, 6, 16);
    for (int line = 0; line < 7; ++line) {
        write_line_at(8 + line, 23, LossTable[static_cast<std::size_t>(line)]);
    }

    set_colours(3, 0);
    write_line_at(17, 10, "WHAT IS OPERATING FREQUENCY");
    write_line_at(18, 10, "WHAT IS CLOSEST FREQ.BELOW OPERATING FREQ.");
    write_line_at(19, 10, "WHAT IS THE NEXT HIGHER FREQUENCY LISTED");
    write_line_at(20, 10, "GIVE LOSS AT NEXT LOWER FREQUENCY");
    write_line_at(21, 10, "GIVE LOSS AT NEXT HIGHER FREQUENCY");

    // A reading may extrapolate beyond the table's 1000 MHz, where real
    // cable loses more than 20 dB per 100 ft, so it is kept up to 38.5 dB:
    // over 1000 ft, the longest line the next screen takes, that is 385 dB,
    // and 10 ^ 38.5 is about the largest power of ten a float holds. A
    // reading below 0.01 (a line that would amplify) or above 38.5 is read
    // again from the operating frequency, without a message, like any value
    // out of its range.
    for (;;) {
        reading.operating_frequency =
            read_marked_value({17, 62, 68, 6}, 0.5f, 5000);
        reading.lower_frequency = read_listed_frequency({18, 62, 68, 6});
        // Equal listed frequencies leave nothing to interpolate over (the
        // span would be zero), so the higher one is asked again.
        do {
            reading.higher_frequency =
                read_listed_frequency({19, 62, 68, 6});
        } while (reading.higher_frequency == reading.lower_frequency);
        reading.lower_loss = read_marked_value({20, 62, 68, 6}, 0.01f, 20);
        reading.higher_loss = read_marked_value({21, 62, 68, 6}, 0.01f, 20);

        // Linear between the two listed frequencies (or beyond them: nothing
        // asks that the operating frequency lie between).
        const float frequency_span =
            store(static_cast<Real>(reading.higher_frequency) - reading.lower_frequency);
        const float loss_span = store(static_cast<Real>(reading.higher_loss) - reading.lower_loss);
        const float offset =
            store(static_cast<Real>(reading.operating_frequency) - reading.lower_frequency);
        const float increase =
            store(checked_divide(static_cast<Real>(offset) * loss_span, frequency_span));
        const float loss = store(static_cast<Real>(increase) + reading.lower_loss);
        if (loss >= 0.01f && loss <= 38.5f) return loss;
    }
}

}  // namespace

void line_loss_tool(ProgramVariables& /*variables*/) {
    TableReading reading;
    float typed_loss = 0;
    float loss_per_100_feet = 0;
    float transmitter_power = 0;
    float feedline_feet = 0;
    float antenna_gain = 0;

    // Colours are set only on the table screen. Everything else takes the
    // colour in force: light grey until a table screen was shown in this
    // run of the tool, cyan from then on.
    for (;;) {
        clear_screen();
        draw_box(2, 78, 2, 22);
        write_line_at(4, 30, "- LINE LOSS TABLE -");
        write_line_at(6, 10, "Do you know the line loss of feedline,at your frequency ?");
        write_line_at(7, 10, "If not, you may use the table to figure feedline loss.");
        if (!ask_yes_no("DO YOU NEED THE TABLE  Y  or  N  >>>>>", 14, 21)) {
            write_line_at(20, 18, "ENTER THE LOSS IN DB OF YOUR LINE ->");
            typed_loss = read_marked_value({20, 57, 61, 4}, 0.01f, 20);
            loss_per_100_feet = typed_loss;
        } else {
            loss_per_100_feet = read_loss_from_table(reading);
        }

        clear_screen();
        draw_box(2, 78, 2, 22);
        write_line_at(4, 30, "- LINE LOSS AND ERP -");
        write_line_at(10, 10, "WHAT IS THE TRANSMITTER OUTPUT POWER           ->");
        write_line_at(14, 10, "HOW MANY FEET OF FEEDLINE DO YOU PLAN ON USING ->");
        write_line_at(18, 10, "GAIN OF YOUR ANTENNA SYSTEM IN DB              ->");
        transmitter_power =
            read_marked_value({10, 63, 67, 4}, 0.5f, 2500);
        feedline_feet = read_marked_value({14, 63, 67, 4}, 10, 1000);
        antenna_gain = read_marked_value({18, 63, 65, 2}, 0, 30);

        const float total_line_loss =
            store(static_cast<Real>(feedline_feet) * loss_per_100_feet / 100);
        const float loss_bels = store(static_cast<Real>(total_line_loss) / 10);
        const float power_to_antenna =
            store(checked_divide(transmitter_power, checked_pow(10.0f, loss_bels)));
        const float power_lost = store(static_cast<Real>(transmitter_power) - power_to_antenna);
        const float effective_radiated_power = store(
            checked(checked_pow(10.0f, static_cast<Real>(antenna_gain) / 10) * power_to_antenna));

        clear_screen();
        write_line_at(4, 26, "- HERE ARE ALL THE ANSWERS -");
        draw_box(2, 78, 2, 22);
        draw_box(4, 38, 6, 16);
        draw_box(44, 76, 6, 16);
        draw_box(20, 60, 17, 21);
        write_text_at(8, 6, "OPERATING FREQ.   ->");
        write_formatted("###.# MHZ", reading.operating_frequency, true);
        write_text_at(10, 6, "TRANSMITTER OUTPUT->");
        write_formatted("#### WATTS", transmitter_power, true);
        write_text_at(12, 6, "FEEDLINE LENGTH   ->");
        write_formatted("#### FEET", feedline_feet, true);
        write_text_at(14, 6, "LOSS PER 100 FT.  ->");
        write_formatted(" ##.#  DB", loss_per_100_feet, true);
        write_text_at(8, 46, "TOTAL LINE LOSS   ->");
        write_formatted("##.#  DB", total_line_loss, true);
        write_text_at(10, 46, "TOTAL POWER LOSS  ->");
        write_formatted("#### WATTS", power_lost, true);
        write_text_at(12, 46, "POWER TO ANTENNA  ->");
        write_formatted("#### WATTS", power_to_antenna, true);
        write_text_at(14, 46, "ANTENNA GAIN IS   ->");
        write_formatted("   ## DB", antenna_gain, true);
        write_text_at(19, 25, "-- ERP -------->");
        write_formatted("####  WATTS", effective_radiated_power, true);

        if (!ask_yes_no("DO IT AGAIN  Y  or  N  >>>>>", 23, 26)) return;
    }
}
