// Reading the command line and the environment: what each command line
// makes the program do, what it prints, and where the tones go.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shell/options.h"

namespace {

const std::string kUsage = "Usage: antenna-calc [--sound=WHEN] [--help] [--version] [COMMAND ARGUMENT...]\n";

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
    const Case cases[] = {
        {{}, true, 0, "", ""},
        {{"--help"}, false, 0, kUsage, ""},
        {{"-h"}, false, 0, kUsage, ""},
        {{"--version"}, false, 0, "antenna-calc 9.8.7\n", ""},
        {{"-V"}, false, 0, "antenna-calc 9.8.7\n", ""},
        {{"--sound=off"}, true, 0, "", ""},
        {{"--sound", "bell"}, true, 0, "", ""},
        // The first of --help and --version is the one answered.
        {{"--version", "--help"}, false, 0, "antenna-calc 9.8.7\n", ""},
        {{"--sound=loud"}, false, 2, "", kUsage},
        {{"--sound="}, false, 2, "", kUsage},
        {{"--sound"}, false, 2, "", kUsage},
        {{"--sounds=off"}, false, 2, "", kUsage},
        {{"--sound=OFF"}, false, 2, "", kUsage},
        {{"-x"}, false, 2, "", kUsage},
        {{"--helpful"}, false, 2, "", kUsage},
        {{"-"}, false, 2, "", kUsage},
        {{""}, false, 2, "", kUsage},
        // A word that names no command.
        {{"dipoles"}, false, 2, "", kUsage},
        {{"--sound=off", "frequency", "14.2"}, false, 2, "", kUsage},
        // "--" ends the options; a word after it is not an option even
        // when it looks like one.
        {{"--"}, true, 0, "", ""},
        {{"--", "--help"}, false, 2, "", kUsage},
        // An error before --help is reported; after it, --help has answered.
        {{"-x", "--help"}, false, 2, "", kUsage},
        {{"--help", "-x"}, false, 0, kUsage, ""},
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

// The first word that is not an option names a command; the words after it
// are the command's own, options or not.
TEST(CommandLineTest, ACommandTakesTheWordsAfterIt) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string_view command;
        std::vector<std::string_view> command_arguments;
    };
    const Case cases[] = {
        {{"dipole", "14.2"}, "dipole", {"14.2"}},
        {{"dipole"}, "dipole", {}},
        {{"--sound=off", "loop", "quad", "7"}, "loop", {"quad", "7"}},
        {{"--", "dipole", "--help"}, "dipole", {"--help"}},
        {{"yagi", "14.2", "--version"}, "yagi", {"14.2", "--version"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.arguments));
        const CommandLine line = read(c.arguments);
        EXPECT_FALSE(line.start);
        ASSERT_NE(line.command, nullptr);
        EXPECT_EQ(line.command->command, c.command);
        EXPECT_EQ(line.command_arguments, c.command_arguments);
        EXPECT_EQ(line.standard_output, "");
        EXPECT_EQ(line.standard_error, "");
    }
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

TEST(CommandLineTest, ARefusedSoundVariableIsAUsageErrorThatNamesIt) {
    const CommandLine line = read({}, {{"ANTENNA_CALC_SOUND", "loud"}});
    EXPECT_FALSE(line.start);
    EXPECT_EQ(line.exit_status, 2);
    EXPECT_EQ(line.standard_output, "");
    EXPECT_EQ(line.standard_error, "antenna-calc: ANTENNA_CALC_SOUND is \"loud\", not auto, device, bell or off\n");
    // --help and --version answer whatever the variable holds.
    EXPECT_EQ(read({"--version"}, {{"ANTENNA_CALC_SOUND", "loud"}}).exit_status, 0);
}

// The help says what the program is, lists every option it takes, the
// sound choices, the variable and where the manual is, within 80 columns.
TEST(CommandLineTest, HelpNamesEveryOptionAndTheManual) {
    const std::string help = read({"--help"}).standard_output;
    for (const char* part : {"antenna", "calculator", "--help", "-h,", "--version", "-V,", "--sound=WHEN", "auto",
                             "device", "bell", "off", "ssh", "ANTENNA_CALC_SOUND", "man antenna-calc",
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
