// Reading the command line: the options (with getopt_long, in GNU order),
// the command and its arguments, the help of the program and of each
// command, and the usage errors.
#include "shell/options.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>

#include "model/arguments.h"
#include "model/bands.h"
#include "shell/command_help.h"
#include "shell/entry_list.h"

namespace {

constexpr std::string_view kUsageLine = "Usage: antenna-calc [OPTION...] [COMMAND ARGUMENT...]\n";

constexpr std::string_view kHelp =
    "A full-screen, keyboard-driven antenna and feed-line design calculator\n"
    "for radio amateurs, in an 80x25 colour text terminal.\n"
    "\n"
    "      --sound=WHEN    how the tones are heard:\n"
    "                        auto    the sound device; the terminal bell in a\n"
    "                                remote (ssh) session or when the device\n"
    "                                fails (the default)\n"
    "                        device  the sound device; the bell when it fails\n"
    "                        bell    the terminal bell\n"
    "                        off     nothing\n"
    "  -h, --help          print this help and exit (COMMAND --help: the\n"
    "                      command's own)\n"
    "  -V, --version       print the version and exit\n"
    "\n"
    "ANTENNA_CALC_SOUND=WHEN in the environment chooses too; --sound wins.\n"
    "\n"
    "A command prints the figures of one designer or tool as plain lines,\n"
    "without the terminal: antenna-calc dipole 14.2\n"
    "\n"
    "      --units=UNITS   imperial (feet and inches, the default) or metric\n"
    "                      (metres, millimetres); ANTENNA_CALC_UNITS too\n"
    "      --format=FORM   text (the default) or json\n"
    "      --completion=SHELL  print the bash or zsh completion script\n";

constexpr std::string_view kManual = "\nThe manual: man antenna-calc\n";

std::string help_text() {
    std::ostringstream text;
    text << kUsageLine << kHelp << "\nCommands:\n";
    print_command_list(text);
    // The band list, wrapped within 79 columns.
    constexpr std::string_view kBandsLead = "A frequency may be a band:";
    text << '\n' << kBandsLead;
    std::size_t column = kBandsLead.size();
    for (const Band& band : bands()) {
        if (column + 1 + band.name.size() > 79) {
            text << "\n ";
            column = 1;
        }
        text << ' ' << band.name;
        column += 1 + band.name.size();
    }
    text << "\n(antenna-calc help COMMAND: its arguments, units and ranges)\n" << kManual;
    return text.str();
}

constexpr std::array<std::string_view, 4> kSoundWords{"auto", "device", "bell", "off"};
constexpr std::array<std::string_view, 2> kUnitWords{"imperial", "metric"};
constexpr std::array<std::string_view, 2> kFormatWords{"text", "json"};
constexpr std::array<std::string_view, 2> kShellWords{"bash", "zsh"};
constexpr std::array<std::string_view, 3> kConductorWords{"copper", "aluminium", "perfect"};
constexpr std::array<std::string_view, 5> kGroundWords{"free", "perfect", "poor", "average", "good"};

enum class SoundChoice { automatic, device, bell, off };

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

CommandLine printed(std::string output) {
    CommandLine line;
    line.standard_output = std::move(output);
    return line;
}

CommandLine usage_error(std::string message) {
    CommandLine line;
    line.standard_error = "antenna-calc: " + message + "\n";
    line.exit_status = 2;
    return line;
}

std::string words_list(std::span<const std::string_view> words) {
    std::string list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) list += i + 1 == words.size() ? " or " : ", ";
        list += words[i];
    }
    return list;
}

// The position of the value among the words, or nullopt.
std::optional<std::size_t> word_index(std::string_view value, std::span<const std::string_view> words) {
    const auto found = std::find(words.begin(), words.end(), value);
    if (found == words.end()) return std::nullopt;
    return static_cast<std::size_t>(found - words.begin());
}

std::string bad_value(std::string_view option, std::string_view value, std::span<const std::string_view> words) {
    return std::string(option) + " takes " + words_list(words) + ", not " + quoted(value);
}

// The distance between two words in single-character edits.
std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string unknown_command(std::string_view word) {
    std::string message = "no command " + quoted(word);
    // The first command the word begins (line: line-impedance), else the
    // nearest in edits when a third of its letters at most are wrong
    // (dipol, dipoles, yagii).
    const Entry* nearest = nullptr;
    std::size_t nearest_distance = 0;
    for (const Entry* entry : all_entries()) {
        if (word.size() >= 2 && entry->command.starts_with(word)) {
            nearest = entry;
            nearest_distance = 0;
            break;
        }
        const std::size_t distance = edit_distance(word, entry->command);
        if (nearest == nullptr || distance < nearest_distance) {
            nearest = entry;
            nearest_distance = distance;
        }
    }
    if (nearest != nullptr && !word.empty() && nearest_distance * 3 <= nearest->command.size()) {
        message += " (did you mean " + std::string(nearest->command) + "?)";
    }
    return message + "; antenna-calc --help lists the commands";
}

