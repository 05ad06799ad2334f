// CoaxTable: the ten cables the quarter-wave coax transformer offers, with
// the line shown on the selection screen, the name shown on the result
// screen and the velocity factor. The list line and the result name of a row
// do not always agree; each is shown exactly as it stands.
#pragma once

#include <array>
#include <string_view>

struct CoaxCable {
    std::string_view list_line;
    std::string_view result_name;
    float velocity_factor;
};

inline constexpr std::array<CoaxCable, 10> CoaxTable{{
    {"1.)  RG8/U 52ohms. VELOCITY = .66", "RG8/U 52ohm.", 0.66f},
    {"2.)  RG8/U-foam 50ohms. VELOCITY = .80", "RG8/U-foam 52ohm.", 0.80f},
    {"3.)  RG11/U 75ohms. VELOCITY = .66", "RG11/U 75ohm.", 0.66f},
    {"4.)  RG11/U-foam 75ohms. VELOCITY = .80", "RG11/U-foam", 0.80f},
    {"5.)  RG58/U 53.5ohms. VELOCITY = .66", "RG58/U 53.5ohm.", 0.66f},
    {"6.)  RG58/U-foam 53.5ohms. VELOCITY = .79", "RG58/U-foam 53.5ohm.", 0.79f},
    {"7.)  RG59/U 73ohms. VELOCITY = .66", "RG59/U 73ohm.", 0.66f},
    {"8.)  RG59/U-foam 75ohms. VELOCITY = .79", "RG59/U-foam 73ohm.", 0.79f},
    {"9.)  RG213/U 50ohms. VELOCITY = .66", "RG213/U 50ohm.", 0.66f},
    {"10.)  RG216/U 75ohms. VELOCITY = .66", "RG216/U 75ohm.", 0.66f},
}};
