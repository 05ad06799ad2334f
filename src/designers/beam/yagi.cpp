// Five-element Yagi designer: the help page with its frequency field (1.8 to
// 1300 MHz), then the sketch of the beam beside the element and spacing
// tables, every length in whole feet and inches, and the again-question.
#include "designers/beam/yagi.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/arithmetic.h"
#include "console/console.h"
#include "console/number_writing.h"
#include "widgets/box.h"
#include "widgets/units.h"
#include "widgets/marked_field.h"
#include "widgets/placement.h"
#include "widgets/text_page.h"
#include "widgets/yes_no.h"

namespace {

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

// Feet through "###" at the column, inches through "##.#" at another, both
// on the row.
void write_pair(int row, int feet_column, int inches_column, const FeetInches& pair) {
    move_cursor(row, feet_column);
    write_formatted("###", pair.feet, true);
    move_cursor(row, inches_column);
    write_formatted("##.#", pair.inches, true);
}

void show_yagi_page() {
    show_text_page("YAGHI DESIGN",
                   {"     This screen allows you to input the frequency you wish to design ",
                    "a five element beam for: a beam of high gain with a good front to back",
                    "ratio. The feed is not treated here. The driven element can be used as",
                    "a dipole: cut it in half, mount it on an insulating board or a piece of",
                    "plexiglass and feed it with 75 or 52 ohm coax. This is a quick method",
                    "of feeding the beam, and it works.",
                    "This dipole feed method has been proven in use on almost anything you",
                    "can put up in the air.",
                    "",
                    "    FREQUENCYS ARE LIMITED TO 1.8 mhz. to 1300 mhz. "});
}

// Reads the frequency once from its marked field; the caller checks the range.
float read_yagi_frequency() {
    draw_box(8, 72, 16, 20);
    write_line_at(18, 22, "ENTER FREQUENCY IN MHZ. ->");
    const MarkedField frequency_field{18, 52, 60, 8, "MUST BE A NUMBER", {23, 32}};
    draw_field_markers(frequency_field);
    return read_field_value(frequency_field);
}

// The boom with its five elements, their labels below and the spacing marks
// above.
void draw_beam_sketch() {
    write_glyph_run(8, 10, 50, Glyph::double_horizontal);
    for (const int column : {10, 20, 28, 37, 50}) write_glyph_column(column, 5, 11, Glyph::double_vertical);

    write_glyph_at(13, 50, Glyph::up_arrow);
    write_line_at(14, 49, "D\\3");
    write_glyph_at(13, 37, Glyph::up_arrow);
    write_line_at(14, 36, "D\\2");
    write_glyph_at(13, 28, Glyph::up_arrow);
    write_line_at(14, 27, "D\\1");
    write_glyph_at(13, 20, Glyph::up_arrow);
    write_line_at(14, 19, "DIV");
    write_glyph_at(13, 10, Glyph::up_arrow);
    write_line_at(14, 9, "REF");

    write_glyph_at(7, 14, Glyph::left_arrow);
    write_glyph_at(7, 16, Glyph::right_arrow);
    write_glyph_at(6, 15, Glyph::down_arrow);
    write_line_at(5, 14, "SP1");
    write_glyph_at(7, 23, Glyph::left_arrow);
    write_glyph_at(7, 25, Glyph::right_arrow);
    write_glyph_at(6, 24, Glyph::down_arrow);
    write_line_at(5, 24, "2");
    write_glyph_at(7, 32, Glyph::left_arrow);
    write_glyph_at(7, 34, Glyph::right_arrow);
    write_glyph_at(6, 33, Glyph::down_arrow);
    write_line_at(5, 33, "3");
    write_glyph_at(7, 43, Glyph::left_arrow);
    write_glyph_at(7, 45, Glyph::right_arrow);
    write_glyph_at(6, 44, Glyph::down_arrow);
    write_line_at(5, 44, "4");
}

void draw_tables() {
    draw_box(53, 76, 5, 12);
    write_line_at(7, 56, "REF =>");
    write_line_at(8, 56, "DIV =>");
    write_line_at(9, 56, "D/1 =>");
    write_line_at(10, 56, "D/2 =>");
    write_line_at(11, 56, "D/3 =>");
    write_line_at(5, 56, "-ELEMENT == SIZES-");

    draw_box(53, 76, 14, 20);
    write_line_at(16, 56, "SP1 =>");
    write_line_at(17, 56, "SP2 =>");
    write_line_at(18, 56, "SP3 =>");
    write_line_at(19, 56, "SP4 =>");
    write_line_at(14, 58, "-BOOM-SPACING-");
}

// Draws the result screen for a frequency already in range.
void show_yagi_design(float frequency) {
    clear_screen();
    draw_box(2, 78, 2, 22);
    move_cursor(3, 21);
    write_text("5 ELEMENT YAGHI BEAM FOR ");
    write_number(frequency);
    write_line(" MHZ.");

    draw_beam_sketch();
    draw_tables();

    // Element lengths in inches. Each 5 % or 2 % share is stored as a float
    // before it is added to or taken from its base; the last shown digit of
    // a length can depend on it.
    const float driven = store(checked_divide(5600.0f, frequency));
    const float reflector_share = store(static_cast<Real>(driven) * 0.05f);
    const float reflector = store(static_cast<Real>(driven) + reflector_share);
    const float director1_share = store(static_cast<Real>(driven) * 0.05f);
    const float director1 = store(static_cast<Real>(driven) - director1_share);
    const float director2_share = store(static_cast<Real>(director1) * 0.02f);
    const float director2 = store(static_cast<Real>(director1) - director2_share);
    const float director3_share = store(static_cast<Real>(director2) * 0.02f);
    const float director3 = store(static_cast<Real>(director2) - director3_share);

    const FeetInches reflector_pair = split_inches(reflector);
    const FeetInches driven_pair = split_inches(driven);
    const FeetInches director1_pair = split_inches(director1);
    const FeetInches director2_pair = split_inches(director2);
    const FeetInches director3_pair = split_inches(director3);

    // Spacings in inches; the boom is their sum plus a foot of overhang,
    // added left to right and rounded once.
    const float spacing1 = store(checked_divide(kSp1Numerator, frequency));
    const float spacing2 = store(checked_divide(kSp2Numerator, frequency));
    const float spacing3 = store(checked_divide(kSp3Numerator, frequency));
    const float spacing4 = store(checked_divide(kSp4Numerator, frequency));
    const float boom = store(static_cast<Real>(spacing1) + spacing2 + spacing3 + spacing4 + 12.0f);

    const FeetInches spacing1_pair = split_inches(spacing1);
    const FeetInches spacing2_pair = split_inches(spacing2);
    const FeetInches spacing3_pair = split_inches(spacing3);
    const FeetInches spacing4_pair = split_inches(spacing4);
    const FeetInches boom_pair = split_inches(boom);

    write_line_at(18, 10, "OVERALL BOOM LENGTH IS ->  ");
    write_line_at(17, 38, "ft.");
    move_cursor(18, 38);
    write_formatted("###", boom_pair.feet, true);
    write_line_at(17, 44, "in.");
    move_cursor(18, 44);
    write_formatted("##.#", boom_pair.inches, true);

    write_line_at(6, 63, "ft.");
    move_cursor(7, 63);
    write_formatted("###", reflector_pair.feet, true);
    write_line_at(6, 70, "in.");
    move_cursor(7, 70);
    write_formatted("##.#", reflector_pair.inches, true);
    write_pair(8, 63, 70, driven_pair);
    write_pair(9, 63, 70, director1_pair);
    write_pair(10, 63, 70, director2_pair);
    write_pair(11, 63, 70, director3_pair);

    write_line_at(15, 63, "ft.");
    write_pair(16, 63, 70, spacing1_pair);
    write_line_at(15, 70, "in.");
    write_pair(17, 63, 70, spacing2_pair);
    write_pair(18, 63, 70, spacing3_pair);
    write_pair(19, 63, 70, spacing4_pair);
}

}  // namespace

void design_yagi(ProgramVariables& variables) {
    float& design_frequency = variables.design_frequency;

    for (;;) {
        show_yagi_page();
        design_frequency = read_yagi_frequency();
        // Out of range (an empty field reads as 0): the page is shown again.
        if (design_frequency < 1.8f || design_frequency > 1300) continue;

        show_yagi_design(design_frequency);
        if (!ask_yes_no("DESIGN ANOTHER ANTENNA >>>>>>> Y OR N", 23, 21)) return;
    }
}
