// Choosing the matches of a modelled load and sweeping the L networks.
#include "nec/model_match.h"

#include "nec/nec_figures.h"

ModelMatch model_match(NecImpedance load, bool trimmed, double z0_ohm, double design_mhz, double velocity_factor,
                       std::span<const Impedance> sweep, bool loaded_radiator) {
    ModelMatch match;
    match.load = load;
    match.load_trimmed = trimmed;
    NecImpedance matched = load;
    if (loaded_radiator) {
        // The coil (or the capacitor the answer already names) leaves the
        // resistance alone for the network.
        match.series_coil = nec_series_coil(load, design_mhz);
        matched = {load.resistance_ohm, 0};
    } else {
        const auto quarter_wave = nec_quarter_wave_match(load, z0_ohm, design_mhz, velocity_factor);
        // Only a section of another line than the feed line (one of its own
        // impedance changes nothing but the reactance's sign) that leaves
        // less mismatch than the line alone.
        const double as_is = nec_swr(load.resistance_ohm, load.reactance_ohm, z0_ohm);
        if (quarter_wave && quarter_wave->nearly_resistive && quarter_wave->line_ohm != z0_ohm &&
            quarter_wave->swr < as_is) {
            match.quarter_wave = quarter_wave;
        }
        match.balun = nec_balun(load, z0_ohm);
    }
    for (const NecLNetwork& network : nec_l_networks(matched, z0_ohm, design_mhz)) {
        ModelLMatch l_match{network, {}};
        if (!loaded_radiator) {
            for (const Impedance& point : sweep) {
                l_match.swr_after.push_back(
                    {point.frequency_mhz,
                     nec_swr_after_l_network(network, {point.resistance_ohm, point.reactance_ohm}, z0_ohm, design_mhz,
                                             point.frequency_mhz)});
            }
        }
        match.l_networks.push_back(std::move(l_match));
    }
    return match;
}
