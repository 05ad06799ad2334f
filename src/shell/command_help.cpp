// The help of the commands and the completion scripts, from the entries.
#include "shell/command_help.h"

#include <ostream>
#include <set>
#include <sstream>
#include <vector>

#include "model/bands.h"
#include "model/feedline/wire_gauge.h"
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

// A band counts by its design frequency alone, not by its edges. The line mode makes the same test
// before it accepts a band name, so the help and the completion offer no name that would be
// refused as out of range.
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
    // The two kinds that take words return from inside the switch. A plain number leaves it and
    // goes on to its unit, range, note and band names.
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
    // These two units are spelled out here in place of what unit_words gives for them.
    if (argument.unit == Unit::inches) unit = "inches";
    if (argument.unit == Unit::feet) unit = "feet";
    if (!unit.empty()) text += " in " + std::string(unit);
    // For the loop's design frequency this adds ", 1 to 30".
    text += ", " + decimal_text(argument.range.low) + " to " + decimal_text(argument.range.high);
    if (!argument.note.empty()) text += " (" + std::string(argument.note) + ")";
    if (argument.takes_band) {
        const std::vector<std::string_view> names = bands_in(argument.range);
        // The list is left out when no band fits the range, so its heading never stands alone. The
        // line break before the names is kept by wrapped(), which starts them on a line of their
        // own.
        if (!names.empty()) text += ", or a band:\n" + joined(names, " ");
    }
    // The line mode converts a unit suffix for plain numbers whose unit is a length, and the text
    // reaches this point for plain numbers only, so the hint follows the same rule.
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
        // The last line has no line break after it and is handled apart: npos + 1 is 0, which
        // would take the whole text again and never end. The view in `line` stays good because
        // only the view in `text` moves.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        while (indent.size() + line.size() > width) {
            // The search starts one place past the room left, since a blank there still leaves a
            // full line: with width 79 and an indent of 6, a blank at index 73 gives 73 characters
            // of text. The indent must be shorter than the width, as the subtraction is unsigned.
            std::size_t cut = line.rfind(' ', width - indent.size());
            // With no blank to break at, the rest is written whole below. A cut at 0 would put out
            // a line of nothing but the indent.
            if (cut == std::string_view::npos || cut == 0) break;
            out += std::string(indent) + std::string(line.substr(0, cut)) + '\n';
            // The blank at the break is dropped along with the part already written.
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
        // The summary is written once, after all the forms of its command.
        out << "      " << command->summary << '\n';
    }
}

