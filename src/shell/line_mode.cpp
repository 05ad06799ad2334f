// Running a command-line answer and printing it.
#include "shell/line_mode.h"

#include <ostream>
#include <string>
#include <vector>

#include "model/fault.h"



namespace {


}  // namespace

void print_command_usage(const Entry& command, std::ostream& out) {
    std::string_view lead = "Usage: ";
    for (const ArgumentForm& form : command.forms) {
        out << lead << "antenna-calc " << command.command << ' ' << form_usage(form) << '\n';
        lead = "   or: ";
    }
}

void print_command_list(std::ostream& out) {
    for (const Entry* command : all_entries()) {
        for (const ArgumentForm& form : command->forms) {
            out << "  " << command->command << ' ' << form_usage(form) << '\n';
        }
        out << "      " << command->summary << '\n';
    }
}

int run_line_command(const Entry& command, std::span<const std::string_view> arguments,
                     std::ostream& out, std::ostream& err) {
    FigureReport report;
    try {
        report = command.answer(arguments);
    } catch (const BadArgument& bad) {
        err << "antenna-calc " << command.command << ": " << bad.message << '\n';
        return 2;
    } catch (const WrongArgumentCount&) {
        print_command_usage(command, err);
        return 2;
    } catch (const ArithmeticFault& fault) {
        err << "antenna-calc " << command.command << ": " << fault_message(fault.fault) << '\n';
        return 1;
    }
    out << report.title << '\n';
    for (const Figure& figure : report.figures) out << figure.label << ": " << figure.line_text() << '\n';
    return 0;
}
