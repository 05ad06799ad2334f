// Running a command-line answer and printing it.
#include "shell/line_mode.h"

#include <ostream>
#include <string>
#include <vector>

#include "model/fault.h"

namespace {

std::string_view without_outer_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

const LineCommand* find_line_command(std::string_view name) {
    for (const LineCommand* command : line_commands()) {
        if (command->name == name) return command;
    }
    return nullptr;
}

namespace {

// The forms of a command's arguments: "A B | C D E" has two.
std::vector<std::string_view> argument_forms(std::string_view arguments) {
    std::vector<std::string_view> forms;
    constexpr std::string_view kBetweenForms = " | ";
    for (;;) {
        const std::size_t end = arguments.find(kBetweenForms);
        forms.push_back(arguments.substr(0, end));
        if (end == std::string_view::npos) return forms;
        arguments.remove_prefix(end + kBetweenForms.size());
    }
}

}  // namespace

void print_command_usage(const LineCommand& command, std::ostream& out) {
    std::string_view lead = "Usage: ";
    for (const std::string_view form : argument_forms(command.arguments)) {
        out << lead << "antenna-calc " << command.name << ' ' << form << '\n';
        lead = "   or: ";
    }
}

void print_command_list(std::ostream& out) {
    for (const LineCommand* command : line_commands()) {
        for (const std::string_view form : argument_forms(command->arguments)) {
            out << "  " << command->name << ' ' << form << '\n';
        }
        out << "      " << command->summary << '\n';
    }
}

int run_line_command(const LineCommand& command, std::span<const std::string_view> arguments,
                     std::ostream& out, std::ostream& err) {
    FigureReport report;
    try {
        report = command.answer(arguments);
    } catch (const BadArgument& bad) {
        err << "antenna-calc " << command.name << ": " << bad.message << '\n';
        return 2;
    } catch (const WrongArgumentCount&) {
        print_command_usage(command, err);
        return 2;
    } catch (const ArithmeticFault& fault) {
        err << "antenna-calc " << command.name << ": " << fault_message(fault.fault) << '\n';
        return 1;
    }
    out << report.title << '\n';
    for (const FigureLine& line : report.lines) {
        out << line.label << ": " << without_outer_blanks(line.text) << '\n';
    }
    return 0;
}
