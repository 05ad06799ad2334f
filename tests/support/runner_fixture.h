// What the nec2c runner tests share: a private directory for the runs'
// temporary directories (TMPDIR points there, and it must be empty after
// every test), fake nec2c programs written as small shell scripts, and a
// look at whether a process is gone, a pseudo-terminal for the progress
// line.
#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>

#include <string>
#include <vector>

#include "nec2c/nec2c_runner.h"

class RunnerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes an executable script that runs `body` under /bin/sh; it is
    // started as nec2c is, "-i DECK -o OUTPUT", so "$2" is the deck and "$4"
    // the output file (a pipe and an in-memory file, or files). Returns its
    // absolute path.
    std::string fake_nec2c(const std::string& name, const std::string& body) const;

    // Options for `program`, without a progress line, in transport_.
    RunOptions options_for(const std::string& program) const;

    // The names in the directory the runs make their directories in.
    std::vector<std::string> leftovers() const { return names_in(temporary_root_); }
    static std::vector<std::string> names_in(const std::string& directory);

    // The directory every test's files go under; scratch_ is free for the
    // tests' own files (fakes' notes); temporary_root_ is TMPDIR.
    std::string base_;
    std::string scratch_;
    std::string temporary_root_;
    RunTransport transport_ = RunTransport::automatic;

private:
    // False in the new process a death test runs in: the directories are
    // the starting test's, removed by it.
    bool owns_base_ = false;
    std::string saved_tmpdir_;
    bool had_tmpdir_ = false;
    std::string saved_override_;
    bool had_override_ = false;
};

// The process has ended and been reaped (or is a zombie waiting for a
// parent that is not this one), or does within two seconds.
bool process_gone(pid_t pid);

// The process ids a fake wrote into `file`, one a line.
std::vector<pid_t> pids_in(const std::string& file);

// A pseudo-terminal: the slave side to write on, what reached the master.
class PseudoTerminal {
public:
    PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    ~PseudoTerminal();
    int slave() const { return slave_; }
    // What was written since the last call.
    std::string received() const;

private:
    int master_ = -1;
    int slave_ = -1;
};

// The one screen row `bytes` leave, carriage returns going back to its
// start, and the column the cursor ends in.
struct ScreenRow {
    std::string cells;
    std::size_t column = 0;
};
ScreenRow row_after(const std::string& bytes);

// A short valid deck: a 10.2 m half-wave dipole for 14.2 MHz, fed at its
// centre.
std::string dipole_deck(const std::string& frequency_mhz = "14.2", int excited_tag = 1);
