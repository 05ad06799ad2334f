// Choosing, once per program run, how runs start: in namespaces of their
// own where the system allows them, without where it does not.
#include "nec2c/run_namespace.h"

#include <sched.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace {

std::atomic<RunNamespaceWay>& chosen() {
    static std::atomic<RunNamespaceWay> way{RunNamespaceWay::pid_only};
    return way;
}

// "ID ID 1\n" into `line`, which is long enough for two 32-bit numbers.
void identity_line(char (&line)[40], unsigned long id) {
    char* at = line;
    char* const end = line + sizeof line - 1;
    for (int twice = 0; twice < 2; ++twice) {
        at = std::to_chars(at, end, id).ptr;
        *at++ = ' ';
    }
    std::memcpy(at, "1\n", 3);
}

}  // namespace

int run_namespace_flags(RunNamespaceWay way) {
    switch (way) {
        case RunNamespaceWay::pid_only:
            return CLONE_NEWPID;
        case RunNamespaceWay::user_and_pid:
            return CLONE_NEWUSER | CLONE_NEWPID;
        case RunNamespaceWay::none:
            break;
    }
    return 0;
}

RunNamespaceWay run_namespace_way() { return chosen().load(std::memory_order_relaxed); }

void run_namespace_worked(RunNamespaceWay way) { chosen().store(way, std::memory_order_relaxed); }

void run_namespace_refused(RunNamespaceWay way) {
    const RunNamespaceWay next = way == RunNamespaceWay::pid_only ? RunNamespaceWay::user_and_pid : RunNamespaceWay::none;
    RunNamespaceWay expected = way;
    chosen().compare_exchange_strong(expected, next, std::memory_order_relaxed);
}

bool refuses_namespaces(int error_number) {
    return error_number == EPERM || error_number == EINVAL || error_number == ENOSPC || error_number == EUSERS;
}

void allow_run_namespaces(bool allowed) {
    chosen().store(allowed ? RunNamespaceWay::pid_only : RunNamespaceWay::none, std::memory_order_relaxed);
}

RunIdentityMaps run_identity_maps(uid_t uid, gid_t gid) {
    RunIdentityMaps maps;
    identity_line(maps.uid_map, uid);
    identity_line(maps.gid_map, gid);
    return maps;
}
