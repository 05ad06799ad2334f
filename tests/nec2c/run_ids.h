// A run starts as the first process of a PID namespace of its own, where
// its shell's $$ is 1 and $PPID is 0; /proc, mounted for this program's
// namespace, names every process as this program sees it. kRunIds sets a
// fake nec2c's SELF, PARENT and GROUP to its process id, its parent's and
// its process group's as this program sees them, read by the shell itself
// (a command substitution would start a process and read that one's). It
// holds no single quote, so it may go inside sh -c '...' too.
#pragma once

#include <string>

inline const std::string kRunIds =
    "while read -r key value rest; do case $key in Pid:) SELF=$value;; PPid:) PARENT=$value;; esac; "
    "done < /proc/self/status; group_of() { GROUP=$5; }; read -r stat < /proc/self/stat; group_of $stat; ";
