// The help of the commands and the completion scripts, from the entries.
#include "shell/command_help.h"

#include <ostream>
#include <set>
#include <sstream>
#include <vector>

#include "model/bands.h"
#include "shell/entry_list.h"
#include "shell/option_table.h"
#include "shell/options.h"

namespace {

// The width of a command's help's list of options.
constexpr std::size_t kOptionListWidth = 72;

template <typename Word>
std::string joined(const std::vector<Word>& words, std::string_view between) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += between;
        text += words[i];
    }
    return text;
}

std::vector<std::string_view> bands_in(const Range& range) {
    std::vector<std::string_view> names;
    for (const Band& band : bands()) {
        if (range.contains(band.design_mhz)) names.push_back(band.name);
    }
    return names;
}

// What one argument is, for the command's help.
std::string argument_help(const Argument& argument) {
    std::string text(argument.name);
    switch (argument.kind) {
        case ArgumentKind::word:
            return text + ": " + joined(std::vector<std::string_view>(argument.words.begin(), argument.words.end()),
                                        ", ");
        case ArgumentKind::number_or_word:
            text += ": " + decimal_text(argument.range.low) + " to " + decimal_text(argument.range.high);
            text += ", or one of " +
                    joined(std::vector<std::string_view>(argument.words.begin(), argument.words.end()), ", ");
            return text;
        case ArgumentKind::number: break;
    }
    std::string_view unit = unit_words(argument.unit);
    if (argument.unit == Unit::inches) unit = "inches";
    if (argument.unit == Unit::feet) unit = "feet";
    if (!unit.empty()) text += " in " + std::string(unit);
    text += ", " + decimal_text(argument.range.low) + " to " + decimal_text(argument.range.high);
    if (!argument.note.empty()) text += " (" + std::string(argument.note) + ")";
    if (argument.takes_band) {
        const std::vector<std::string_view> names = bands_in(argument.range);
        if (!names.empty()) text += ", or a band:\n" + joined(names, " ");
    }
    if (is_length(argument.unit)) text += ";\na unit may follow the number: 30m, 64mm, 100ft, 2.5in";
    return text;
}

// Each line of the text after the indent, broken at blanks so that no line
// is longer than `width`.
std::string wrapped(std::string_view text, std::string_view indent, std::size_t width) {
    std::string out;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        while (indent.size() + line.size() > width) {
            std::size_t cut = line.rfind(' ', width - indent.size());
            if (cut == std::string_view::npos || cut == 0) break;
            out += std::string(indent) + std::string(line.substr(0, cut)) + '\n';
            line.remove_prefix(cut + 1);
        }
        out += std::string(indent) + std::string(line) + '\n';
    }
    return out;
}

// A command's options as its help lists them: the answer's with their
// words (--units=imperial|metric, --format=text|json) on the first line,
// then an antenna's modelling options (--nec[=FILE], --wire=) on lines of
// their own, broken where the next would pass the width.
std::string option_list(const Entry& command) {
    std::string text;
    for (const CommandOption& option : command_options()) {
        if (option.group != OptionGroup::commands || option.words.empty() || option.name == "completion") continue;
        text += text.empty() ? "--" : ", --";
        text += std::string(option.name) + "=";
        for (std::size_t i = 0; i < option.words.size(); ++i) {
            text += (i > 0 ? "|" : "") + std::string(option.words[i].word);
        }
    }
    if (command.kind != EntryKind::antenna) return text;
    std::vector<std::string> items;
    for (const CommandOption& option : command_options()) {
        if (option.group != OptionGroup::modelling) continue;
        std::string item = option_usage(option);
        // A required value is shown as "=" alone: its words are many.
        if (option.value == OptionValue::required) item.resize(item.find('=') + 1);
        items.push_back(item);
    }
    std::vector<std::string> lines{" "};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string item = items[i] + (i + 1 < items.size() ? "," : "");
        if (lines.back().size() > 1 && lines.back().size() + 1 + item.size() > kOptionListWidth) lines.emplace_back(" ");
        lines.back() += " " + item;
    }
    text += ",";
    for (const std::string& line : lines) text += "\n" + line;
    return text + " (see the manual, MODELLING)";
}

}  // namespace

void print_command_list(std::ostream& out) {
    for (const Entry* command : all_entries()) {
        for (const ArgumentForm& form : command->forms) {
            out << "  " << command->command << ' ' << form_usage(form) << '\n';
        }
        out << "      " << command->summary << '\n';
    }
}

void print_command_usage(const Entry& command, std::ostream& out) {
    std::string_view lead = "Usage: ";
    for (const ArgumentForm& form : command.forms) {
        out << lead << "antenna-calc " << command.command << ' ' << form_usage(form) << '\n';
        lead = "   or: ";
    }
}

std::string command_help(const Entry& command) {
    std::ostringstream out;
    print_command_usage(command, out);
    out << command.summary << "\n\nArguments:\n";
    std::set<const Argument*> described;
    for (const ArgumentForm& form : command.forms) {
        for (const Argument* argument : form.arguments) {
            if (!described.insert(argument).second) continue;
            out << "  " << argument->usage << '\n' << wrapped(argument_help(*argument), "      ", 79);
        }
    }
    out << "\nOptions: " << option_list(command) << "\n";
    return out.str();
}

