// A figure's label for the command-line report, taken from the label the
// result screen writes beside it.
#pragma once

#include <string>
#include <string_view>

// The screen label without its trailing arrow ("->", "=>") and blanks:
// "REF =>" gives "REF", "OVERALL BOOM LENGTH IS ->  " gives "OVERALL BOOM
// LENGTH IS".
std::string figure_label(std::string_view screen_label);
