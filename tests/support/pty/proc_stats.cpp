// Reading /proc/<pid>/schedstat, stat and status.
#include "proc_stats.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string proc_file(pid_t pid, const std::string& name) {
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
    // stat: the fields after the command name (in parentheses) start with
    // the state, field 3; utime is field 14 and stime field 15. They count
    // every thread of the process.
    const std::string stat = proc_file(pid, "stat");
    const std::size_t name_end = stat.rfind(')');
    if (name_end != std::string::npos) {
        std::istringstream fields(stat.substr(name_end + 2));
        std::string field;
        for (int index = 3; index <= 15 && fields >> field; ++index) {
            if (index == 14 || index == 15) usage.cpu_ticks += std::stol(field);
        }
    }

    // schedstat (time on a CPU in nanoseconds first) and the context
    // switches are kept per thread: add up every thread the process has.
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    long long running_ns = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        const std::string name = "task/" + task.path().filename().string();
        std::istringstream schedstat(proc_file(pid, name + "/schedstat"));
        long long task_ns = 0;
        if (schedstat >> task_ns) running_ns += task_ns;
        const std::string status = proc_file(pid, name + "/status");
        usage.wakeups += std::max(0L, status_field(status, "voluntary_ctxt_switches"));
        usage.preemptions += std::max(0L, status_field(status, "nonvoluntary_ctxt_switches"));
    }
    usage.cpu_seconds = static_cast<double>(running_ns) * 1e-9;
    if (running_ns == 0) {
        usage.cpu_seconds = static_cast<double>(usage.cpu_ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    return usage;
}

long peak_resident_kib(pid_t pid) { return status_field(proc_file(pid, "status"), "VmHWM"); }
