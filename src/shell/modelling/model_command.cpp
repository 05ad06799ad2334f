// Answering a command with its model.
#include "shell/modelling/model_command.h"

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "nec/modelling.h"
#include "nec/nec_deck.h"
#include "nec2c/nec2c_engine.h"
#include "shell/answer_text.h"
#include "shell/modelling/model_plot.h"
#include "shell/modelling/model_text.h"
#include "shell/modelling/whole_file.h"
#include "shell/option_table.h"

namespace {

// Answers an antenna command together with its NEC-2 deck, its modelled figures, or both. The
// request is checked first; then the design's figures are computed, made into a model, written as
// a deck if asked, and run through nec2c last, as each step uses the result of an earlier one.
// Refusals return status 2 with nothing on `out`. When nec2c is missing or its run fails, the
// design's figures are still printed and the status is 1.
std::string prefix(const Entry& command) { return "antenna-calc " + std::string(command.command) + ": "; }

// The first modelling setting given ("--ground"), in the table's order.
std::string first_setting(const ModellingRequest& request) {
    for (const CommandOption& option : command_options()) {
        if (option.modelling == ModellingRole::setting && request.*option.setting) return "--" + std::string(option.name);
    }
    return {};
}

// A deck's name as the last line shows it: as given, or quoted (its
// control bytes escaped) when it holds anything that would not print.
std::string shown_name(const std::string& name) {
    std::string plain = "\"";
    for (const char c : name) {
        if (c == '"' || c == '\\') plain += '\\';
        plain += c;
    }
    plain += '"';
    const std::string escaped = ::quoted(name, kQuotedPathCharacters);
    return escaped == plain ? name : escaped;
}

// Writes the deck --nec=FILE names (or to `out` when it names none), its
// wires `density` times as finely segmented as the guideline's; on a
// failure, says why on `err` and gives the status to end with.
std::optional<int> write_deck(const Entry& command, const AntennaModel& model, const ModelSettings& settings,
                              const std::string& file, int density, TextOut& out, TextOut& err) {
    std::string deck;
    try {
        deck = design_deck(model, settings, density);
    } catch (const std::exception& problem) {
        err << prefix(command) << "the NEC-2 model cannot be made: " << problem.what() << '\n';
        return 1;
    }
    if (file.empty()) {
        out << deck;
        return std::nullopt;
    }
    const std::string problem = write_whole_file(file, deck);
    if (!problem.empty()) {
        err << prefix(command) << "cannot write the NEC-2 deck to " << ::quoted(file, kQuotedPathCharacters) << ": "
            << problem << '\n';
        return 1;
    }
    return std::nullopt;
}

}  // namespace

int run_modelled_command(const Entry& command, std::span<const std::string> arguments, const AnswerForm& form,
                         const ModellingRequest& request, const ModelEnvironment& environment, TextOut& out,
                         TextOut& err) {
    if (command.kind != EntryKind::antenna) {
        err << prefix(command) << "not an antenna: --nec, --model and their options model antennas only\n";
        return 2;
    }
    if (const std::string refusal = plot_refusal(request); !refusal.empty()) {
        err << prefix(command) << refusal << '\n';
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
    const ModelSettings settings = read_model_settings(request, error);
    if (!error.empty()) {
        err << prefix(command) << error << '\n';
        return 2;
    }
    // The pattern is modelled, not written in the deck: it needs a model
    // (another setting given first is refused as it was).
    if (request.pattern && !request.model && !request.sweep &&
        (request.acts() || first_setting(request) == "--pattern")) {
        err << prefix(command) << "--pattern needs --model or --sweep\n";
        return 2;
    }
    if (!request.acts()) {
        err << prefix(command) << first_setting(request) << " needs " << modelling_actions() << '\n';
        return 2;
    }
    const Answered answered = answer_command(command, arguments, err, form.units);
    if (!answered.report) return answered.status;
    const FigureReport& report = *answered.report;
    // The model is made from the arguments as the answer read them.
    const std::optional<AntennaModel> model = antenna_model(command, answered.arguments, report, settings);
    if (!model) {
        err << prefix(command) << "no model of this design\n";
        return 2;
    }

    // Alone, the deck is at the guideline's segments; with a model, at the
    // density its figures come from, written once they are (at the
    // guideline's when there are none), before any answer.
    const bool modelling = request.model || request.sweep;
    if (request.deck_file && !modelling) {
        if (const auto status = write_deck(command, *model, settings, *request.deck_file, 1, out, err)) return *status;
        if (deck_to_output) return 0;
    }
    if (!modelling) {
        write_answer(command, report, form, out);
        if (form.format == OutputFormat::text) out << "NEC-2 deck: " << shown_name(*request.deck_file) << '\n';
        return 0;
    }
    if (!environment.nec2c_found) {
        if (request.deck_file) {
            if (const auto status = write_deck(command, *model, settings, *request.deck_file, 1, out, err)) return *status;
        }
        write_answer(command, report, form, out);
        err << prefix(command) << environment.missing << '\n';
        return 1;
    }
    ModelOutcome outcome;
    try {
        Nec2cEngine engine(environment.run);
        // The plot draws the sweep, asked for or not.
        outcome = model_antenna(*model, settings, request.sweep || request.plot_file, engine);
    } catch (const std::exception& problem) {
        outcome.error = std::string("the NEC-2 model cannot be made: ") + problem.what();
    }
    if (request.deck_file) {
        const int density = outcome.figures ? outcome.figures->segment_density : 1;
        if (const auto status = write_deck(command, *model, settings, *request.deck_file, density, out, err)) {
            return *status;
        }
    }
    if (!outcome.figures) {
        write_answer(command, report, form, out);
        err << prefix(command) << outcome.error << '\n';
        return 1;
    }
    // The plot's sweep is the answer's only when --sweep asked for it.
    const std::string plot_problem =
        request.plot_file ? write_model_plot(*request.plot_file, *plot_format(*request.plot_file), *outcome.figures,
                                             report.title)
                          : "";
    if (request.plot_file && !request.sweep) outcome.figures->sweep.clear();
    const auto plot_status = [&] {
        if (plot_problem.empty()) return 0;
        err << prefix(command) << "cannot write the plot to " << ::quoted(*request.plot_file, kQuotedPathCharacters)
            << ": " << plot_problem << '\n';
        return 1;
    };
    if (form.format == OutputFormat::json) {
        const nlohmann::ordered_json model_object = model_json(*outcome.figures, form.units);
        out << answer_json(command, report, form.units, &model_object) << '\n';
        return plot_status();
    }
    write_answer(command, report, form, out);
    write_model_text(*outcome.figures, form.units, environment.unicode, out);
    if (request.plot_file && plot_problem.empty()) out << "Plot: " << shown_name(*request.plot_file) << '\n';
    return plot_status();
}
