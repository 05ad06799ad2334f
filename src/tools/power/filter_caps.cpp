// Power-supply filter capacitor tool: from the transformer's output voltage
// and the current drawn, the load resistance and a low and a high
// capacitance in microfarads.
#include "tools/power/filter_caps.h"

#include <string>

#include "console/arithmetic.h"
#include "console/console.h"
#include "console/number_writing.h"
#include "widgets/box.h"
#include "widgets/field_editor.h"
#include "widgets/placement.h"
#include "widgets/yes_no.h"

namespace {

void show_input_screen() {
    clear_screen();
    draw_box(2, 78, 2, 22);
    write_line_at(4, 35, "FILTER CAPS");
    write_line_at(6, 10, "This will figure the restive load to be drawn from your power");
    write_line_at(7, 10, "supply, and from that load the value in microfarads of the");
    write_line_at(8, 10, "filter caps needed ( Rl = Eout/amps ----- c = 5/6.28*60*Rl )");
    write_line_at(9, 10, "The microfarad value is given as two figures, a low one and a");
    write_line_at(10, 10, "high one, so that a standard capacitor can be found for it.");
    write_line_at(11, 10, "The capacitor you choose should be as close to the higher");
    write_line_at(12, 10, "figure as possible.");
    write_line_at(14, 15, " Where   Eout = transformer output voltage");
    write_line_at(15, 15, "         amps = amperage to be drawn from supply");

    draw_box(10, 70, 17, 21);
    write_line_at(18, 15, "What is the transformer output in volts --> ");
    write_line_at(20, 15, "What is the max amperage to be drawn    --> ");
}

// Reads a field at (row, 60) until its value lies in low..high; a value
// outside is read again without a message.
float read_in_range(int row, int limit, float low, float high) {
    for (;;) {
        const std::string typed = edit_field({row, 60, limit});
        const float value = store(parse_number(typed));
        if (value >= low && value <= high) return value;
    }
}

}  // namespace

void filter_caps_tool(ProgramVariables& variables) {
    float& load_resistance = variables.load_resistance;

    for (;;) {
        show_input_screen();
        const float output_volts = read_in_range(18, 4, 4, 4000);
        const float amperes = read_in_range(20, 3, 0.09f, 100);

        load_resistance = store(checked_divide(output_volts, amperes));
        // 0.0132696386 is 5 / (6.28 * 60): farads per ohm of load, taken to
        // microfarads after the division.
        const float capacitance = store(checked_divide(0.0132696386f, load_resistance) * 1000000.0);
        const float double_capacitance = store(static_cast<Real>(capacitance) * 2);
        const float low_value = floor_int(capacitance);
        const float high_value = floor_int(double_capacitance);

        clear_screen();
        draw_box(2, 78, 2, 22);
        draw_box(4, 76, 3, 21);
        write_text_at(6, 15, "Transformer output voltage is ----> ");
        write_number(output_volts);
        write_line(" volts");
        write_text_at(8, 15, "The amperage to be drawn is   ----> ");
        write_number(amperes);
        write_line(" amps");
        write_text_at(10, 15, "The  Rl for this supply will be --> ");
        write_number(load_resistance);
        write_line(" ohms");
        write_text_at(12, 15, "The low value for this cap is ----> ");
        write_number(low_value);
        write_line(" mfd");
        write_text_at(14, 15, "The high value for this cap is ---> ");
        write_number(high_value);
        write_line(" mfd");

        draw_box(20, 60, 16, 20);
        draw_box(22, 58, 17, 19);
        if (!ask_yes_no("DO ANOTHER Y or N", 18, 32)) return;
    }
}
