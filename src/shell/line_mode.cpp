// Running a command-line answer and writing it in the form asked for.
#include "shell/line_mode.h"

#include "model/bands.h"
#include "model/fault.h"
#include "model/number_text.h"
#include "shell/answer_text.h"

namespace {

// A band name for a design frequency, or nullopt.
std::optional<std::string> band_frequency(const Argument& argument, std::string_view text, std::string& note) {
    if (!argument.takes_band) return std::nullopt;
    const std::optional<Band> band = find_band(text);
    if (!band) return std::nullopt;
    if (!argument.range.contains(band->design_mhz)) {
        throw BadArgument{std::string(argument.name) + ": " + quoted(text) + " (" + decimal_text(band->design_mhz) +
                          " MHz) is out of range " + range_text(argument)};
    }
    note += " (" + std::string(band->name) + " band)";
    return decimal_text(band->design_mhz);
}

// A length with its unit, as the number in the argument's unit, or nullopt.
std::optional<std::string> length_in_unit(const Argument& argument, std::string_view text) {
    // An argument offering its values reads its own length, to quote it as typed.
    if (argument.kind != ArgumentKind::number || !is_length(argument.unit) || !argument.words.empty()) {
        return std::nullopt;
    }
    const std::optional<UnitSuffix> suffix = length_suffix(text);
    if (!suffix || !is_number_text(suffix->number)) return std::nullopt;
    const long double value = convert_length(parse_number(suffix->number), suffix->unit, argument.unit);
    const float stored = static_cast<float>(value);
    if (!(stored >= argument.range.low && stored <= argument.range.high)) {
        throw BadArgument{std::string(argument.name) + ": " + quoted(text) + " is out of range " +
                          range_text(argument)};
    }
    return decimal_text(stored);
}

}  // namespace

ReadArguments read_arguments(const Entry& command, std::span<const std::string> arguments) {
    ReadArguments read;
    read.texts.assign(arguments.begin(), arguments.end());
    const ArgumentForm* form = form_with(command, arguments);
    if (form == nullptr) return read;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const Argument& argument = *form->arguments[at];
        if (auto frequency = band_frequency(argument, arguments[at], read.title_note)) {
            read.texts[at] = std::move(*frequency);
        } else if (auto length = length_in_unit(argument, arguments[at])) {
            read.texts[at] = std::move(*length);
        } else if (argument.kind == ArgumentKind::word) {
            // A word in any case, in its own spelling for the answer.
            if (auto word = canonical_word(arguments[at], argument)) read.texts[at] = *word;
        }
    }
    return read;
}

void write_answer(const Entry& command, const FigureReport& report, const AnswerForm& form, TextOut& out) {
    if (form.format == OutputFormat::json) {
        out << answer_json(command, report, form.units) << '\n';
        return;
    }
    out << report.title << '\n';
    for (const Figure& figure : report.figures) {
        out << figure_line_label(figure, form.units) << ": " << figure_line_text(figure, form.units) << '\n';
    }
    for (const std::string& note : report.notes) out << "note: " << note << '\n';
}

Answered answer_command(const Entry& command, std::span<const std::string> arguments, TextOut& err) {
    try {
        const ReadArguments read = read_arguments(command, arguments);
        const std::vector<std::string_view> texts(read.texts.begin(), read.texts.end());
        FigureReport report = command.answer(texts);
        report.title += read.title_note;
        return {std::move(report), 0};
    } catch (const BadArgument& bad) {
        err << "antenna-calc " << command.command << ": " << bad.message << '\n';
        return {std::nullopt, 2};
    } catch (const WrongArgumentCount&) {
        err << "antenna-calc " << command.command << ": " << arguments.size() << " argument"
            << (arguments.size() == 1 ? "" : "s") << " given; it takes " << entry_usage_words(command)
            << " (antenna-calc help " << command.command << ")\n";
        return {std::nullopt, 2};
    } catch (const ArithmeticFault& fault) {
        err << "antenna-calc " << command.command << ": " << fault_message(fault.fault) << '\n';
        return {std::nullopt, 1};
    }
}

int run_line_command(const Entry& command, std::span<const std::string> arguments, const AnswerForm& form,
                     TextOut& out, TextOut& err) {
    const Answered answered = answer_command(command, arguments, err);
    if (!answered.report) return answered.status;
    write_answer(command, *answered.report, form, out);
    return 0;
}
