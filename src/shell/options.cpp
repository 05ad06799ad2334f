// Reading the command line: --help, --version, the sound choice, and a
// usage error for anything else.
#include "shell/options.h"

#include <optional>
#include <sstream>

#include "shell/line_mode.h"

namespace {

constexpr std::string_view kUsageLine =
    "Usage: antenna-calc [--sound=WHEN] [--help] [--version] [COMMAND ARGUMENT...]\n";

constexpr std::string_view kHelp =
    "A full-screen, keyboard-driven antenna and feed-line design calculator\n"
    "for radio amateurs, in an 80x25 colour text terminal.\n"
    "\n"
    "      --sound=WHEN   how the tones are heard:\n"
    "                       auto    the sound device; the terminal bell in a\n"
    "                               remote (ssh) session or when the device\n"
    "                               fails (the default)\n"
    "                       device  the sound device; the bell when it fails\n"
    "                       bell    the terminal bell\n"
    "                       off     nothing\n"
    "  -h, --help         print this help and exit\n"
    "  -V, --version      print the version and exit\n"
    "\n"
    "ANTENNA_CALC_SOUND=WHEN in the environment chooses too; --sound wins.\n"
    "\n"
    "A command prints the figures of one designer or tool as plain lines,\n"
    "without the terminal: antenna-calc dipole 14.2\n";

constexpr std::string_view kManual = "\nThe manual: man antenna-calc\n";

// The usage, the options, the commands with their arguments, the manual.
std::string help_text() {
    std::ostringstream commands;
    print_command_list(commands);
    return std::string(kUsageLine) + std::string(kHelp) + "\nCommands:\n" + commands.str() +
           std::string(kManual);
}

constexpr std::string_view kSoundVariable = "ANTENNA_CALC_SOUND";

enum class SoundChoice { automatic, device, bell, off };

std::optional<SoundChoice> sound_choice(std::string_view word) {
    if (word == "auto") return SoundChoice::automatic;
    if (word == "device") return SoundChoice::device;
    if (word == "bell") return SoundChoice::bell;
    if (word == "off") return SoundChoice::off;
    return std::nullopt;
}

// Set and not empty: an emptied variable reads as one that is not there.
bool is_set(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0';
}

ToneOutput tone_output(SoundChoice choice, bool remote_session) {
    switch (choice) {
    case SoundChoice::automatic: return remote_session ? ToneOutput::bell : ToneOutput::device;
    case SoundChoice::device: return ToneOutput::device;
    case SoundChoice::bell: return ToneOutput::bell;
    case SoundChoice::off: return ToneOutput::silent;
    }
    return ToneOutput::device;
}

CommandLine printed(std::string_view output) {
    CommandLine line;
    line.standard_output = output;
    return line;
}

CommandLine usage_error(std::string_view message = kUsageLine) {
    CommandLine line;
    line.standard_error = message;
    line.exit_status = 2;
    return line;
}

}  // namespace

CommandLine read_command_line(const std::vector<std::string_view>& arguments, const EnvironmentLookup& environment,
                              std::string_view version) {
    std::optional<SoundChoice> sound;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        const bool option = argument.size() > 1 && argument.front() == '-';
        if (!option || argument == "--") {
            // The first word that is not an option (or the word after "--")
            // names a command, and the words after it are that command's.
            const std::size_t word = argument == "--" ? at + 1 : at;
            if (word >= arguments.size()) break;
            const Entry* command = find_entry(arguments[word]);
            if (command == nullptr) return usage_error();
            CommandLine line;
            line.command = command;
            line.command_arguments.assign(arguments.begin() + static_cast<std::ptrdiff_t>(word) + 1,
                                          arguments.end());
            return line;
        }
        if (argument == "--help" || argument == "-h") return printed(help_text());
        if (argument == "--version" || argument == "-V") {
            return printed("antenna-calc " + std::string(version) + "\n");
        }
        constexpr std::string_view sound_option = "--sound";
        if (argument.starts_with(sound_option)) {
            std::optional<std::string_view> value;
            if (argument.size() == sound_option.size()) {
                if (at + 1 < arguments.size()) value = arguments[++at];
            } else if (argument[sound_option.size()] == '=') {
                value = argument.substr(sound_option.size() + 1);
            }
            if (!value) return usage_error();
            sound = sound_choice(*value);
            if (!sound) return usage_error();
            continue;
        }
        return usage_error();
    }
    if (!sound && is_set(environment, kSoundVariable.data())) {
        const std::string_view value = environment(kSoundVariable.data());
        sound = sound_choice(value);
        if (!sound) {
            return usage_error("antenna-calc: " + std::string(kSoundVariable) + " is \"" + std::string(value) +
                               "\", not auto, device, bell or off\n");
        }
    }
    const bool remote_session = is_set(environment, "SSH_CONNECTION") || is_set(environment, "SSH_TTY");
    CommandLine line;
    line.start = true;
    line.tones = tone_output(sound.value_or(SoundChoice::automatic), remote_session);
    return line;
}
