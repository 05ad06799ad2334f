// Typed values behind field markers.
#include "widgets/marked_field.h"

#include "model/arithmetic.h"
#include "console/console.h"
#include "model/number_text.h"
#include "widgets/placement.h"

// Typing starts on the first marker, so echoed characters overwrite the triangles from the left.
void draw_field_markers(const MarkedField& field) {
    write_glyph_run(field.row, field.first_column, field.last_column, Glyph::left_triangle);
}

float read_field_value(const MarkedField& field) {
    const std::string typed = edit_field({field.row, field.first_column, field.max_length, '.', '9',
                                          field.error_text, field.error_at});
    return store(parse_number(typed));
}

float read_marked_value(const MarkedField& field, float low, float high) {
    for (;;) {
        // Redrawn on every pass to restore the markers that the refused entry overwrote.
        draw_field_markers(field);
        const float value = read_field_value(field);
        // An empty field reads as 0, so Enter alone is accepted only when the range includes 0.
        if (value >= low && value <= high) return value;
    }
}
