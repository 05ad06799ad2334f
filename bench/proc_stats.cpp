// Reading /proc/<pid>/schedstat, stat and status.
#include "proc_stats.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string proc_file(pid_t pid, const char* name) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The number after "name:" at the start of a line of /proc/<pid>/status,
// or -1 ("voluntary_ctxt_switches" is also the tail of another name).
long status_field(const std::string& status, const std::string& name) {
    const std::string label = "\n" + name + ":";
    const std::size_t at = status.find(label);
    if (at == std::string::npos) return -1;
    return std::stol(status.substr(at + label.size()));
}

}  // namespace

ProcessUsage process_usage(pid_t pid) {
    ProcessUsage usage;
    // schedstat: time on a CPU in nanoseconds, then time waiting to run.
    std::istringstream schedstat(proc_file(pid, "schedstat"));
    long long running_ns = 0;
    if (schedstat >> running_ns) usage.cpu_seconds = static_cast<double>(running_ns) * 1e-9;

    // stat: the fields after the command name (in parentheses) start with
    // the state, field 3; utime is field 14 and stime field 15.
    const std::string stat = proc_file(pid, "stat");
    const std::size_t name_end = stat.rfind(')');
    if (name_end != std::string::npos) {
        std::istringstream fields(stat.substr(name_end + 2));
        std::string field;
        for (int index = 3; index <= 15 && fields >> field; ++index) {
            if (index == 14 || index == 15) usage.cpu_ticks += std::stol(field);
        }
    }
    if (usage.cpu_seconds == 0) {
        usage.cpu_seconds = static_cast<double>(usage.cpu_ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    const std::string status = proc_file(pid, "status");
    usage.wakeups = status_field(status, "voluntary_ctxt_switches");
    usage.preemptions = status_field(status, "nonvoluntary_ctxt_switches");
    return usage;
}

long peak_resident_kib(pid_t pid) { return status_field(proc_file(pid, "status"), "VmHWM"); }