void print_command_usage(const Entry& command, std::ostream& out) {
    std::string_view lead = "Usage: ";
    for (const ArgumentForm& form : command.forms) {
        out << lead << "antenna-calc " << command.command << ' ' << form_usage(form) << '\n';
        // Both leads are seven characters long, so the forms stand in one column.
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

// The words, each in single quotes for the script: a word may begin with
// "#" (a gauge), which the shell would otherwise read as a comment. No word
// of the tables holds a quote.
template <typename Word>
std::string quoted_words(const std::vector<Word>& words) {
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "'" : " '") + std::string(word) + "'";
    return text;
}

// The words an argument completes to: its own words, or the bands within
// its range for a design frequency; none for a plain number.
std::vector<std::string_view> argument_words(const Argument& argument) {
    std::vector<std::string_view> words(argument.words.begin(), argument.words.end());
    if (argument.takes_band) {
        const std::vector<std::string_view> names = bands_in(argument.range);
        words.insert(words.end(), names.begin(), names.end());
    }
    return words;
}

// What the script's fit test is told of an argument: its kind, its range
// and its words ("number_or_word 1 10 'RG8/U RG58/U'").
std::string fit_description(const Argument& argument) {
    std::string kind = "number";
    if (argument.kind == ArgumentKind::word) kind = "word";
    if (argument.kind == ArgumentKind::number_or_word) kind = "number_or_word";
    if (argument.kind == ArgumentKind::number && is_length(argument.unit)) kind = "length";
    return kind + " " + decimal_text(argument.range.low) + " " + decimal_text(argument.range.high) + " '" +
           joined(argument_words(argument), " ") + "'";
}

// A command's arguments in the script: each form whose arguments so far
// fit it offers the words of its argument at the position, so that the
// coax transformer's second argument is a frequency after a cable of the
// table and a velocity factor after 11.
std::string command_positions(const Entry& command) {
    std::ostringstream text;
    for (const ArgumentForm& form : command.forms) {
        std::ostringstream positions;
        for (std::size_t position = 0; position < form.arguments.size(); ++position) {
            const std::vector<std::string_view> words = argument_words(*form.arguments[position]);
            if (!words.empty()) {
                positions << "                    " << position << ") choices+=(" << quoted_words(words)
                          << ") ;;\n";
            }
        }
        if (positions.str().empty()) continue;
        text << "            if ((position < " << form.arguments.size() << "))";
        for (std::size_t position = 0; position + 1 < form.arguments.size(); ++position) {
            text << " &&\n                _antenna_calc_fits " << position << ' '
                 << fit_description(*form.arguments[position]);
        }
        text << "; then\n                case $position in\n"
             << positions.str() << "                esac\n            fi\n";
    }
    return text.str();
}

// The helpers the completion function calls: the matching of the typed
// text against words, as written or in any case as the program reads
// them, and whether an argument given fits a form's argument.
constexpr std::string_view kHelpers = R"(# Sets COMPREPLY to the words that begin with the typed text: in its case
# when MATCHING is exact, in any case when it is any (the arguments' words,
# the bands and the modelling options' words are read so), each offered in
# the case typed so that the shell can insert it after what was typed. zsh
# keeps only the matches that begin with the word as typed, so there the
# option before a value's "=" leads as well.
_antenna_calc_offer() {
    local matching=$1 typed=$2 lead=$3 word i=0
    shift 3
    local -a lowered=()
    if [[ $matching == any ]]; then
        while IFS= read -r word; do
            lowered+=("$word")
        done < <(printf '%s\n' "$typed" "$@" | tr '[:upper:]' '[:lower:]')
    else
        lowered=("$typed" "$@")
    fi
    COMPREPLY=()
    for word in "$@"; do
        i=$((i + 1))
        [[ ${lowered[i]} == "${lowered[0]}"* ]] && COMPREPLY+=("$lead$typed${word:${#typed}}")
    done
}

# Whether the command's argument at INDEX, as given, can be an argument of
# KIND (word, number, length or number_or_word) from LOW to HIGH or one of
# WORDS; an argument not given yet fits any. A length may carry its unit.
_antenna_calc_fits() {
    local index=$1 kind=$2 low=$3 high=$4 words=$5 text lower
    local number='^[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)$'
    local length='^[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)[A-Za-z]+$'
    ((index < position)) || return 0
    text=${given[index]}
    lower=$(printf '%s' "$text" | tr '[:upper:]' '[:lower:]')
    words=$(printf '%s' "$words" | tr '[:upper:]' '[:lower:]')
    if [[ -n $lower ]]; then
        case " $words " in
            *" $lower "*) return 0 ;;
        esac
    fi
    [[ $kind == word ]] && return 1
    if [[ $text =~ $number ]]; then
        awk -v x="$text" -v low="$low" -v high="$high" 'BEGIN { exit !(x + 0 >= low + 0 && x + 0 <= high + 0) }'
        return
    fi
    [[ $kind == length && $text =~ $length ]]
}
)";

