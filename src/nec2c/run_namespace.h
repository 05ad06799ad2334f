// Each run starts as the first process of a PID namespace of its own, so
// that when it ends (by its own exit, the time limit, a stop, or the
// parent-death signal when this program is killed outright) the kernel kills
// everything else it started, a grandchild in a session of its own
// included. As root a PID namespace alone does; as an ordinary user it
// comes with a user namespace in which the run's own uid and gid map onto
// themselves, so that it keeps its files' owner. Where the kernel or a
// security policy refuses them, runs start without them, as decided at the
// first run, and the program's orphan sweep (run_orphans.h) takes over.
#pragma once

#include <sys/types.h>

// The ways of starting a run, tried in this order at the first run until
// one works: the flags it adds to the run's clone.
enum class RunNamespaceWay {
    pid_only,       // CLONE_NEWPID: needs CAP_SYS_ADMIN
    user_and_pid,   // CLONE_NEWUSER | CLONE_NEWPID: an ordinary user
    none,           // no namespace: the start before them
};

// The clone flags a way adds.
int run_namespace_flags(RunNamespaceWay way);

// The way the next run is to start: the one that worked, or the next one
// to try.
RunNamespaceWay run_namespace_way();
// `way` worked: every later run starts so.
void run_namespace_worked(RunNamespaceWay way);
// `way` was refused: the next one is tried.
void run_namespace_refused(RunNamespaceWay way);
// Whether a clone that failed with `error_number` was refused its
// namespaces (rather than failing for want of memory or processes).
bool refuses_namespaces(int error_number);

// For tests: with false, runs start without namespaces from now on, as where
// the system refuses them; with true, the ways are tried afresh.
void allow_run_namespaces(bool allowed);

// What a run in a user namespace writes into /proc/self before its exec:
// "deny" into setgroups, then "UID UID 1" and "GID GID 1", made before the
// clone (the child may only make async-signal-safe calls).
struct RunIdentityMaps {
    char uid_map[40] = {};
    char gid_map[40] = {};
};
RunIdentityMaps run_identity_maps(uid_t uid, gid_t gid);
