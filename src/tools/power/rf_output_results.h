// The RF output results' figure lines: the screen draws them and the
// command-line report reads them.
#pragma once

#include <array>
#include <string_view>

#include "tools/power/result_line.h"
#include "tools/power/rf_output.h"

// The heading with the class, the DC input and the RMS output, top to
// bottom.
extern const std::array<ResultLine<RfOutputFigures>, 3> kRfOutputResults;

// The peak envelope power of a linear class. Its figure is written first
// and its label after it.
extern const ResultLine<RfOutputFigures> kPepResult;

// What a class without a peak envelope power writes over the PEP line: its
// five trailing blanks cover the figure and its unit.
inline constexpr std::string_view kNoPepLine =
    "MODE IS NONLINEAR THERE WILL BE NO 'PEP' RF-OUTPUT     ";
