// The shared directories, fake programs and deck of the nec2c runner tests.
#include "support/runner_fixture.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Where a test's directories are, for the death tests it starts. A death
// test of the "threadsafe" style runs the test again from its start in a
// new process of the test program, which ends (with _exit, or killed by a
// signal) without tearing down: it takes the directories of the test that
// started it, so that the test's own tear-down removes everything and
// nothing is left in /tmp.
constexpr const char* kBaseVariable = "NEC_RUNNER_TEST_BASE";

}  // namespace

void RunnerFixture::SetUp() {
    if (const char* inherited = std::getenv(kBaseVariable)) {
        base_ = inherited;
    } else {
        char pattern[] = "/tmp/nec-runner-test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        base_ = pattern;
        owns_base_ = true;
        setenv(kBaseVariable, base_.c_str(), 1);
    }
    scratch_ = base_ + "/scratch";
    temporary_root_ = base_ + "/tmp";
    if (owns_base_) {
        ASSERT_EQ(mkdir(scratch_.c_str(), 0700), 0);
        ASSERT_EQ(mkdir(temporary_root_.c_str(), 0700), 0);
    }

    if (const char* tmpdir = std::getenv("TMPDIR")) {
        had_tmpdir_ = true;
        saved_tmpdir_ = tmpdir;
    }
    if (const char* value = std::getenv(kNec2cVariable)) {
        had_override_ = true;
        saved_override_ = value;
    }
    setenv("TMPDIR", temporary_root_.c_str(), 1);
    unsetenv(kNec2cVariable);
}

void RunnerFixture::TearDown() {
    EXPECT_EQ(leftovers(), std::vector<std::string>{}) << "left in " << temporary_root_;
    if (had_tmpdir_) setenv("TMPDIR", saved_tmpdir_.c_str(), 1);
    else unsetenv("TMPDIR");
    if (had_override_) setenv(kNec2cVariable, saved_override_.c_str(), 1);
    else unsetenv(kNec2cVariable);
    if (owns_base_) {
        unsetenv(kBaseVariable);
        std::error_code ignored;
        std::filesystem::remove_all(base_, ignored);
    }
}

std::string RunnerFixture::fake_nec2c(const std::string& name, const std::string& body) const {
    const std::string path = base_ + "/" + name;
    std::ofstream(path) << "#!/bin/sh\n" << body << '\n';
    chmod(path.c_str(), 0755);
    return path;
}

RunOptions RunnerFixture::options_for(const std::string& program) const {
    RunOptions options;
    options.program = program;
    options.progress_fd = -1;
    options.parallel = 2;
    options.time_limit = std::chrono::seconds(20);
    options.transport = transport_;
    return options;
}

std::vector<std::string> RunnerFixture::names_in(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

bool gone_now(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    if (!stat) return true;
    std::string line;
    std::getline(stat, line);
    // "PID (COMMAND) STATE ...": the state follows the last parenthesis.
    const std::size_t after_command = line.rfind(") ");
    return after_command != std::string::npos && line.compare(after_command + 2, 1, "Z") == 0;
}

}  // namespace

bool process_gone(pid_t pid) {
    // A killed process goes a moment after the signal is sent, so it is
    // given a while to.
    for (int tries = 0; tries < 200; ++tries) {
        if (gone_now(pid)) return true;
        poll(nullptr, 0, 10);
    }
    return false;
}

std::vector<pid_t> pids_in(const std::string& file) {
    std::vector<pid_t> pids;
    std::ifstream in(file);
    for (long pid = 0; in >> pid;) pids.push_back(static_cast<pid_t>(pid));
    return pids;
}

std::string dipole_deck(const std::string& frequency_mhz, int excited_tag) {
    std::ostringstream deck;
    deck << "CM half-wave dipole\n"
         << "CE\n"
         << "GW 1 21 0 -5.1 0 0 5.1 0 0.001\n"
         << "GE 0\n"
         << "EX 0 " << excited_tag << " 11 0 1 0\n"
         << "FR 0 1 0 0 " << frequency_mhz << " 0\n"
         << "XQ\n"
         << "EN\n";
    return deck.str();
}

PseudoTerminal::PseudoTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(master_, 0);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return;
    }
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    EXPECT_GE(slave_, 0);
}

PseudoTerminal::~PseudoTerminal() {
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
}

std::string PseudoTerminal::received() const {
    std::string text;
    char buffer[4096];
    pollfd ready{master_, POLLIN, 0};
    while (master_ >= 0 && poll(&ready, 1, 50) == 1) {
        const ssize_t got = read(master_, buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

ScreenRow row_after(const std::string& bytes) {
    ScreenRow row;
    for (const char c : bytes) {
        if (c == '\r') {
            row.column = 0;
            continue;
        }
        if (row.column == row.cells.size()) row.cells += c;
        else row.cells[row.column] = c;
        ++row.column;
    }
    return row;
}
