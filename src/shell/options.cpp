// Reading the command line: --help, --version, and a usage error for
// anything else.
#include "shell/options.h"

namespace {

constexpr std::string_view kUsageLine = "Usage: antenna-calc [--help] [--version]\n";

constexpr std::string_view kHelp =
    "A full-screen, keyboard-driven antenna and feed-line design calculator\n"
    "for radio amateurs, in an 80x25 colour text terminal.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  -V, --version  print the version and exit\n"
    "\n"
    "The manual: man antenna-calc\n";

CommandLine printed(std::string_view output) {
    CommandLine line;
    line.standard_output = output;
    return line;
}

CommandLine usage_error() {
    CommandLine line;
    line.standard_error = kUsageLine;
    line.exit_status = 2;
    return line;
}

}  // namespace

CommandLine read_command_line(const std::vector<std::string_view>& arguments,
                              const EnvironmentLookup& /*environment*/, std::string_view version) {
    CommandLine line;
    line.start = true;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        const bool option = argument.size() > 1 && argument.front() == '-';
        if (!option || argument == "--") {
            // The first word that is not an option (or the word after "--")
            // names a command, and the words after it are that command's.
            // No command exists yet.
            const std::size_t command = argument == "--" ? at + 1 : at;
            if (command < arguments.size()) return usage_error();
            break;
        }
        if (argument == "--help" || argument == "-h") return printed(std::string(kUsageLine) + std::string(kHelp));
        if (argument == "--version" || argument == "-V") {
            return printed("antenna-calc " + std::string(version) + "\n");
        }
        return usage_error();
    }
    return line;
}
