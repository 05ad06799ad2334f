#!/usr/bin/env bash
# desktop-file-validate passes the entry with nothing to say: a hint (such
# as a category without its main category) fails it too.
# Usage: validate_desktop_entry.sh DESKTOP_FILE_VALIDATE ENTRY
set -euo pipefail
report=$("$1" "$2" 2>&1) || { echo "$report" >&2; exit 1; }
if [ -n "$report" ]; then
    echo "$report" >&2
    exit 1
fi
