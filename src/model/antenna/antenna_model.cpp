// Completing an entry's model with what every model shares: the answer's
// title, the notes naming the conductor and the ground, and the length
// figures at the places the design names.
#include "model/antenna/antenna_model.h"

#include <utility>

// Runs the entry's own modelling, then fills in the figures it refers to by index from the report,
// and wraps its design functions so that their results carry the shared title and notes. One index
// out of range, or one figure without a value, abandons the whole model. settings_for lets a
// model's feed impedance replace the default line impedance.
std::optional<AntennaModel> antenna_model(const Entry& entry, std::span<const GivenArgument> arguments,
                                          const FigureReport& report, const ModelSettings& settings) {
    if (entry.model == nullptr) return std::nullopt;
    AntennaModel model = entry.model(arguments, settings);
    for (const std::size_t place : model.length_figures) {
        // The range test must come first, as indexing past the end of the figures is undefined.
        if (place >= report.figures.size() || !report.figures[place].value) return std::nullopt;
        model.lengths.push_back(report.figures[place]);
    }
    for (ModelVariable& variable : model.variables) {
        if (variable.figure_place >= report.figures.size() || !report.figures[variable.figure_place].value) {
            return std::nullopt;
        }
        variable.figure = report.figures[variable.figure_place];
    }
    for (ModelAdvice& advice : model.advice) {
        if (advice.figure_place >= report.figures.size() || !report.figures[advice.figure_place].value) {
            return std::nullopt;
        }
        advice.figure = report.figures[advice.figure_place];
    }
    std::vector<std::string> notes{"modelled by antenna-calc from its design figures",
                                   metric_conductor_text(model.conductor_parts) + ", " + ground_text(settings.ground)};
    const auto titled = [&report, &notes](auto wires) {
        // Title and notes are captured by value because the returned function outlives this call,
        // and the report may be gone when it runs.
        return [wires = std::move(wires), title = report.title, notes](double value, const NecSweep& sweep) {
            NecDesign design = wires(value, sweep);
            design.title = title;
            design.notes = notes;
            return design;
        };
    };
    model.design = titled(std::move(model.design));
    for (ModelVariable& variable : model.variables) variable.design = titled(std::move(variable.design));
    return model;
}

ModelSettings settings_for(const AntennaModel& model, const ModelSettings& given) {
    ModelSettings settings = given;
    // With a feed of 70 ohms, z0 becomes 70, but a z0 the user gave stays.
    if (model.feed_ohm && !given.z0_given) settings.z0_ohm = *model.feed_ohm;
    return settings;
}
