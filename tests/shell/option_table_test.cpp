// The table of options against what is made from it: the parser takes
// every option as the table describes it, --help shows each with its
// words and ranges, and a command's own help lists the ones it takes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/arguments.h"
#include "shell/option_table.h"
#include "shell/options.h"

namespace {

CommandLine read(const std::vector<std::string>& words) {
    const std::vector<std::string_view> arguments(words.begin(), words.end());
    return read_command_line(arguments, [](const char*) -> const char* { return nullptr; }, "1.0");
}

// The text with every run of blanks and line breaks as one blank, as a
// reader takes a help broken over lines.
std::string one_line(std::string_view text) {
    std::string line;
    for (const char c : text) {
        if (c == ' ' || c == '\n') {
            if (!line.empty() && line.back() != ' ') line += ' ';
        } else {
            line += c;
        }
    }
    return line;
}

std::string range_words(const OptionRange& range) {
    return decimal_text(range.low) + " to " + decimal_text(range.high) + " " + std::string(range.unit);
}

TEST(OptionTableTest, TheHelpShowsEachOptionWithItsWordsAndRanges) {
    const std::string help = read({"--help"}).standard_output;
    for (const CommandOption& option : command_options()) {
        SCOPED_TRACE(option.name);
        const std::string usage = option_usage(option);
        const std::string lead = option.letter != 0 ? std::string("  -") + option.letter + ", " + usage : "      " + usage;
        const std::size_t at = help.find("\n" + lead + " ");
        ASSERT_NE(at, std::string::npos) << lead;
        const std::string text = one_line(option.help);
        EXPECT_NE(one_line(help.substr(at)).find(text), std::string::npos) << text;
        for (const OptionWord& word : option.words) EXPECT_NE(text.find(word.word), std::string::npos) << word.word;
        for (const OptionRange& range : option.ranges) {
            EXPECT_NE(text.find(range_words(range)), std::string::npos) << range_words(range);
        }
    }
}

// Each option read as the table says: its words taken, a word it does not
// take refused naming it, a required value taken from the next word too,
// an optional one only after "=".
TEST(OptionTableTest, TheParserTakesEachOptionAsTheTableSays) {
    for (const CommandOption& option : command_options()) {
        SCOPED_TRACE(option.name);
        const std::string name = "--" + std::string(option.name);
        const bool prints = option.name == "help" || option.name == "version" || option.name == "completion";
        for (const OptionWord& word : option.words) {
            const CommandLine line = read({"dipole", "14.2", name + "=" + std::string(word.word)});
            EXPECT_EQ(line.exit_status, 0) << line.standard_error;
            EXPECT_EQ(line.command != nullptr, !prints);
        }
        if (!option.words.empty() && option.setting == nullptr) {
            const CommandLine line = read({"dipole", "14.2", name + "=nothing"});
            EXPECT_EQ(line.exit_status, 2);
            EXPECT_EQ(line.standard_error.rfind("antenna-calc: " + name + " takes ", 0), 0U) << line.standard_error;
        }
        switch (option.value) {
            case OptionValue::none:
                EXPECT_EQ(read({"dipole", "14.2", name + "=x"}).exit_status, 2);
                break;
            case OptionValue::required: {
                const std::string value = option.words.empty() ? "1" : std::string(option.words.front().word);
                const CommandLine line = read({"dipole", "14.2", name, value});
                EXPECT_EQ(line.exit_status, 0) << line.standard_error;
                EXPECT_EQ(line.command_arguments, prints ? std::vector<std::string>{} : std::vector<std::string>{"14.2"});
                EXPECT_EQ(read({"dipole", "14.2", name}).standard_error,
                          "antenna-calc: \"" + name + "\" needs a value; antenna-calc --help lists the options\n");
                break;
            }
            case OptionValue::optional: {
                const CommandLine line = read({name, "dipole", "14.2"});
                EXPECT_EQ(line.exit_status, 0) << line.standard_error;
                ASSERT_NE(line.command, nullptr);
                EXPECT_EQ(line.command->command, "dipole");
                break;
            }
        }
        if (option.setting != nullptr) {
            // A setting without a value (--pattern) is kept as given, empty.
            const bool flag = option.value == OptionValue::none;
            const CommandLine line = read({"dipole", "14.2", flag ? name : name + "=given"});
            EXPECT_EQ(line.modelling.*option.setting, flag ? "" : "given");
            EXPECT_TRUE(line.modelling.any());
        }
    }
}

// A command's help lists the options it takes: every command the
// answer's, an antenna the modelling ones too, a tool none of them.
TEST(OptionTableTest, ACommandsHelpListsItsOptions) {
    const std::string antenna = one_line(read({"dipole", "--help"}).standard_output);
    const std::string tool = one_line(read({"q-match", "--help"}).standard_output);
    for (const CommandOption& option : command_options()) {
        SCOPED_TRACE(option.name);
        std::string shown = option_usage(option);
        if (option.group == OptionGroup::commands && !option.words.empty() && option.name != "completion") {
            shown = "--" + std::string(option.name) + "=";
            for (std::size_t i = 0; i < option.words.size(); ++i) shown += (i > 0 ? "|" : "") + std::string(option.words[i].word);
            EXPECT_NE(tool.find(shown), std::string::npos);
            EXPECT_NE(antenna.find(shown), std::string::npos);
        }
        if (option.group == OptionGroup::modelling) {
            if (option.value == OptionValue::required) shown.resize(shown.find('=') + 1);
            EXPECT_NE(antenna.find(" " + shown), std::string::npos) << shown;
            EXPECT_EQ(tool.find("--" + std::string(option.name)), std::string::npos);
        }
    }
}

}  // namespace
