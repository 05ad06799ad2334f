// A figure of the power tools' result lines: written at the cursor, where
// its caption ends, as a bare number text and the unit's text after it.
#pragma once

#include <string_view>

#include "model/figure.h"

// The figure named after its caption, with the stored number `value` in
// `unit`; the screen shows `shown` (the value itself, or the value cut
// down to whole units) in bare number text, then `unit_text` (" volts").
Figure result_line_figure(std::string_view caption, float value, float shown, Unit unit,
                          std::string_view unit_text);