// The options and whether each takes a value: required, optional (only
// after "="), or none.
enum OptionCode : int {
    kHelpOption = 'h',
    kVersionOption = 'V',
    kSoundOption = 256,
    kUnitsOption,
    kFormatOption,
    kCompletionOption,
    kNecOption,
    kModelOption,
    kSweepOption,
    kWireOption,
    kConductorOption,
    kHeightOption,
    kGroundOption,
    kZ0Option,
};

constexpr std::array<option, 15> kOptions{{
    {"help", no_argument, nullptr, kHelpOption},
    {"version", no_argument, nullptr, kVersionOption},
    {"sound", required_argument, nullptr, kSoundOption},
    {"units", required_argument, nullptr, kUnitsOption},
    {"format", required_argument, nullptr, kFormatOption},
    {"completion", required_argument, nullptr, kCompletionOption},
    {"nec", optional_argument, nullptr, kNecOption},
    {"model", no_argument, nullptr, kModelOption},
    {"sweep", optional_argument, nullptr, kSweepOption},
    {"wire", required_argument, nullptr, kWireOption},
    {"conductor", required_argument, nullptr, kConductorOption},
    {"height", required_argument, nullptr, kHeightOption},
    {"ground", required_argument, nullptr, kGroundOption},
    {"z0", required_argument, nullptr, kZ0Option},
    {nullptr, 0, nullptr, 0},
}};

// Whether the option word takes the next word as its value ("--sound
// bell"): a long option with a required value, written without "=".
bool takes_next_word(std::string_view word) {
    if (!word.starts_with("--") || word.find('=') != std::string_view::npos) return false;
    const std::string_view name = word.substr(2);
    for (const option& known : kOptions) {
        if (known.name != nullptr && known.has_arg == required_argument && name == known.name) return true;
    }
    return false;
}

// An option word, as getopt_long will see it, or a word that is an operand.
bool is_option_word(std::string_view word) {
    return word.size() > 1 && word.front() == '-' && !is_number_text(word);
}

struct SplitWords {
    std::vector<std::string> options;   // with the program's name first
    std::vector<std::string> operands;  // the command and its arguments
};

SplitWords split_words(const std::vector<std::string_view>& arguments) {
    SplitWords split;
    split.options.emplace_back("antenna-calc");
    bool after_options = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view word = arguments[at];
        if (after_options) {
            split.operands.emplace_back(word);
        } else if (word == "--") {
            after_options = true;
        } else if (is_option_word(word)) {
            split.options.emplace_back(word);
            if (takes_next_word(word) && at + 1 < arguments.size()) split.options.emplace_back(arguments[++at]);
        } else {
            split.operands.emplace_back(word);
        }
    }
    return split;
}

// What the options asked for, before the command is looked at.
struct ReadOptions {
    bool help = false;
    bool version = false;
    std::optional<SoundChoice> sound;
    std::optional<OutputUnits> units;
    OutputFormat format = OutputFormat::text;
    std::optional<std::string> completion;
    ModellingRequest modelling;
    std::optional<std::string> error;
};

// The option's value among its words: its place in `index`, or false with
// the error in `read`.
bool read_word(std::string_view option, std::string_view value, std::span<const std::string_view> words,
               ReadOptions& read, std::size_t& index) {
    const auto found = word_index(value, words);
    if (!found) {
        read.error = bad_value(option, value, words);
        return false;
    }
    index = *found;
    return true;
}

