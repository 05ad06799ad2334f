// WireGaugeTable: conductor diameters of wire gauges 8 to 30, and
// gauge_radius, which turns a gauge into a conductor radius in inches.
#pragma once

#include <array>

struct WireGauge {
    float gauge;
    float diameter_mm;
};

inline constexpr std::array<WireGauge, 23> WireGaugeTable{{
    {8, 3.264f},  {9, 2.906f},  {10, 2.588f}, {11, 2.305f}, {12, 2.053f}, {13, 1.828f},
    {14, 1.628f}, {15, 1.450f}, {16, 1.291f}, {17, 1.150f}, {18, 1.024f}, {19, 0.912f},
    {20, 0.812f}, {21, 0.723f}, {22, 0.644f}, {23, 0.573f}, {24, 0.511f}, {25, 0.455f},
    {26, 0.405f}, {27, 0.361f}, {28, 0.321f}, {29, 0.286f}, {30, 0.255f},
}};

// radius = diameter in mm * 0.0394 / 2, in inches. The gauge must equal one
// of the whole numbers 8 to 30 exactly; any other gauge gives radius 0.
// Writes only the radius.
void gauge_radius(float& gauge, float& radius);