namespace {

// The words a command's argument at a position may be, over all its forms:
// its words, or the band names for a design frequency.
std::string position_words(const Entry& command, std::size_t position) {
    std::vector<std::string_view> words;
    for (const ArgumentForm& form : command.forms) {
        if (position >= form.arguments.size()) continue;
        const Argument& argument = *form.arguments[position];
        words.insert(words.end(), argument.words.begin(), argument.words.end());
        if (argument.takes_band) {
            const std::vector<std::string_view> names = bands_in(argument.range);
            words.insert(words.end(), names.begin(), names.end());
        }
    }
    return joined(words, " ");
}

std::string bash_function() {
    std::ostringstream script;
    std::vector<std::string_view> commands;
    for (const Entry* command : all_entries()) commands.push_back(command->command);
    commands.push_back("help");

    // Every option for a word that begins with "-"; the words of an option
    // with words after it; nothing after another that takes a value; and
    // the options whose value may be the next word skipped when counting
    // the command's arguments.
    std::vector<std::string> option_names;
    std::vector<std::string> valued_options;
    std::vector<std::string> next_word_options;
    std::ostringstream option_cases;
    for (const CommandOption& option : command_options()) {
        const std::string name = "--" + std::string(option.name);
        option_names.push_back(name);
        if (!option.words.empty()) {
            std::vector<std::string_view> words;
            for (const OptionWord& word : option.words) words.push_back(word.word);
            option_cases << "        " << name << ")\n            COMPREPLY=($(compgen -W '"
                         << joined(words, " ") << "' -- \"$cur\"))\n            return\n            ;;\n";
        } else if (option.value != OptionValue::none) {
            valued_options.push_back(name);
        }
        if (option.value == OptionValue::required) next_word_options.push_back(name);
    }

    script << "_antenna_calc() {\n"
              "    local cur prev words cword split\n"
              "    _init_completion -s || return\n"
              "    case $prev in\n"
           << option_cases.str()
           << "        " << joined(valued_options, " | ") << ")\n"
              "            return\n"
              "            ;;\n"
              "    esac\n"
              "    $split && return\n"
              "    if [[ $cur == -* ]]; then\n"
              "        COMPREPLY=($(compgen -W '"
           << joined(option_names, " ")
           << "' -- \"$cur\"))\n"
              "        return\n"
              "    fi\n"
              "    # The command is the first word that is not an option; the\n"
              "    # position counts the command's arguments before this one.\n"
              "    local command= position=0 i\n"
              "    for ((i = 1; i < cword; i++)); do\n"
              "        case ${words[i]} in\n"
              "            "
           << joined(next_word_options, " | ")
           << ")\n"
              "                [[ ${words[i]} == *=* ]] || ((i++))\n"
              "                ;;\n"
              "            -?*) ;;\n"
              "            *)\n"
              "                if [[ -z $command ]]; then\n"
              "                    command=${words[i]}\n"
              "                else\n"
              "                    ((position++))\n"
              "                fi\n"
              "                ;;\n"
              "        esac\n"
              "    done\n"
              "    local choices=\n"
              "    case $command in\n"
              "        '')\n"
              "            choices='"
           << joined(commands, " ")
           << "'\n"
              "            ;;\n"
              "        help)\n"
              "            ((position == 0)) && choices='"
           << joined(std::vector<std::string_view>(commands.begin(), commands.end() - 1), " ")
           << "'\n"
              "            ;;\n";
    for (const Entry* command : all_entries()) {
        std::size_t most = 0;
        for (const ArgumentForm& form : command->forms) most = std::max(most, form.arguments.size());
        std::ostringstream positions;
        for (std::size_t position = 0; position < most; ++position) {
            const std::string words = position_words(*command, position);
            if (!words.empty()) positions << "                " << position << ") choices='" << words << "' ;;\n";
        }
        if (positions.str().empty()) continue;
        script << "        " << command->command << ")\n"
               << "            case $position in\n"
               << positions.str() << "            esac\n"
               << "            ;;\n";
    }
    script << "    esac\n"
              "    COMPREPLY=($(compgen -W \"$choices\" -- \"$cur\"))\n"
              "}\n";
    return script.str();
}

}  // namespace

std::string completion_script(std::string_view shell) {
    std::string script = "# " + std::string(shell) +
                         " completion for antenna-calc: its commands, options and their words,\n"
                         "# made from the program's own list (antenna-calc --completion=" +
                         std::string(shell) + ").\n";
    if (shell == "zsh") {
        // zsh runs the bash function through its bash-completion layer,
        // with a small stand-in for bash-completion's word splitting.
        script +=
            "autoload -U +X bashcompinit && bashcompinit\n"
            "_init_completion() {\n"
            "    words=(\"${COMP_WORDS[@]}\") cword=$COMP_CWORD split=false\n"
            "    cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
            "    if [[ $cur == --*=* ]]; then prev=${cur%%=*} cur=${cur#*=} split=true; fi\n"
            "}\n";
    }
    script += bash_function();
    script += "complete -F _antenna_calc antenna-calc\n";
    return script;
}
