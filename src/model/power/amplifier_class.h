// AmplifierClass: the efficiency of a transmitter amplifier by its class of
// operation, the class text shown with the results, and whether the class
// is linear enough to have a peak envelope power.
#pragma once

#include <array>
#include <string_view>

struct AmplifierClassRow {
    std::string_view letter;      // as typed in the class field
    std::string_view name;        // the class's own name, as the command line takes it
    float efficiency;
    std::string_view class_text;  // shown in the results heading
    bool has_pep;                 // false for the nonlinear class C
};

inline constexpr std::array<AmplifierClassRow, 3> AmplifierClass{{
    {"A", "AB", 0.4f, "AB1or2", true},
    {"B", "B", 0.66f, "B", true},
    {"C", "C", 0.75f, "C", false},
}};

// The row of the typed class letter, or nullptr when it names no class.
const AmplifierClassRow* find_amplifier_class(std::string_view typed);
