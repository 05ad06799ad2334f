// Reading the command line: what each command line makes the program do,
// and what it prints.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shell/options.h"

namespace {

const std::string kUsage = "Usage: antenna-calc [--help] [--version]\n";

struct Case {
    std::vector<std::string_view> arguments;
    bool start;
    int status;
    std::string output_starts_with;  // standard output begins with this
    std::string error;              // the whole of standard error
};

class CommandLineTest : public ::testing::Test {
protected:
    CommandLine read(const std::vector<std::string_view>& arguments) {
        return read_command_line(
            arguments,
            [this](const char* name) -> const char* {
                const auto found = environment.find(name);
                return found == environment.end() ? nullptr : found->second.c_str();
            },
            "9.8.7");
    }
    std::map<std::string, std::string> environment;
};

TEST_F(CommandLineTest, WhatEachCommandLineDoes) {
    const Case cases[] = {
        {{}, true, 0, "", ""},
        {{"--help"}, false, 0, kUsage, ""},
        {{"-h"}, false, 0, kUsage, ""},
        {{"--version"}, false, 0, "antenna-calc 9.8.7\n", ""},
        {{"-V"}, false, 0, "antenna-calc 9.8.7\n", ""},
        // The first of --help and --version is the one answered.
        {{"--version", "--help"}, false, 0, "antenna-calc 9.8.7\n", ""},
        {{"-x"}, false, 2, "", kUsage},
        {{"--helpful"}, false, 2, "", kUsage},
        // "--" ends the options; a word after it is not an option even
        // when it looks like one.
        {{"--"}, true, 0, "", ""},
        {{"--", "--help"}, false, 2, "", kUsage},
        {{"-"}, false, 2, "", kUsage},
        {{"dipole"}, false, 2, "", kUsage},
        {{"dipole", "14.2"}, false, 2, "", kUsage},
        // An error before --help is reported; after it, --help has answered.
        {{"-x", "--help"}, false, 2, "", kUsage},
        {{"--help", "-x"}, false, 0, kUsage, ""},
        {{""}, false, 2, "", kUsage},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (std::string_view argument : c.arguments) shown += "[" + std::string(argument) + "] ";
        SCOPED_TRACE(shown);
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

// The help says what the program is, lists every option it takes and where
// the manual is, within 80 columns.
TEST_F(CommandLineTest, HelpNamesEveryOptionAndTheManual) {
    const std::string help = read({"--help"}).standard_output;
    for (const char* part : {"antenna", "calculator", "--help", "-h,", "--version", "-V,", "man antenna-calc"}) {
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
