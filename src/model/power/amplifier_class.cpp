// Looking up an amplifier class by the letter typed for it.
#include "model/power/amplifier_class.h"

const AmplifierClassRow* find_amplifier_class(std::string_view typed) {
    for (const AmplifierClassRow& row : AmplifierClass) {
        if (row.letter == typed) return &row;
    }
    return nullptr;
}
