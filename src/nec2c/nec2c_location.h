// Where the nec2c program is: the path in ANTENNA_CALC_NEC2C when that is
// set, else the first executable nec2c on PATH; and the line the program
// prints when there is none. The search is a pure function of the
// environment, the working directory and an "is executable" test, so every
// case can be checked without touching the file system.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Whether the file at `path` is a program the process may run.
using ExecutableTest = std::function<bool(const std::string& path)>;

// An environment variable's value, or null when it is not set.
using EnvironmentValue = std::function<const char*(const char* name)>;

// The variable that names the nec2c to run, overriding the search of PATH.
inline constexpr const char* kNec2cVariable = "ANTENNA_CALC_NEC2C";

// The first "DIRECTORY/program" on the colon-separated `path_variable` that
// `is_executable` accepts. An empty entry is the working directory (".").
std::optional<std::string> search_path(std::string_view path_variable, std::string_view program,
                                       const ExecutableTest& is_executable);

// Where nec2c is, or why there is none.
struct Nec2cLocation {
    bool found = false;
    // When found: the program's absolute path (the runs start it in a
    // directory of their own, so a relative one would name another file).
    std::string program;
    // When not found because ANTENNA_CALC_NEC2C names something that is not
    // a program: what it was set to; empty when PATH had no nec2c.
    std::string unusable_override;
};

// Looks for nec2c: ANTENNA_CALC_NEC2C when set and not empty (a path, made
// absolute against `working_directory`), else PATH (when unset, the
// system's default "/usr/bin:/bin"). `working_directory` may be empty when
// it is unknown; a relative find then counts as none.
Nec2cLocation locate_nec2c(const EnvironmentValue& environment, const ExecutableTest& is_executable,
                           std::string_view working_directory);

// The same, with this process's environment, working directory and files.
Nec2cLocation locate_nec2c();

// A regular file this process may execute.
bool is_executable_file(const std::string& path);

// The one line (without the newline) that says modelling needs nec2c, to be
// printed after the rule-of-thumb figures when `location` found none.
std::string nec2c_missing_message(const Nec2cLocation& location);
