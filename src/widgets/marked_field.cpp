// Typed values behind field markers.
#include "widgets/marked_field.h"

#include "console/arithmetic.h"
#include "console/console.h"
#include "console/number_text.h"
#include "widgets/field_entry.h"

void draw_field_markers(const MarkedField& field) {
    for (int column = field.first_marker_column; column <= field.last_marker_column; ++column) {
        move_cursor(field.row, column);
        write_line(glyph(17));
    }
}

float read_field_value(const MarkedField& field) {
    const std::string typed =
        edit_field(static_cast<float>(field.row), static_cast<float>(field.column),
                   static_cast<float>(field.error_row), static_cast<float>(field.error_column),
                   static_cast<float>(field.max_length), 46, 57, field.error_text);
    return store(parse_number(typed));
}

float read_marked_value(const MarkedField& field, float low, float high) {
    for (;;) {
        draw_field_markers(field);
        const float value = read_field_value(field);
        if (value >= low && value <= high) return value;
    }
}
