// The filter capacitor result screen's figure lines, top to bottom: the
// screen draws them and the command-line report reads them.
#pragma once

#include <array>

#include "tools/power/filter_caps.h"
#include "tools/power/result_line.h"

extern const std::array<ResultLine<FilterCapsFigures>, 5> kFilterCapsResults;
