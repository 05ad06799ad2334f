// The menu screen shared by the three menus.
#pragma once

#include <array>
#include <string>
#include <string_view>

// Clears the screen, draws the framed menu with its title line, heading and
// seven entries, and waits for a key from "1" to "7" (other keys sound the
// wrong-key pattern). A key typed ahead is taken at once.
std::string run_menu(std::string_view title, std::string_view heading_suffix,
                     const std::array<std::string_view, 7>& entries);
