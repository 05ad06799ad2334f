#!/usr/bin/env bash
# The model is pure: every file under src/model/ includes the standard
# library, the JSON-free model headers, and nothing from the console,
# widgets, designers, tools or shell (nor curses or ALSA).
# Usage: includes_only_the_model.sh SOURCE_DIR
set -uo pipefail
model="$1/src/model"
bad=$(grep -rnE '^\s*#\s*include\s*["<]' "$model" | grep -vE '#\s*include\s*"model/' | grep -vE '#\s*include\s*<[a-z_]+(\.h)?>' )
bad+=$(grep -rnE '^\s*#\s*include\s*<(curses|ncurses|alsa|nlohmann)' "$model")
if [ -n "$bad" ]; then
    echo "the model includes what lies above it:"
    echo "$bad"
    exit 1
fi
echo "src/model includes only itself and the standard library"
