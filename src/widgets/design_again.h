// The again-question after a design ("USE IT AGAIN  Y  OR  N"), where, when
// the program models its designs (--model), M opens the design's model page.
// The widgets cannot see the modelling: the shell hands them the opener.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/entry.h"

// The design just shown, as the command line would name it: its entry and
// its arguments ("14.2"; "quad", "7.1").
struct ShownDesign {
    EntryId entry = EntryId::half_wave_dipole;
    std::vector<std::string> arguments;
    bool operator==(const ShownDesign&) const = default;
};

// Shows a design's model page until the user leaves it; the screen it leaves
// behind is put back by the caller.
using ModelPageOpener = std::function<void(const ShownDesign&)>;

// The opener M calls; an empty one (the start) refuses M like any other key.
void set_model_page_opener(ModelPageOpener opener);

// ask_yes_no, with M or m opening the design's model page when an opener is
// set; back from it the screen is exactly as it was and the question waits
// again.
bool ask_design_again(std::string_view prompt, int row, int column, const ShownDesign& design);

// A designer's number as its argument's text: the shortest decimal that
// reads back as the same float.
std::string argument_text(float value);
