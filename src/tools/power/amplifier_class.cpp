// The amplifier classes and their lookup.
#include "tools/power/amplifier_class.h"

// Finds a class by exact, case-sensitive match on its letter, so "a" or an empty text gives a null
// pointer.
const std::array<AmplifierClassRow, 3> AmplifierClass = {{
    {"A", "AB", 0.4f, "AB1or2", true},
    {"B", "B", 0.66f, "B", true},
    {"C", "C", 0.75f, "C", false},
}};

const AmplifierClassRow* find_amplifier_class(std::string_view typed) {
    for (const AmplifierClassRow& row : AmplifierClass) {
        if (row.letter == typed) return &row;
    }
    return nullptr;
}
