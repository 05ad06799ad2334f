// The framed frequency prompt.
#include "widgets/frequency_prompt.h"

#include <string>

#include "model/arithmetic.h"
#include "console/console.h"
#include "model/number_text.h"
#include "widgets/box.h"
#include "widgets/field_editor.h"

// Draws the frame and caption once, then repeats only the field until the value is in range. A
// retry needs no redraw because the editor moves the cursor back to column 55 itself.
void enter_frequency(float& frequency, int max_length, int low_code, int high_code) {
    draw_box(10, 70, 19, 21);
    move_cursor(20, 15);
    write_line("ENTER YOUR YOUR FREQUENCY IN MHZ.---> ");
    for (;;) {
        const std::string typed =
            edit_field({20, 55, max_length, low_code, high_code, " OUT OF RANGE ", {22, 34}});
        frequency = store(parse_number(typed));
        // Both ends are accepted; an empty field parses to 0 and so asks again.
        if (frequency >= 1 && frequency <= 1200) return;
    }
}
