// A typed value read behind a row of field markers (left-pointing
// triangles): the markers are drawn, the field is read with the digits,
// "." and "/" allowed, the text is parsed, and a value out of range is read
// again from the markers without a message.
#pragma once

#include <string_view>

#include "widgets/field_editor.h"

struct MarkedField {
    int row;
    int first_column;  // the first marker, where typing starts
    int last_column;   // the last marker
    int max_length;    // characters the field takes
    std::string_view error_text = "NUMBERS ONLY";
    ErrorPlace error_at{23, 34};
};

// Writes the marker glyph, with a line break, in each marker column.
void draw_field_markers(const MarkedField& field);

// Reads the field once (codes 46 to 57) and parses it, stored as float.
float read_field_value(const MarkedField& field);

// Markers, field and parse, repeated until low <= value <= high.
float read_marked_value(const MarkedField& field, float low, float high);
