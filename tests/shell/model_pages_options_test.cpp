// --model and ANTENNA_CALC_MODEL without a command: the full-screen program
// starts with its model pages and the settings given; the option wins over
// the variable, the variable takes 0 or 1 only, and reaches no command of
// the line mode; the other modelling options still need a command, or
// --model.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/options.h"

namespace {

using Environment = std::map<std::string, std::string>;

CommandLine read(const std::vector<std::string_view>& arguments, const Environment& environment) {
    return read_command_line(
        arguments,
        [&environment](const char* name) -> const char* {
            const auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second.c_str();
        },
        "1.0");
}

const std::string kNeedsCommand = "antenna-calc: the modelling options need an antenna command\n";

TEST(ModelPagesOptions, TheOptionAndTheVariableStartTheProgramWithThePages) {
    struct Case {
        std::vector<std::string_view> arguments;
        Environment environment;
        bool start;
        bool pages;
        std::string error;
    };
    const Case cases[] = {
        {{}, {}, true, false, ""},
        {{"--model"}, {}, true, true, ""},
        {{}, {{"ANTENNA_CALC_MODEL", "1"}}, true, true, ""},
        {{}, {{"ANTENNA_CALC_MODEL", "0"}}, true, false, ""},
        // The option wins.
        {{"--model"}, {{"ANTENNA_CALC_MODEL", "0"}}, true, true, ""},
        // The settings go with the pages, from the option or the variable.
        {{"--model", "--ground=average", "--height=10m"}, {}, true, true, ""},
        {{"--wire=12awg"}, {{"ANTENNA_CALC_MODEL", "1"}}, true, true, ""},
        // Without the pages they need a command, as before.
        {{"--wire=12awg"}, {}, false, false, kNeedsCommand},
        {{"--wire=12awg"}, {{"ANTENNA_CALC_MODEL", "0"}}, false, false, kNeedsCommand},
        // --nec and --sweep answer a command only.
        {{"--model", "--nec=x.nec"}, {}, false, false, kNeedsCommand},
        {{"--model", "--sweep"}, {}, false, false, kNeedsCommand},
        // A bad setting is refused at the start, as a command refuses it.
        {{"--model", "--ground=wet"}, {}, false, false, ""},
        // The variable takes 0 or 1, and nothing else.
        {{}, {{"ANTENNA_CALC_MODEL", "yes"}}, false, false, "antenna-calc: ANTENNA_CALC_MODEL takes 0 or 1, not \"yes\"\n"},
        // Set but empty is unset, as for the other variables.
        {{}, {{"ANTENNA_CALC_MODEL", ""}}, true, false, ""},
        {{"--model"}, {{"ANTENNA_CALC_MODEL", "2"}}, false, false,
         "antenna-calc: ANTENNA_CALC_MODEL takes 0 or 1, not \"2\"\n"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
        for (const std::string_view word : c.arguments) shown += std::string(word) + " ";
        SCOPED_TRACE(shown);
        const CommandLine line = read(c.arguments, c.environment);
        EXPECT_EQ(line.start, c.start);
        EXPECT_EQ(line.model_pages.has_value(), c.pages);
        if (c.start) {
            EXPECT_EQ(line.exit_status, 0);
            EXPECT_EQ(line.standard_error, "");
        } else {
            EXPECT_EQ(line.exit_status, 2);
            if (!c.error.empty()) {
                EXPECT_EQ(line.standard_error, c.error);
            }
            EXPECT_NE(line.standard_error, "");
        }
    }
}

TEST(ModelPagesOptions, ThePagesModelWithTheSettingsGiven) {
    const CommandLine plain = read({"--model"}, {});
    const CommandLine set = read({"--model", "--ground=average", "--height=10m", "--z0=75"}, {});
    ASSERT_TRUE(plain.model_pages && set.model_pages);
    EXPECT_GT(plain.model_pages->wire_radius_m, 0);
    EXPECT_NE(set.model_pages->ground, plain.model_pages->ground);
    EXPECT_DOUBLE_EQ(set.model_pages->height_m, 10);
}

TEST(ModelPagesOptions, TheVariableReachesNoCommand) {
    const CommandLine line = read({"dipole", "14.2"}, {{"ANTENNA_CALC_MODEL", "1"}});
    EXPECT_EQ(line.command != nullptr, true);
    EXPECT_FALSE(line.modelling.model);
    EXPECT_FALSE(line.model_pages);
}

}  // namespace
