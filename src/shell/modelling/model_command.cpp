// Answering a command with its model.
#include "shell/modelling/model_command.h"

#include <fstream>

#include "nec/modelling.h"
#include "nec/nec_deck.h"
#include "nec2c/nec2c_engine.h"
#include "shell/answer_text.h"
#include "shell/modelling/model_text.h"

namespace {

std::string prefix(const Entry& command) { return "antenna-calc " + std::string(command.command) + ": "; }

}  // namespace

int run_modelled_command(const Entry& command, std::span<const std::string> arguments, const AnswerForm& form,
                         const ModellingRequest& request, const ModelEnvironment& environment, TextOut& out,
                         TextOut& err) {
    if (command.kind != EntryKind::antenna) {
        err << prefix(command) << "not an antenna: --nec, --model and their options model antennas only\n";
        return 2;
    }
    const bool deck_to_output = request.deck_file && request.deck_file->empty();
    if (deck_to_output && (request.model || request.sweep || form.format == OutputFormat::json)) {
        err << prefix(command)
            << "--nec without a file writes the deck alone to standard output; give --nec=FILE with --model, "
               "--sweep or --format=json\n";
        return 2;
    }
    std::string error;
    const ModelSettings settings =
        read_model_settings({request.wire, request.conductor, request.height, request.ground, request.z0, request.sweep},
                            error);
    if (!error.empty()) {
        err << prefix(command) << error << '\n';
        return 2;
    }
    const Answered answered = answer_command(command, arguments, err);
    if (!answered.report) return answered.status;
    const FigureReport& report = *answered.report;
    const std::optional<AntennaModel> model = antenna_model(command.id, report, settings);
    if (!model) {
        err << prefix(command) << "no model of this design\n";
        return 2;
    }

    if (request.deck_file) {
        std::string deck;
        try {
            deck = design_deck(*model, settings);
        } catch (const std::exception& problem) {
            err << prefix(command) << "the NEC-2 model cannot be made: " << problem.what() << '\n';
            return 1;
        }
        if (deck_to_output) {
            out << deck;
            return 0;
        }
        std::ofstream file(*request.deck_file, std::ios::binary);
        file << deck;
        file.close();
        if (!file) {
            err << prefix(command) << "cannot write the NEC-2 deck to "
                << ::quoted(*request.deck_file, kQuotedPathCharacters) << '\n';
            return 1;
        }
    }
    const bool modelling = request.model || request.sweep;
    if (!modelling) {
        write_answer(command, report, form, out);
        if (form.format == OutputFormat::text) out << "NEC-2 deck: " << *request.deck_file << '\n';
        return 0;
    }
    if (!environment.nec2c_found) {
        write_answer(command, report, form, out);
        err << prefix(command) << environment.missing << '\n';
        return 1;
    }
    ModelOutcome outcome;
    try {
        Nec2cEngine engine(environment.run);
        outcome = model_antenna(*model, settings, request.sweep.has_value(), engine);
    } catch (const std::exception& problem) {
        outcome.error = std::string("the NEC-2 model cannot be made: ") + problem.what();
    }
    if (!outcome.figures) {
        write_answer(command, report, form, out);
        err << prefix(command) << outcome.error << '\n';
        return 1;
    }
    if (form.format == OutputFormat::json) {
        const nlohmann::ordered_json model_object = model_json(*outcome.figures, form.units);
        out << answer_json(command, report, form.units, &model_object) << '\n';
        return 0;
    }
    write_answer(command, report, form, out);
    write_model_text(*outcome.figures, form.units, environment.unicode, out);
    return 0;
}
