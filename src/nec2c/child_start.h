// Starting a run's process without a shell: cloned in this program's memory
// as posix_spawn starts one, set up, then nec2c executed in it. posix_spawn
// itself cannot do two things a run needs done in the child before the
// program starts: the parent-death signal (the run dies
// with this program, even when this program is killed outright) and the
// file-size limit (the run's output file cannot outgrow kOutputFileLimit).
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

// The most a run's output file may hold: 8 MiB. The largest real output
// measured, a 21-frequency sweep of the five-element Yagi over average
// ground in one run, is about 110 kB, so no real deck comes near it; a
// program that writes past it is stopped (the system refuses the write and
// sends it SIGXFSZ) and the run fails with kOutputFileLimit's message.
inline constexpr std::size_t kOutputFileLimit = std::size_t{8} << 20;

// The descriptors a run reads its deck from and writes its output file
// into when they are not files in its directory, and the names it is given
// for them.
inline constexpr int kOutputFileFd = 3;
inline constexpr int kDeckPipeFd = 4;
inline constexpr const char* kOutputFileName = "/dev/fd/3";
inline constexpr const char* kDeckPipeName = "/dev/fd/4";

// What the child is given: its program and arguments (argv[0] on), its
// directory, and the descriptors that become its standard output and
// error, its output file (3) and its deck (4); -1 for none.
struct ChildStart {
    std::string program;
    std::vector<std::string> argv;
    std::string directory;
    int console_fd = -1;
    int output_fd = -1;
    int deck_fd = -1;
};

// The started child's process id, or -1 with `error_number` set (an errno
// value: ENOENT, EACCES... from its exec) when it did not start. The child
// is the first process of a PID namespace of its own where the system
// allows one (see run_namespace.h), in a process group of its own, with no blocked signals, every signal at
// its default action, standard input from /dev/null, and no descriptor of
// the program's beyond those it is given.
pid_t start_child(const ChildStart& start, int& error_number);