std::string bash_function() {
    std::ostringstream script;
    std::vector<std::string_view> commands;
    for (const Entry* command : all_entries()) commands.push_back(command->command);
    commands.push_back("help");

    // Every option for a word that begins with "-"; the words of an option
    // with words after it, after "=" or as the next word; nothing for the
    // value of another that takes one; the options whose value may be the next word skipped when
    // counting the command's arguments.
    std::vector<std::string> option_names;
    std::vector<std::string> number_options;
    std::vector<std::string> next_word_options;
    std::ostringstream option_cases;
    for (const CommandOption& option : command_options()) {
        const std::string name = "--" + std::string(option.name);
        option_names.push_back(name);
        if (option.name == "wire") {
            // A wire by its gauge, "#14"; a diameter is a number, offered
            // nothing. As a word of its own a bare "#" begins a comment, so
            // there a gauge goes on only after "\#" and bash is given it
            // quoted ("\#14"; zsh quotes what it inserts itself).
            std::vector<std::string> gauges;
            for (const WireGauge& row : WireGaugeTable) gauges.push_back("#" + decimal_text(row.gauge));
            option_cases << "        " << name
                         << ")\n"
                            "            if $split; then\n"
                            "                _antenna_calc_offer any \"$cur\" \"$lead\" "
                         << quoted_words(gauges)
                         << "\n"
                            "            elif [[ $cur != '#'* ]]; then\n"
                            "                _antenna_calc_offer any \"${cur#\\\\}\" \"\" "
                         << quoted_words(gauges)
                         << "\n"
                            "                [[ -z ${ZSH_VERSION-} ]] && COMPREPLY=(\"${COMPREPLY[@]/#/\\\\}\")\n"
                            "            fi\n"
                            "            return\n"
                            "            ;;\n";
        } else if (!option.words.empty()) {
            std::vector<std::string_view> words;
            for (const OptionWord& word : option.words) words.push_back(word.word);
            // The modelling options' words are read in any case, the
            // others' only as written.
            const std::string_view matching = option.modelling == ModellingRole::setting ? "any" : "exact";
            option_cases << "        " << name << ")\n            _antenna_calc_offer " << matching
                         << " \"$cur\" \"$lead\" "
                         << quoted_words(words) << "\n            return\n            ;;\n";
        } else if (option.value == OptionValue::required) {
            number_options.push_back(name);
        }
        if (option.value == OptionValue::required) next_word_options.push_back(name);
    }

    script << kHelpers
           << "_antenna_calc() {\n"
              "    local cur prev words cword split lead=\n"
              "    _init_completion -s || return\n"
              "    $split && [[ -n ${ZSH_VERSION-} ]] && lead=\"$prev=\"\n"
              "    case $prev in\n"
           << option_cases.str() << "        " << joined(number_options, " | ")
           << ")\n"
              "            return\n"
              "            ;;\n"
              "    esac\n"
              "    # An optional value (--nec=FILE) only after \"=\": the next word is\n"
              "    # another.\n"
              "    $split && return\n"
              "    if [[ $cur == -* && $cur != -[0-9.]* ]]; then\n"
              "        _antenna_calc_offer exact \"$cur\" \"\" "
           << quoted_words(option_names)
           << "\n"
              "        return\n"
              "    fi\n"
              "    # The command is the first word that is not an option, and the\n"
              "    # words after it its arguments, a negative number among them;\n"
              "    # \"--\" ends the options.\n"
              "    local command= position=0 i options=true matching=any\n"
              "    local -a given=() choices=()\n"
              "    for ((i = 1; i < cword; i++)); do\n"
              "        if $options && [[ ${words[i]} == -- ]]; then\n"
              "            options=false\n"
              "        elif $options && [[ ${words[i]} == -?* && ${words[i]} != -[0-9.]* ]]; then\n"
              "            case ${words[i]} in\n"
              "                "
           << joined(next_word_options, " | ")
           << ") ((i++)) ;;\n"
              "            esac\n"
              "        elif [[ -z $command ]]; then\n"
              "            command=${words[i]}\n"
              "        else\n"
              "            given[position]=${words[i]}\n"
              "            ((position++))\n"
              "        fi\n"
              "    done\n"
              "    case $command in\n"
              "        '')\n"
              "            matching=exact\n"
              "            choices=("
           << quoted_words(commands)
           << ")\n"
              "            ;;\n"
              "        help)\n"
              "            matching=exact\n"
              "            ((position == 0)) && choices=("
           << quoted_words(std::vector<std::string_view>(commands.begin(), commands.end() - 1))
           << ")\n"
              "            ;;\n";
    for (const Entry* command : all_entries()) {
        const std::string positions = command_positions(*command);
        if (positions.empty()) continue;
        script << "        " << command->command << ")\n" << positions << "            ;;\n";
    }
    script << "    esac\n"
              "    _antenna_calc_offer \"$matching\" \"$cur\" \"\" \"${choices[@]}\"\n"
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
