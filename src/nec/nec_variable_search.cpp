// The search over one figure of a design: the first step scales the value
// by the resonance's ratio to the design frequency to the variable's power;
// later steps solve along the line through the last two (value, resonance)
// pairs, as the rescaling of the whole design does.
#include "nec/nec_variable_search.h"

#include <cmath>

#include "model/antenna/cut_length.h"
#include "nec/model_batch.h"
#include "nec/nec_figures.h"

namespace {

constexpr double kClosest = 0.0005;  // of the design frequency
constexpr double kNear = 0.02;
constexpr int kMostSteps = 6;

}  // namespace

std::optional<Figure> resonant_variable(const AntennaModel& model, const ModelVariable& variable,
                                        const ModelSettings& settings, double resonance_mhz, NecEngine& engine,
                                        std::string& error, int& runs) {
    const double design = model.design_mhz;
    double value = variable.designed;
    double resonance = resonance_mhz;
    double previous_value = 0;
    double previous_resonance = 0;
    // A variable whose design differs from the design as designed starts
    // with a run at the designed value.
    int step = variable.starts_as_designed ? 0 : -1;
    for (; step < kMostSteps; ++step) {
        if (step >= 0 && std::abs(resonance / design - 1) <= kClosest) break;
        double next = step < 0 ? value : value * std::pow(resonance / design, variable.exponent);
        if (step > 0 && resonance != previous_resonance) {
            const double slope = (resonance - previous_resonance) / (value - previous_value);
            const double solved = value + (design - resonance) / slope;
            if (std::isfinite(solved) && solved > 0) next = solved;
        }
        previous_value = value;
        previous_resonance = resonance;
        value = next;
        // The model at this value, as a design of its own for the batch.
        AntennaModel at = model;
        at.design = [&variable, value](double, const NecSweep& sweep) { return variable.design(value, sweep); };
        Batch batch(at, settings, engine);
        // Far off, the wide sweep of the first search (25 % either side in
        // steps of 1 %), so that the resonance stays in it; near, 5 % in
        // steps of 0.25 %.
        const bool far = step < 0 || std::abs(resonance / design - 1) > kNear;
        const std::size_t place = batch.add(1.0, far ? centred_sweep(design, 0.25, 51) : centred_sweep(design, 0.05, 41));
        if (!batch.run(engine, error, runs)) return std::nullopt;
        std::vector<NecReactancePoint> table;
        for (const Impedance& point : batch.sweep(place).points) {
            table.push_back({point.frequency_mhz, point.reactance_ohm});
        }
        const std::optional<NecResonance> found = nec_nearest_resonance(table, design);
        if (!found) return std::nullopt;
        resonance = found->frequency_mhz;
    }
    if (std::abs(resonance / design - 1) > kClosest) return std::nullopt;
    return cut_length(variable.figure, value / variable.designed);
}
