#!/usr/bin/env bash
# The manual page must format without a single warning.
set -euo pipefail
page=$1
warnings=$(groff -ww -z -man "$page" 2>&1)
if [ -n "$warnings" ]; then
    echo "$warnings" >&2
    exit 1
fi
# man -l must show it too (what a user runs on the installed page).
if command -v man >/dev/null; then
    MANWIDTH=80 man -l "$page" 2>&1 >/dev/null | { ! grep .; }
fi
