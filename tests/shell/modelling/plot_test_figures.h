// Modelled figures made by hand for the plot tests: a dipole-like sweep
// (SWR over 5 at the low end, its least near the resonance, over 2 at the
// high end) and, when asked, a pattern with its two cuts.
#pragma once

#include <cmath>
#include <numbers>

#include "nec/modelling.h"

inline ModelFigures plot_test_figures(bool with_pattern = false) {
    ModelFigures figures;
    figures.frequency_mhz = 14.2;
    figures.resonance_mhz = 14.4881;
    figures.z0_ohm = 50;
    for (int i = 0; i <= 20; ++i) {
        const double mhz = 13.49 + 0.071 * i;
        const double swr = 1.4 + 4 * (mhz - 14.45) * (mhz - 14.45);
        figures.sweep.push_back({mhz, 60, 0, swr});
    }
    if (with_pattern) {
        ModelPattern pattern;
        pattern.azimuth_cut_elevation_deg = 0;
        pattern.elevation_cut_azimuth_deg = 90;
        for (int angle = 0; angle < 360; angle += 2) {
            const double c = std::cos(angle * std::numbers::pi / 180);
            pattern.azimuth.push_back({static_cast<double>(angle), 2.14 + 10 * std::log10(c * c + 0.001)});
        }
        for (int angle = 0; angle <= 180; angle += 2) {
            const double s = std::sin(angle * std::numbers::pi / 180);
            pattern.elevation.push_back({static_cast<double>(angle), 7.5 + 10 * std::log10(s * s + 0.001)});
        }
        figures.pattern = pattern;
    }
    return figures;
}
