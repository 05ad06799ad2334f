// A typed value read behind a row of field markers (left-pointing
// triangles): the markers are drawn, the field is read with the digits,
// "." and "/" allowed, the text is parsed, and a value out of range is read
// again from the markers without a message.
#pragma once

#include <string_view>

struct MarkedField {
    int row;
    int first_marker_column;
    int last_marker_column;
    int column;      // where typing starts
    int max_length;  // characters the field takes
    int error_row;
    int error_column;
    std::string_view error_text;
};

// Writes glyph 17, with a line break, in each marker column of the row.
void draw_field_markers(const MarkedField& field);

// Reads the field once (codes 46 to 57) and parses it, stored as float.
float read_field_value(const MarkedField& field);

// Markers, field and parse, repeated until low <= value <= high.
float read_marked_value(const MarkedField& field, float low, float high);
