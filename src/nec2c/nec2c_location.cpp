// Finding the nec2c program on ANTENNA_CALC_NEC2C or PATH.
#include "nec2c/nec2c_location.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "model/arguments.h"

namespace {

constexpr std::string_view kProgramName = "nec2c";
// What the C library searches when PATH is not set.
constexpr std::string_view kDefaultPath = "/usr/bin:/bin";

// An absolute path comes back unchanged. A relative one is joined to the directory without its
// leading "./": "./bin/nec2c" in "/home/u" gives "/home/u/bin/nec2c". Any ".." stays in the
// result.
std::optional<std::string> made_absolute(std::string path, std::string_view working_directory) {
    if (path.starts_with('/')) return path;
    if (working_directory.empty()) return std::nullopt;
    std::string_view relative = path;
    while (relative.starts_with("./")) relative.remove_prefix(2);
    std::string absolute(working_directory);
    if (!absolute.ends_with('/')) absolute += '/';
    absolute += relative;
    return absolute;
}

std::string current_directory() {
    std::vector<char> buffer(4096);
    for (;;) {
        if (getcwd(buffer.data(), buffer.size()) != nullptr) return buffer.data();
        // Only ERANGE, a buffer too small, is worth another try. The size doubles from 4096 up to
        // 2 MiB; after that, or on another error, the empty result makes made_absolute() refuse
        // relative paths.
        if (errno != ERANGE || buffer.size() > (1U << 20)) return {};
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

std::optional<std::string> search_path(std::string_view path_variable, std::string_view program,
                                       const ExecutableTest& is_executable) {
    for (;;) {
        const std::size_t end = path_variable.find(':');
        std::string candidate(path_variable.substr(0, end));
        if (candidate.empty()) candidate = ".";
        if (!candidate.ends_with('/')) candidate += '/';
        candidate += program;
        if (is_executable(candidate)) return candidate;
        // Tested after the candidate, so the last entry is tried too: "/a:" gives "/a/nec2c", then
        // "./nec2c" for the empty entry behind the colon.
        if (end == std::string_view::npos) return std::nullopt;
        path_variable.remove_prefix(end + 1);
    }
}

Nec2cLocation locate_nec2c(const EnvironmentValue& environment, const ExecutableTest& is_executable,
                           std::string_view working_directory) {
    Nec2cLocation location;
    const char* override_value = environment(kNec2cVariable);
    // A set override settles the search: when it is unusable, PATH is not tried. A bare "nec2c"
    // here means the one in the working directory.
    if (override_value != nullptr && *override_value != '\0') {
        const auto absolute = made_absolute(override_value, working_directory);
        if (absolute && is_executable(*absolute)) {
            location.found = true;
            location.program = *absolute;
        } else {
            location.unusable_override = override_value;
        }
        return location;
    }
    const char* path_variable = environment("PATH");
    const auto found = search_path(path_variable != nullptr ? path_variable : kDefaultPath, kProgramName,
                                   is_executable);
    if (!found) return location;
    const auto absolute = made_absolute(*found, working_directory);
    // A relative find with no known working directory ends the search, even if a later PATH entry
    // would do.
    if (!absolute) return location;
    location.found = true;
    location.program = *absolute;
    return location;
}

Nec2cLocation locate_nec2c() {
    return locate_nec2c([](const char* name) { return std::getenv(name); }, is_executable_file,
                        current_directory());
}

bool is_executable_file(const std::string& path) {
    struct stat status {};
    // The regular file test is needed because access() with X_OK also accepts directories that may
    // be searched. stat() follows symbolic links, so a link to a program counts.
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string nec2c_missing_message(const Nec2cLocation& location) {
    std::string message;
    // Empty unless the override was refused, so a plain PATH miss gives only the general advice.
    if (!location.unusable_override.empty()) {
        message = std::string(kNec2cVariable) + " names " + quoted(location.unusable_override) +
                  ", which is not a program; ";
    }
    message += "modelling needs nec2c (apt install nec2c); --nec writes the deck for any NEC-2 program";
    return message;
}
