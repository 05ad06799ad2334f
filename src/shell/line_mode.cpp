// Running a command-line answer and writing it in the form asked for.
#include "shell/line_mode.h"

#include "model/fault.h"
#include "model/number_text.h"
#include "shell/answer_text.h"
#include "shell/shown_figures.h"

void write_answer(const Entry& command, const FigureReport& report, const AnswerForm& form, TextOut& out) {
    if (form.format == OutputFormat::json) {
        out << answer_json(command, report, form.units) << '\n';
        return;
    }
    // A report without a metric title falls back to its ordinary title, so a metric answer still
    // opens with one.
    const bool metric_title = form.units == OutputUnits::metric && !report.metric_title.empty();
    out << (metric_title ? report.metric_title : report.title) << '\n';
    for (const Figure& figure : report.figures) {
        out << figure_line_label(figure, form.units) << ": " << figure_line_text(figure, form.units) << '\n';
    }
    for (const std::string& note : report.notes) out << "note: " << note << '\n';
}

// Only the three exception types caught here become refusals; anything else thrown while reading
// or answering passes on to the caller.
Answered answer_command(const Entry& command, std::span<const std::string> arguments, TextOut& err,
                        OutputUnits units) {
    try {
        GivenArguments read = read_arguments(command, arguments);
        FigureReport report = command.answer(read.arguments);
        show_figures(command, report);
        report.title += read.title_note;
        // An empty metric title has to stay empty: with the note added, write_answer() would take
        // it as present and print the note alone as the title.
        if (!report.metric_title.empty()) report.metric_title += read.title_note;
        // The arguments are moved out last, since the answer above is made from them.
        return {std::move(report), 0, std::move(read.arguments)};
    } catch (const BadArgument& bad) {
        // The message for metric units is optional too; without it the ordinary one is written.
        const bool metric = units == OutputUnits::metric && !bad.metric_message.empty();
        err << "antenna-calc " << command.command << ": " << (metric ? bad.metric_message : bad.message) << '\n';
        return {std::nullopt, 2};
    } catch (const WrongArgumentCount&) {
        // The plural follows the count: "1 argument given", but "0 arguments given" and "3
        // arguments given".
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
    const Answered answered = answer_command(command, arguments, err, form.units);
    // An empty report marks a refusal whose message is already on `err`, so `out` is left
    // untouched.
    if (!answered.report) return answered.status;
    write_answer(command, *answered.report, form, out);
    return 0;
}
