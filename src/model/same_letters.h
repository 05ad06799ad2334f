// Words the program reads in any case: the ASCII letters of two texts
// compared without their case, every other byte only with itself.
#pragma once

#include <string_view>

bool same_letters(std::string_view a, std::string_view b);
