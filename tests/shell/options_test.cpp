// Reading the command line and the environment: what each command line
// makes the program do, what it prints, and where the tones go.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "model/arguments.h"
#include "shell/options.h"

namespace {

const std::string kUsage = "Usage: antenna-calc [OPTION...] [COMMAND ARGUMENT...]\n";

using Environment = std::map<std::string, std::string>;

CommandLine read(const std::vector<std::string_view>& arguments, const Environment& environment = {}) {
    return read_command_line(
        arguments,
        [&environment](const char* name) -> const char* {
            const auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second.c_str();
        },
        "9.8.7");
}

std::string shown(const std::vector<std::string_view>& arguments, const Environment& environment = {}) {
    std::string text;
    for (const auto& [name, value] : environment) text += name + "=" + value + " ";
    for (std::string_view argument : arguments) text += "[" + std::string(argument) + "] ";
    return text;
}

TEST(CommandLineTest, WhatEachCommandLineDoes) {
    struct Case {
        std::vector<std::string_view> arguments;
        bool start;
        int status;
        std::string output_starts_with;  // standard output begins with this
        std::string error;               // the whole of standard error
    };
    const std::string no_options = "; antenna-calc --help lists the options\n";
    const std::string no_commands = "; antenna-calc --help lists the commands\n";
    const Case cases[] = {
        {{}, true, 0, "", ""},
        {{"--help"}, false, 0, kUsage, ""},
        {{"-h"}, false, 0, kUsage, ""},
        {{"help"}, false, 0, kUsage, ""},
        {{"--version"}, false, 0, "antenna-calc 9.8.7\n", ""},
        {{"-V"}, false, 0, "antenna-calc 9.8.7\n", ""},
        {{"--sound=off"}, true, 0, "", ""},
        {{"--sound", "bell"}, true, 0, "", ""},
        {{"--units=metric"}, true, 0, "", ""},
        // An option's word in any case.
        {{"--sound=OFF"}, true, 0, "", ""},
        // The first of --help and --version is the one answered.
        {{"--version", "--help"}, false, 0, "antenna-calc 9.8.7\n", ""},
        // A bad value names the option and what it takes.
        {{"--sound=loud"}, false, 2, "", "antenna-calc: --sound takes auto, device, bell or off, not \"loud\"\n"},
        {{"--sound="}, false, 2, "", "antenna-calc: --sound takes auto, device, bell or off, not \"\"\n"},
        {{"--units=si"}, false, 2, "", "antenna-calc: --units takes imperial or metric, not \"si\"\n"},
        {{"--format=xml", "dipole", "14.2"}, false, 2, "", "antenna-calc: --format takes text or json, not \"xml\"\n"},
        {{"--sound"}, false, 2, "", "antenna-calc: \"--sound\" needs a value" + no_options},
        {{"--sounds=off"}, false, 2, "", "antenna-calc: no option \"--sounds=off\"" + no_options},
        {{"-x"}, false, 2, "", "antenna-calc: no option \"-x\"" + no_options},
        {{"--helpful"}, false, 2, "", "antenna-calc: no option \"--helpful\"" + no_options},
        {{"--\x1b[2J"}, false, 2, "", "antenna-calc: no option \"--\\e[2J\"" + no_options},
        // A word that names no command, with the nearest when it is close.
        {{"-"}, false, 2, "", "antenna-calc: no command \"-\"" + no_commands},
        {{""}, false, 2, "", "antenna-calc: no command \"\"" + no_commands},
        {{"dipol", "14.2"}, false, 2, "", "antenna-calc: no command \"dipol\" (did you mean dipole?)" + no_commands},
        {{"dipoles"}, false, 2, "", "antenna-calc: no command \"dipoles\" (did you mean dipole?)" + no_commands},
        {{"yagii"}, false, 2, "", "antenna-calc: no command \"yagii\" (did you mean yagi?)" + no_commands},
        {{"line"}, false, 2, "", "antenna-calc: no command \"line\" (did you mean line-impedance?)" + no_commands},
        {{"frequency", "14.2"}, false, 2, "", "antenna-calc: no command \"frequency\"" + no_commands},
        {{"quad\x1b[2J"}, false, 2, "", "antenna-calc: no command \"quad\\e[2J\"" + no_commands},
        {{"a\nb"}, false, 2, "", "antenna-calc: no command \"a\\nb\"" + no_commands},
        // "--" ends the options; a word after it is not an option even
        // when it looks like one.
        {{"--"}, true, 0, "", ""},
        {{"--", "--help"}, false, 2, "", "antenna-calc: no command \"--help\"" + no_commands},
        // An error before --help is reported; after it, --help has answered.
        {{"-x", "--help"}, false, 2, "", "antenna-calc: no option \"-x\"" + no_options},
        {{"--help", "-x"}, false, 0, kUsage, ""},
        // The modelling options belong to a command, but for --model,
        // which starts the program with its model pages.
        {{"--model"}, true, 0, "", ""},
        {{"--sweep"}, false, 2, "", "antenna-calc: the modelling options need an antenna command\n"},
        // --nec= names no file.
        {{"dipole", "14.2", "--nec="}, false, 2, "",
         "antenna-calc: --nec takes a file name (- for standard output), not \"\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.arguments));
        const CommandLine line = read(c.arguments);
        EXPECT_EQ(line.start, c.start);
        EXPECT_EQ(line.exit_status, c.status);
        EXPECT_EQ(line.standard_output.substr(0, c.output_starts_with.size()), c.output_starts_with);
        if (c.output_starts_with.empty()) {
            EXPECT_EQ(line.standard_output, "");
        }
        EXPECT_EQ(line.standard_error, c.error);
    }
}

// The first word that is not an option names a command; the other words
// are its arguments. Options may stand before or after it; a negative
// number is an argument.
TEST(CommandLineTest, ACommandTakesTheWordsThatAreNotOptions) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string_view command;
        std::vector<std::string> command_arguments;
        OutputUnits units = OutputUnits::imperial;
        OutputFormat format = OutputFormat::text;
    };
    const Case cases[] = {
        {{"dipole", "14.2"}, "dipole", {"14.2"}},
        {{"dipole"}, "dipole", {}},
        {{"--sound=off", "loop", "quad", "7"}, "loop", {"quad", "7"}},
        {{"dipole", "14.2", "--sound=off"}, "dipole", {"14.2"}},
        {{"dipole", "-1"}, "dipole", {"-1"}},
        {{"dipole", "-.5", "--units", "metric"}, "dipole", {"-.5"}, OutputUnits::metric},
        {{"--format=json", "yagi", "14.2", "--units=metric"}, "yagi", {"14.2"}, OutputUnits::metric,
         OutputFormat::json},
        // The options' words in any case.
        {{"dipole", "14.2", "--units=METRIC", "--format=Json"}, "dipole", {"14.2"}, OutputUnits::metric,
         OutputFormat::json},
        {{"--", "dipole", "--help"}, "dipole", {"--help"}},
        {{"dipole", "--", "-x"}, "dipole", {"-x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.arguments));
        const CommandLine line = read(c.arguments);
        EXPECT_FALSE(line.start);
        ASSERT_NE(line.command, nullptr);
        EXPECT_EQ(line.command->command, c.command);
        EXPECT_EQ(line.command_arguments, c.command_arguments);
        EXPECT_EQ(line.units, c.units);
        EXPECT_EQ(line.format, c.format);
        EXPECT_EQ(line.standard_output, "");
        EXPECT_EQ(line.standard_error, "");
    }
}

// A command's own help, by either spelling, and the version, win over the
// command's arguments.
TEST(CommandLineTest, HelpOfACommand) {
    const std::string loop_help = read({"loop", "--help"}).standard_output;
    EXPECT_EQ(loop_help.substr(0, 50), std::string("Usage: antenna-calc loop quad|delta FREQUENCY_MHZ\n"));
    for (const char* part : {"shape: quad, delta", "frequency in MHz, 1 to 30", "20m", "--units"}) {
        EXPECT_NE(loop_help.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(read({"help", "loop"}).standard_output, loop_help);
    EXPECT_EQ(read({"loop", "quad", "14.2", "-h"}).standard_output, loop_help);
    EXPECT_EQ(read({"help", "loup"}).exit_status, 2);
    const std::string loss_help = read({"help", "line-loss"}).standard_output;
    for (const char* part : {"length in feet, 10 to 1000", "loss at the lower frequency in dB per 100 ft, 0.01 to 20",
                             "(counted in whole MHz)"}) {
        EXPECT_NE(loss_help.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(read({"q-match", "--help"}).standard_output.find("--nec"), std::string::npos)
        << "a tool takes no modelling options";
    EXPECT_EQ(read({"dipole", "--version"}).standard_output, "antenna-calc 9.8.7\n");
}

// What the modelling options ask for: the deck's file ("" for standard
// output), the model, and each setting's text as given.
TEST(CommandLineTest, TheModellingOptions) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::optional<std::string> deck_file;
        bool model;
        std::optional<std::string> sweep;
    };
    const Case cases[] = {
        {{"dipole", "14.2", "--nec"}, "", false, std::nullopt},
        {{"dipole", "14.2", "--nec=-"}, "", false, std::nullopt},
        {{"dipole", "14.2", "--nec=dipole.nec"}, "dipole.nec", false, std::nullopt},
        {{"dipole", "14.2", "--nec=./-"}, "./-", false, std::nullopt},
        // An optional value only after "=": the next word is an argument.
        {{"--nec", "dipole", "14.2"}, "", false, std::nullopt},
        {{"dipole", "14.2", "--model"}, std::nullopt, true, std::nullopt},
        {{"dipole", "14.2", "--sweep"}, std::nullopt, false, ""},
        {{"--sweep=3%", "dipole", "14.2"}, std::nullopt, false, "3%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.arguments));
        const CommandLine line = read(c.arguments);
        ASSERT_EQ(line.exit_status, 0) << line.standard_error;
        EXPECT_EQ(line.command_arguments, std::vector<std::string>{"14.2"});
        EXPECT_EQ(line.modelling.deck_file, c.deck_file);
        EXPECT_EQ(line.modelling.model, c.model);
        EXPECT_EQ(line.modelling.sweep, c.sweep);
        EXPECT_TRUE(line.modelling.acts());
    }
    const CommandLine settings =
        read({"dipole", "14.2", "--wire=2mm", "--conductor", "perfect", "--height=10m", "--ground", "good", "--z0=75"});
    EXPECT_EQ(settings.command_arguments, std::vector<std::string>{"14.2"});
    EXPECT_EQ(settings.modelling.wire, "2mm");
    EXPECT_EQ(settings.modelling.conductor, "perfect");
    EXPECT_EQ(settings.modelling.height, "10m");
    EXPECT_EQ(settings.modelling.ground, "good");
    EXPECT_EQ(settings.modelling.z0, "75");
    EXPECT_TRUE(settings.modelling.any());
    EXPECT_FALSE(settings.modelling.acts()) << "settings alone ask for no model";
}

TEST(CommandLineTest, WhereTheTonesGo) {
    struct Case {
        std::vector<std::string_view> arguments;
        Environment environment;
        ToneOutput tones;
    };
    const Environment ssh_connection = {{"SSH_CONNECTION", "10.0.0.2 50022 10.0.0.1 22"}};
    const Environment ssh_tty = {{"SSH_TTY", "/dev/pts/3"}};
    const Case cases[] = {
        // auto: the device where the user sits, the bell across ssh.
        {{}, {}, ToneOutput::device},
        {{"--sound=auto"}, {}, ToneOutput::device},
        {{}, ssh_connection, ToneOutput::bell},
        {{}, ssh_tty, ToneOutput::bell},
        {{"--sound=auto"}, ssh_tty, ToneOutput::bell},
        {{}, {{"SSH_CONNECTION", ""}}, ToneOutput::device},
        // An explicit choice holds in a remote session too.
        {{"--sound=device"}, ssh_connection, ToneOutput::device},
        {{"--sound=bell"}, {}, ToneOutput::bell},
        {{"--sound", "off"}, {}, ToneOutput::silent},
        // The environment chooses when the command line does not.
        {{}, {{"ANTENNA_CALC_SOUND", "off"}}, ToneOutput::silent},
        {{}, {{"ANTENNA_CALC_SOUND", "bell"}}, ToneOutput::bell},
        {{}, {{"ANTENNA_CALC_SOUND", "device"}, {"SSH_TTY", "/dev/pts/3"}}, ToneOutput::device},
        {{}, {{"ANTENNA_CALC_SOUND", "auto"}, {"SSH_TTY", "/dev/pts/3"}}, ToneOutput::bell},
        {{}, {{"ANTENNA_CALC_SOUND", ""}}, ToneOutput::device},
        // The option wins, even over a value that would be refused.
        {{"--sound=bell"}, {{"ANTENNA_CALC_SOUND", "off"}}, ToneOutput::bell},
        {{"--sound=device"}, {{"ANTENNA_CALC_SOUND", "loud"}}, ToneOutput::device},
        // The last --sound holds.
        {{"--sound=off", "--sound=bell"}, {}, ToneOutput::bell},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.arguments, c.environment));
        const CommandLine line = read(c.arguments, c.environment);
        ASSERT_TRUE(line.start);
        EXPECT_EQ(line.tones, c.tones);
    }
}

// A refused variable is a usage error that names it, for the screens and
// for a command alike; the option wins over it.
TEST(CommandLineTest, ARefusedVariableIsAUsageErrorThatNamesIt) {
    struct Case {
        std::vector<std::string_view> arguments;
        Environment environment;
        std::string error;
    };
    std::vector<Case> cases = {
        {{}, {{"ANTENNA_CALC_SOUND", "loud"}},
         "antenna-calc: ANTENNA_CALC_SOUND takes auto, device, bell or off, not \"loud\"\n"},
        {{"dipole", "14.2"}, {{"ANTENNA_CALC_SOUND", "loud"}},
         "antenna-calc: ANTENNA_CALC_SOUND takes auto, device, bell or off, not \"loud\"\n"},
        {{"dipole", "14.2"}, {{"ANTENNA_CALC_UNITS", "feet"}},
         "antenna-calc: ANTENNA_CALC_UNITS takes imperial or metric, not \"feet\"\n"},
        {{}, {{"ANTENNA_CALC_UNITS", "\x1b]0;x\x07"}},
         "antenna-calc: ANTENNA_CALC_UNITS takes imperial or metric, not \"\\e]0;x\\x07\"\n"},
    };
    const std::string jobs = "antenna-calc: ANTENNA_CALC_NEC2C_JOBS takes a whole number from 1 to 256, not ";
    for (const char* value : {"text", "-1", "0", "3x", " 3", "+3", "257", "99999999999999999999999", "\x1b[2J"}) {
        cases.push_back({{"dipole", "14.2", "--model"}, {{"ANTENNA_CALC_NEC2C_JOBS", value}}, jobs + quoted(value) + "\n"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.arguments, c.environment));
        const CommandLine line = read(c.arguments, c.environment);
        EXPECT_FALSE(line.start);
        EXPECT_EQ(line.command, nullptr);
        EXPECT_EQ(line.exit_status, 2);
        EXPECT_EQ(line.standard_output, "");
        EXPECT_EQ(line.standard_error, c.error);
    }
    // --help and --version answer whatever the variable holds.
    EXPECT_EQ(read({"--version"}, {{"ANTENNA_CALC_SOUND", "loud"}}).exit_status, 0);
    EXPECT_EQ(read({"--units=metric", "dipole", "14.2"}, {{"ANTENNA_CALC_UNITS", "feet"}}).exit_status, 0);
    EXPECT_EQ(read({"dipole", "14.2"}, {{"ANTENNA_CALC_UNITS", "metric"}}).units, OutputUnits::metric);
    // The number of nec2c runs at a time, 1 to 256; unset or empty, none.
    for (const auto& [value, jobs] : std::vector<std::pair<std::string, std::optional<unsigned>>>{
             {"1", 1}, {"8", 8}, {"256", 256}, {"", std::nullopt}}) {
        const CommandLine line = read({"dipole", "14.2", "--model"}, {{"ANTENNA_CALC_NEC2C_JOBS", value}});
        EXPECT_EQ(line.exit_status, 0) << value;
        EXPECT_EQ(line.nec2c_jobs, jobs) << value;
    }
    EXPECT_EQ(read({"dipole", "14.2"}).nec2c_jobs, std::nullopt);
}

// The help says what the program is, lists every option it takes, the
// sound choices, the variable and where the manual is, within 80 columns.
TEST(CommandLineTest, HelpNamesEveryOptionAndTheManual) {
    const std::string help = read({"--help"}).standard_output;
    for (const char* part : {"antenna", "calculator", "--help", "-h,", "--version", "-V,", "--sound=WHEN", "auto",
                             "device", "bell", "off", "ssh", "ANTENNA_CALC_SOUND", "man antenna-calc",
                             "--units=UNITS", "--format=FORM", "--completion=SHELL", "160m", "70cm",
                             "--nec[=FILE]", "--model", "--sweep[=PERCENT]", "--wire=", "--conductor=", "--height=",
                             "--ground=", "--z0=",
                             "  dipole FREQUENCY_MHZ\n", "  loop quad|delta FREQUENCY_MHZ\n"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
    std::size_t line_start = 0;
    while (line_start < help.size()) {
        const std::size_t line_end = help.find('\n', line_start);
        ASSERT_NE(line_end, std::string::npos) << "the help ends with a line break";
        EXPECT_LE(line_end - line_start, 79U) << help.substr(line_start, line_end - line_start);
        line_start = line_end + 1;
    }
}

}  // namespace
