// Reading the command line: the options (with getopt_long, in GNU order),
// the command and its arguments, the help of the program and of each
// command, and the usage errors.
#include "shell/options.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <sstream>

#include "model/arguments.h"
#include "model/bands.h"
#include "model/same_letters.h"
#include "shell/command_help.h"
#include "shell/entry_list.h"
#include "shell/option_table.h"

namespace {

// Turns the argument words and the environment into one CommandLine, without printing or starting
// anything. split_words first parts the option words from the operands, read_options runs
// getopt_long over the option words alone, and read_command_line then decides in a fixed order: an
// option error, an unknown command, version, help, completion, the environment's choices, and last
// a command's answer or the start of the program. The first error ends the reading with exit
// status 2. The sound, unit and format words stand in the order of the enums that their positions
// are cast to.
constexpr std::string_view kUsageLine = "Usage: antenna-calc [OPTION...] [COMMAND ARGUMENT...]\n";

constexpr std::string_view kAbout =
    "A full-screen, keyboard-driven antenna and feed-line design calculator\n"
    "for radio amateurs, in an 80x25 colour text terminal.\n";

// What --help says between its groups of options.
constexpr std::string_view kBeforeCommands =
    "\n"
    "ANTENNA_CALC_SOUND=WHEN in the environment chooses too; --sound wins.\n"
    "\n"
    "A command prints the figures of one designer or tool as plain lines,\n"
    "without the terminal: antenna-calc dipole 14.2\n";
constexpr std::string_view kBeforeModelling =
    "\n"
    "An antenna command also models its design (see the manual, MODELLING);\n";

// The options' column of the help, and where their help begins.
constexpr std::size_t kHelpColumn = 22;

// One option of the help: "  -h, --help" or "      --units=UNITS", its
// help from the column on (two blanks after a longer name), and each more
// line of its help indented to the column.
void print_option_help(const CommandOption& option, std::ostream& out) {
    std::string lead = option.letter != 0 ? std::string("  -") + option.letter + ", " : std::string(6, ' ');
    lead += option_usage(option);
    lead += lead.size() + 2 <= kHelpColumn ? std::string(kHelpColumn - lead.size(), ' ') : std::string(2, ' ');
    std::string_view help = option.help;
    out << lead;
    for (;;) {
        const std::size_t end = help.find('\n');
        out << help.substr(0, end) << '\n';
        if (end == std::string_view::npos) break;
        help.remove_prefix(end + 1);
        out << std::string(kHelpColumn, ' ');
    }
}

void print_options_help(OptionGroup group, std::ostream& out) {
    for (const CommandOption& option : command_options()) {
        if (option.group == group) print_option_help(option, out);
    }
}

constexpr std::string_view kManual = "\nThe manual: man antenna-calc\n";

std::string help_text() {
    std::ostringstream text;
    text << kUsageLine << kAbout << '\n';
    print_options_help(OptionGroup::program, text);
    text << kBeforeCommands << '\n';
    print_options_help(OptionGroup::commands, text);
    text << kBeforeModelling << "its settings need " << modelling_actions() << ":\n\n";
    print_options_help(OptionGroup::modelling, text);
    text << "\nCommands:\n";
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

// Set and not empty: an emptied variable reads as one that is not there.
bool is_set(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0';
}

// The remote session matters to the automatic choice alone; an explicit "device" keeps the sound
// device even over ssh.
ToneOutput tone_output(SoundChoice choice, bool remote_session) {
    switch (choice) {
        case SoundChoice::automatic: return remote_session ? ToneOutput::bell : ToneOutput::device;
        case SoundChoice::device: return ToneOutput::device;
        case SoundChoice::bell: return ToneOutput::bell;
        case SoundChoice::off: return ToneOutput::silent;
    }
    // Reached only by a value outside the enum, as the switch returns for each named choice.
    return ToneOutput::device;
}

// The other fields keep their defaults: start stays false and the exit status 0.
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


// The word among the option's words, in any case ("METRIC"), or null.
const OptionWord* find_word(std::string_view value, std::span<const OptionWord> words) {
    for (const OptionWord& word : words) {
        if (same_letters(word.word, value)) return &word;
    }
    return nullptr;
}

std::string bad_value(std::string_view option, std::string_view value, std::span<const OptionWord> words) {
    return std::string(option) + " takes " + option_words_text(words) + ", not " + quoted(value);
}

// The distance between two words in single-character edits.
std::size_t edit_distance(std::string_view a, std::string_view b) {
    // One row of the usual distance table is enough: after pass i, row[j] is the distance from the
    // first i characters of a to the first j of b. It starts as 0, 1, 2 and so on, the insertions
    // needed to build b from nothing.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Kept before it is overwritten, because the next column needs the previous row's
            // value as its diagonal.
            const std::size_t above = row[j];
            // The cheapest of dropping a character of a, inserting one of b, or going on from the
            // diagonal, which is free when the two characters match. "dipol" against "dipole"
            // comes to 1.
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
        // Two letters at least, so that a single letter does not pick whichever command happens to
        // come first. Distance 0 lets a prefix pass the test below however much longer the command
        // is.
        if (word.size() >= 2 && entry->command.starts_with(word)) {
            nearest = entry;
            nearest_distance = 0;
            break;
        }
        const std::size_t distance = edit_distance(word, entry->command);
        // Strictly less, so the earlier entry wins a tie.
        if (nearest == nullptr || distance < nearest_distance) {
            nearest = entry;
            nearest_distance = distance;
        }
    }
    // The third is taken of the command's length, not the typed word's: for the six letters of
    // "dipole", 2 edits pass (6 <= 6) and 3 do not (9 <= 6).
    if (nearest != nullptr && !word.empty() && nearest_distance * 3 <= nearest->command.size()) {
        message += " (did you mean " + std::string(nearest->command) + "?)";
    }
    return message + "; antenna-calc --help lists the commands";
}

// The table as getopt_long reads it: a long option's code is 256 and its
// place in the table, or its letter when it has one, so that -h and --help
// are one.
struct GetoptTable {
    std::vector<std::string> names;
    std::vector<option> options;
    std::string letters = ":";
};

int option_code(std::size_t place, const CommandOption& known) {
    return known.letter != 0 ? known.letter : 256 + static_cast<int>(place);
}

const GetoptTable& getopt_table() {
    static const GetoptTable table = [] {
        GetoptTable made;
        const std::span<const CommandOption> known = command_options();
        for (std::size_t place = 0; place < known.size(); ++place) {
            const CommandOption& each = known[place];
            const int has_arg = each.value == OptionValue::none       ? no_argument
                                : each.value == OptionValue::optional ? optional_argument
                                                                      : required_argument;
            made.names.emplace_back(each.name);
            made.options.push_back({nullptr, has_arg, nullptr, option_code(place, each)});
            if (each.letter != 0) made.letters += each.letter;
        }
        for (std::size_t place = 0; place < known.size(); ++place) made.options[place].name = made.names[place].c_str();
        made.options.push_back({nullptr, 0, nullptr, 0});
        return made;
    }();
    return table;
}

// The option getopt_long answered with `code`, or null.
const CommandOption* coded_option(int code) {
    const std::span<const CommandOption> known = command_options();
    for (std::size_t place = 0; place < known.size(); ++place) {
        if (option_code(place, known[place]) == code) return &known[place];
    }
    return nullptr;
}

// Whether the option word takes the next word as its value ("--sound
// bell"): a long option with a required value, written without "=".
bool takes_next_word(std::string_view word) {
    if (!word.starts_with("--") || word.find('=') != std::string_view::npos) return false;
    const std::string_view name = word.substr(2);
    const CommandOption* known = find_option(name);
    return known != nullptr && known->value == OptionValue::required;
}

// An option word, as getopt_long will see it, or a word that is an operand.
bool is_option_word(std::string_view word) {
    // A lone "-" counts as an operand, and so does "-1", since it reads as a number.
    return word.size() > 1 && word.front() == '-' && !is_number_text(word);
}

// Owned strings rather than views, because getopt_long needs writable text that ends in a null
// character.
struct SplitWords {
    std::vector<std::string> options;   // with the program's name first
    std::vector<std::string> operands;  // the command and its arguments
};

// Done before getopt sees anything, because it would take "-1" for an option. "dipole --sound bell
// 14.2" becomes the options antenna-calc, --sound, bell and the operands dipole, 14.2, each list
// in its typed order.
SplitWords split_words(const std::vector<std::string_view>& arguments) {
    SplitWords split;
    split.options.emplace_back("antenna-calc");
    bool after_options = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view word = arguments[at];
        if (after_options) {
            split.operands.emplace_back(word);
        } else if (word == "--") {
            // The "--" itself goes to neither list; from here on even "--help" is an operand.
            after_options = true;
        } else if (is_option_word(word)) {
            split.options.emplace_back(word);
            // The value moves along with its option whatever it looks like, so "--height -1" stays
            // together. With no word left the option goes alone, and getopt_long reports the
            // missing value.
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
    // Sound and units stay unset when not given, so that the environment can still choose them;
    // the format has no variable and simply starts at its default.
    std::optional<SoundChoice> sound;
    std::optional<OutputUnits> units;
    OutputFormat format = OutputFormat::text;
    std::optional<std::string> completion;
    ModellingRequest modelling;
    std::optional<std::string> error;
};

// Keeps what one option asked for: a word's value in its field, a
// modelling setting's text among the settings. False with the error in
// `read` for a value it does not take.
bool keep_option(const CommandOption& option, const char* argument, ReadOptions& read) {
    const std::string_view value = argument != nullptr ? std::string_view(argument) : std::string_view();
    const std::string name = "--" + std::string(option.name);
    // A modelling setting is read, words and ranges alike, by the
    // modelling, which names the command in its refusal.
    if (option.setting != nullptr) {
        read.modelling.*option.setting = std::string(value);
        return true;
    }
    const OptionWord* word = nullptr;
    if (!option.words.empty()) {
        word = find_word(value, option.words);
        if (word == nullptr) {
            read.error = bad_value(name, value, option.words);
            return false;
        }
    }
    if (option.name == "help") {
        read.help = true;
    } else if (option.name == "version") {
        read.version = true;
    } else if (option.name == "sound") {
        read.sound = static_cast<SoundChoice>(word->value);
    } else if (option.name == "units") {
        read.units = static_cast<OutputUnits>(word->value);
    } else if (option.name == "format") {
        read.format = static_cast<OutputFormat>(word->value);
    } else if (option.name == "completion") {
        read.completion = std::string(word->word);
    } else if (option.name == "model") {
        read.modelling.model = true;
    } else if (option.name == "nec") {
        // --nec and --nec=- write the deck to standard output; an empty
        // name names no file.
        if (argument != nullptr && value.empty()) {
            read.error = "--nec takes a file name (- for standard output), not \"\"";
            return false;
        }
        read.modelling.deck_file = value == "-" ? std::string() : std::string(value);
    } else if (option.name == "plot") {
        read.modelling.plot_file = std::string(value);
    }
    return true;
}

ReadOptions read_options(std::vector<std::string>& words) {
    ReadOptions read;
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());
    const GetoptTable& table = getopt_table();

    // getopt keeps its place in globals: start afresh, print nothing.
    optind = 0;
    opterr = 0;
    for (;;) {
        const int before = optind == 0 ? 1 : optind;
        const int code = getopt_long(argc, argv.data(), table.letters.c_str(), table.options.data(), nullptr);
        if (code == -1) break;
        const std::string_view word = before < argc ? std::string_view(words[static_cast<std::size_t>(before)]) : "";
        if (code == ':') {
            read.error = quoted(word) + " needs a value; antenna-calc --help lists the options";
            return read;
        }
        const CommandOption* known = coded_option(code);
        if (known == nullptr) {
            read.error = "no option " + quoted(word) + "; antenna-calc --help lists the options";
            return read;
        }
        if (!keep_option(*known, optarg, read)) return read;
        // --help and --version answer at once, whatever follows.
        if (read.help || read.version) return read;
    }
    return read;
}

// A variable's value among the words of its option.
std::optional<int> variable_word(const EnvironmentLookup& environment, const char* name, std::string_view option,
                                 std::string& error) {
    const std::string_view value = environment(name);
    const std::span<const OptionWord> words = find_option(option)->words;
    const OptionWord* word = find_word(value, words);
    if (word == nullptr) {
        error = bad_value(name, value, words);
        return std::nullopt;
    }
    return word->value;
}

// ANTENNA_CALC_NEC2C_JOBS: a whole number of runs, 1 to 256, digits only.
constexpr unsigned kMostNec2cJobs = 256;

std::optional<unsigned> nec2c_jobs(std::string_view value) {
    if (value.empty() || value.size() > 3) return std::nullopt;
    unsigned jobs = 0;
    for (const char digit : value) {
        if (digit < '0' || digit > '9') return std::nullopt;
        jobs = jobs * 10 + static_cast<unsigned>(digit - '0');
    }
    if (jobs < 1 || jobs > kMostNec2cJobs) return std::nullopt;
    return jobs;
}

}  // namespace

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

    std::string error;
    if (!options.sound && is_set(environment, "ANTENNA_CALC_SOUND")) {
        const auto value = variable_word(environment, "ANTENNA_CALC_SOUND", "sound", error);
        if (!value) return usage_error(error);
        options.sound = static_cast<SoundChoice>(*value);
    }
    if (!options.units && is_set(environment, "ANTENNA_CALC_UNITS")) {
        const auto value = variable_word(environment, "ANTENNA_CALC_UNITS", "units", error);
        if (!value) return usage_error(error);
        options.units = static_cast<OutputUnits>(*value);
    }
    std::optional<unsigned> jobs;
    if (is_set(environment, "ANTENNA_CALC_NEC2C_JOBS")) {
        const std::string_view value = environment("ANTENNA_CALC_NEC2C_JOBS");
        jobs = nec2c_jobs(value);
        if (!jobs) {
            return usage_error("ANTENNA_CALC_NEC2C_JOBS takes a whole number from 1 to " +
                               std::to_string(kMostNec2cJobs) + ", not " + quoted(value));
        }
    }

    std::optional<bool> model_variable;
    if (is_set(environment, "ANTENNA_CALC_MODEL")) {
        const std::string_view value = environment("ANTENNA_CALC_MODEL");
        if (value != "0" && value != "1") return usage_error("ANTENNA_CALC_MODEL takes 0 or 1, not " + quoted(value));
        model_variable = value == "1";
    }

    CommandLine line;
    line.units = options.units.value_or(OutputUnits::imperial);
    line.format = options.format;
    line.modelling = options.modelling;
    line.nec2c_jobs = jobs;
    if (command != nullptr) {
        line.command = command;
        line.command_arguments.assign(split.operands.begin() + 1, split.operands.end());
        return line;
    }
    const bool model_pages = line.modelling.model || model_variable.value_or(false);
    if (line.modelling.deck_file || line.modelling.sweep || (line.modelling.any() && !model_pages)) {
        return usage_error("the modelling options need an antenna command");
    }
    if (model_pages) {
        line.model_pages = read_model_settings(line.modelling, error);
        if (!error.empty()) return usage_error(error);
    }
    const bool remote_session = is_set(environment, "SSH_CONNECTION") || is_set(environment, "SSH_TTY");
    line.start = true;
    line.tones = tone_output(options.sound.value_or(SoundChoice::automatic), remote_session);
    return line;
}