ReadOptions read_options(std::vector<std::string>& words) {
    ReadOptions read;
    std::size_t index = 0;
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    // getopt keeps its place in globals: start afresh, print nothing.
    optind = 0;
    opterr = 0;
    for (;;) {
        const int before = optind == 0 ? 1 : optind;
        const int code = getopt_long(argc, argv.data(), ":hV", kOptions.data(), nullptr);
        if (code == -1) break;
        const std::string_view value = optarg != nullptr ? std::string_view(optarg) : std::string_view();
        const std::string_view word = before < argc ? std::string_view(words[static_cast<std::size_t>(before)]) : "";
        switch (code) {
            case kHelpOption: read.help = true; break;
            case kVersionOption: read.version = true; break;
            case kSoundOption:
                if (!read_word("--sound", value, kSoundWords, read, index)) return read;
                read.sound = static_cast<SoundChoice>(index);
                break;
            case kUnitsOption:
                if (!read_word("--units", value, kUnitWords, read, index)) return read;
                read.units = static_cast<OutputUnits>(index);
                break;
            case kFormatOption:
                if (!read_word("--format", value, kFormatWords, read, index)) return read;
                read.format = static_cast<OutputFormat>(index);
                break;
            case kCompletionOption:
                if (!read_word("--completion", value, kShellWords, read, index)) return read;
                read.completion = std::string(value);
                break;
            case kNecOption: read.modelling.deck_file = std::string(value); break;
            case kModelOption: read.modelling.model = true; break;
            case kSweepOption: read.modelling.sweep = std::string(value); break;
            case kWireOption: read.modelling.wire = std::string(value); break;
            case kConductorOption: read.modelling.conductor = std::string(value); break;
            case kHeightOption: read.modelling.height = std::string(value); break;
            case kGroundOption: read.modelling.ground = std::string(value); break;
            case kZ0Option: read.modelling.z0 = std::string(value); break;
            case ':': read.error = quoted(word) + " needs a value; antenna-calc --help lists the options"; return read;
            default: read.error = "no option " + quoted(word) + "; antenna-calc --help lists the options"; return read;
        }
        // --help and --version answer at once, whatever follows.
        if (read.help || read.version) return read;
    }
    return read;
}

}  // namespace

std::vector<OptionWords> option_words() {
    const auto list = [](std::span<const std::string_view> words) {
        return std::vector<std::string_view>(words.begin(), words.end());
    };
    return {{"--sound", list(kSoundWords)},         {"--units", list(kUnitWords)},
            {"--format", list(kFormatWords)},       {"--completion", list(kShellWords)},
            {"--conductor", list(kConductorWords)}, {"--ground", list(kGroundWords)},
            {"--nec", {}},                          {"--model", {}},
            {"--sweep", {}},                        {"--wire", {}},
            {"--height", {}},                       {"--z0", {}},
            {"--help", {}},                         {"--version", {}}};
}

CommandLine read_command_line(const std::vector<std::string_view>& arguments, const EnvironmentLookup& environment,
                              std::string_view version) {
    SplitWords split = split_words(arguments);
    ReadOptions options = read_options(split.options);
    if (options.error) return usage_error(*options.error);

    // "help" and "help COMMAND" are the help's other spelling.
    const bool help_word = !split.operands.empty() && split.operands.front() == "help";
    if (help_word) split.operands.erase(split.operands.begin());
    const Entry* command = nullptr;
    if (!split.operands.empty()) {
        command = find_entry(split.operands.front());
        if (command == nullptr) return usage_error(unknown_command(split.operands.front()));
    }
    if (options.version) return printed("antenna-calc " + std::string(version) + "\n");
    if (options.help || help_word) return printed(command != nullptr ? command_help(*command) : help_text());
    if (options.completion) return printed(completion_script(*options.completion));

    if (!options.sound && is_set(environment, "ANTENNA_CALC_SOUND")) {
        const std::string_view value = environment("ANTENNA_CALC_SOUND");
        const auto index = word_index(value, kSoundWords);
        if (!index) return usage_error(bad_value("ANTENNA_CALC_SOUND", value, kSoundWords));
        options.sound = static_cast<SoundChoice>(*index);
    }
    if (!options.units && is_set(environment, "ANTENNA_CALC_UNITS")) {
        const std::string_view value = environment("ANTENNA_CALC_UNITS");
        const auto index = word_index(value, kUnitWords);
        if (!index) return usage_error(bad_value("ANTENNA_CALC_UNITS", value, kUnitWords));
        options.units = static_cast<OutputUnits>(*index);
    }

    CommandLine line;
    line.units = options.units.value_or(OutputUnits::imperial);
    line.format = options.format;
    line.modelling = options.modelling;
    if (command != nullptr) {
        line.command = command;
        line.command_arguments.assign(split.operands.begin() + 1, split.operands.end());
        return line;
    }
    if (line.modelling.any()) return usage_error("the modelling options need an antenna command");
    const bool remote_session = is_set(environment, "SSH_CONNECTION") || is_set(environment, "SSH_TTY");
    line.start = true;
    line.tones = tone_output(options.sound.value_or(SoundChoice::automatic), remote_session);
    return line;
}
