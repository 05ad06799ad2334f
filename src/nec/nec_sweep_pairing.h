// Which swept frequency each frequency block of a run's output belongs to.
// nec2c prints a block's frequency with five significant digits only
// ("FREQUENCY : 1.4213E+01 MHz"), so a block is matched to the swept
// frequency that rounds to what it prints: a block that went missing or one
// the deck did not ask for is found, instead of shifting every later block
// onto the wrong frequency.
#pragma once

#include <string>
#include <vector>

#include "nec/nec_output.h"

// True when `printed_mhz`, a frequency as nec2c printed it (five
// significant digits), is `swept_mhz` rounded: within half a unit of the
// printed value's last digit.
bool nec_prints_frequency(double printed_mhz, double swept_mhz);

// Why the output's blocks are not the swept frequencies one for one, in
// order, as one line ("nec2c's output lacks the results at 14.1 MHz");
// empty when block i prints swept frequency i for every i.
std::string nec_sweep_mismatch(const NecOutput& output, const std::vector<double>& swept_mhz);
