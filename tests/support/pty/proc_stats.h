// What the kernel counts for a running child, read from /proc/<pid>: CPU
// time (nanoseconds and clock ticks) and context switches over all its
// threads, and peak resident memory. Reading it from /proc keeps the
// measuring process's own use out. Used by the pseudo-terminal harness and
// the benchmark.
#pragma once

#include <sys/types.h>

struct ProcessUsage {
    double cpu_seconds = 0;  // time on a CPU, from the scheduler's own count
    long cpu_ticks = 0;      // user plus system time in clock ticks
    long wakeups = 0;        // voluntary context switches
    long preemptions = 0;    // involuntary context switches
};

ProcessUsage process_usage(pid_t pid);

// VmHWM: the largest resident set the process has had, in KiB.
long peak_resident_kib(pid_t pid);
