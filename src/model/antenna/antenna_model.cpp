// Completing an entry's model with what every model shares: the answer's
// title, the notes naming the conductor and the ground, and the length
// figures at the places the design names.
#include "model/antenna/antenna_model.h"

#include <utility>

std::optional<AntennaModel> antenna_model(const Entry& entry, std::span<const GivenArgument> arguments,
                                          const FigureReport& report, const ModelSettings& settings) {
    if (entry.model == nullptr) return std::nullopt;
    AntennaModel model = entry.model(arguments, settings);
    for (const std::size_t place : model.length_figures) {
        if (place >= report.figures.size() || !report.figures[place].value) return std::nullopt;
        model.lengths.push_back(report.figures[place]);
    }
    std::vector<std::string> notes{"modelled by antenna-calc from its design figures",
                                   model.conductor + ", " + ground_text(settings.ground)};
    model.design = [wires = std::move(model.design), title = report.title, notes = std::move(notes)](
                       double scale, const NecSweep& sweep) {
        NecDesign design = wires(scale, sweep);
        design.title = title;
        design.notes = notes;
        return design;
    };
    return model;
}
