// Finding nec2c: the search of PATH, ANTENNA_CALC_NEC2C over it, the paths
// made absolute, and the line said when there is none.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "nec2c/nec2c_location.h"

namespace {

using Environment = std::map<std::string, std::string>;

// A file system where exactly these paths are programs.
ExecutableTest programs(std::set<std::string> paths) {
    return [paths = std::move(paths)](const std::string& path) { return paths.contains(path); };
}

Nec2cLocation locate(const Environment& environment, const std::set<std::string>& executables,
                     std::string_view working_directory = "/home/op") {
    return locate_nec2c(
        [&environment](const char* name) -> const char* {
            const auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second.c_str();
        },
        programs(executables), working_directory);
}

TEST(SearchPathTest, TheFirstExecutableOnThePathInOrder) {
    struct Case {
        std::string path;
        std::set<std::string> executables;
        std::optional<std::string> found;
    };
    const Case cases[] = {
        {"/usr/local/bin:/usr/bin", {"/usr/bin/nec2c", "/usr/local/bin/nec2c"}, "/usr/local/bin/nec2c"},
        {"/usr/local/bin:/usr/bin", {"/usr/bin/nec2c"}, "/usr/bin/nec2c"},
        {"/usr/local/bin:/usr/bin", {"/opt/nec2c"}, std::nullopt},
        {"/usr/bin/", {"/usr/bin/nec2c"}, "/usr/bin/nec2c"},
        // Empty entries, at either end or between, are the working directory.
        {":/usr/bin", {"./nec2c", "/usr/bin/nec2c"}, "./nec2c"},
        {"/usr/bin:", {"./nec2c"}, "./nec2c"},
        {"/bin::/usr/bin", {"./nec2c", "/usr/bin/nec2c"}, "./nec2c"},
        {"", {"./nec2c"}, "./nec2c"},
        {"", {"/usr/bin/nec2c"}, std::nullopt},
        {"bin", {"bin/nec2c"}, "bin/nec2c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(search_path(c.path, "nec2c", programs(c.executables)), c.found) << "PATH=" << c.path;
    }
}

TEST(LocateNec2cTest, TheOverrideThenPathWithAbsolutePaths) {
    struct Case {
        Environment environment;
        std::set<std::string> executables;
        bool found;
        std::string program;            // when found
        std::string unusable_override;  // when not
    };
    const std::set<std::string> system = {"/usr/bin/nec2c"};
    const Case cases[] = {
        {{{"PATH", "/usr/local/bin:/usr/bin"}}, system, true, "/usr/bin/nec2c", ""},
        // PATH unset: the C library's default.
        {{}, system, true, "/usr/bin/nec2c", ""},
        {{{"PATH", "/usr/local/bin"}}, system, false, "", ""},
        // The override wins over PATH, and is a path, not a name to search.
        {{{"PATH", "/usr/bin"}, {"ANTENNA_CALC_NEC2C", "/opt/nec/nec2c"}}, {"/usr/bin/nec2c", "/opt/nec/nec2c"},
         true, "/opt/nec/nec2c", ""},
        {{{"PATH", "/usr/bin"}, {"ANTENNA_CALC_NEC2C", "/opt/nec/nec2c"}}, system, false, "", "/opt/nec/nec2c"},
        {{{"PATH", "/usr/bin"}, {"ANTENNA_CALC_NEC2C", "mynec"}}, {"/home/op/mynec", "/usr/bin/mynec"}, true,
         "/home/op/mynec", ""},
        {{{"ANTENNA_CALC_NEC2C", "./tools/nec2c"}}, {"/home/op/tools/nec2c"}, true, "/home/op/tools/nec2c", ""},
        // Set but empty is not set.
        {{{"PATH", "/usr/bin"}, {"ANTENNA_CALC_NEC2C", ""}}, system, true, "/usr/bin/nec2c", ""},
        // A relative PATH entry is made absolute too: the runs start nec2c in
        // a directory of their own.
        {{{"PATH", ":/usr/bin"}}, {"./nec2c", "/home/op/nec2c"}, true, "/home/op/nec2c", ""},
        {{{"PATH", "bin"}}, {"bin/nec2c", "/home/op/bin/nec2c"}, true, "/home/op/bin/nec2c", ""},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
        const Nec2cLocation location = locate(c.environment, c.executables);
        EXPECT_EQ(location.found, c.found) << shown;
        EXPECT_EQ(location.program, c.program) << shown;
        EXPECT_EQ(location.unusable_override, c.unusable_override) << shown;
    }
}

TEST(LocateNec2cTest, ARelativeFindWithoutAKnownWorkingDirectoryCountsAsNone) {
    EXPECT_FALSE(locate({{"PATH", ":/usr/bin"}}, {"./nec2c"}, "").found);
    EXPECT_EQ(locate({{"ANTENNA_CALC_NEC2C", "nec2c"}}, {"nec2c"}, "").unusable_override, "nec2c");
    EXPECT_EQ(locate({{"ANTENNA_CALC_NEC2C", "/opt/nec2c"}}, {"/opt/nec2c"}, "").program, "/opt/nec2c");
}

TEST(LocateNec2cTest, OnlyRegularFilesThatMayBeRunCount) {
    EXPECT_TRUE(is_executable_file("/bin/sh"));
    EXPECT_FALSE(is_executable_file("/etc/passwd"));  // not executable
    EXPECT_FALSE(is_executable_file("/usr/bin"));       // a directory
    EXPECT_FALSE(is_executable_file("/nonexistent/nec2c"));
}

TEST(Nec2cMissingMessageTest, SaysWhatToInstallAndWhatWorksWithout) {
    const std::string tail =
        "modelling needs nec2c (apt install nec2c); --nec writes the deck for any NEC-2 program";
    EXPECT_EQ(nec2c_missing_message(Nec2cLocation{}), tail);
    Nec2cLocation wrong_override;
    wrong_override.unusable_override = "/opt/nec2c";
    EXPECT_EQ(nec2c_missing_message(wrong_override),
              "ANTENNA_CALC_NEC2C names \"/opt/nec2c\", which is not a program; " + tail);
}

}  // namespace
