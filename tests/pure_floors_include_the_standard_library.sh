#!/usr/bin/env bash
# The pure floors stay pure: src/model/ includes only itself, src/nec/ only
# itself and the model, and both only the C++ standard library's own
# headers (<vector>, <cmath>: no <name.h>, so neither <spawn.h> nor
# <term.h>, nor curses, libasound or the JSON library). The build already
# refuses an include from a floor above; this catches the system headers.
# Usage: pure_floors_include_the_standard_library.sh SOURCE_DIR
set -uo pipefail
src="$1/src"
standard='algorithm|array|bit|cassert|cctype|cerrno|charconv|cmath|compare|concepts|cstddef|cstdint|cstdio|cstdlib|cstring|functional|initializer_list|iterator|limits|memory|numeric|optional|ranges|span|stdexcept|string|string_view|system_error|tuple|type_traits|utility|variant|vector'
bad=""
check() {  # FOLDER ALLOWED-PROJECT-FOLDERS
    local folder="$1" allowed="$2"
    bad+=$(grep -rnE '^\s*#\s*include\s*"' "$src/$folder" | grep -vE "#\s*include\s*\"($allowed)/")
    bad+=$(grep -rnE '^\s*#\s*include\s*<' "$src/$folder" | grep -vE "#\s*include\s*<($standard)>")
}
check model 'model'
check nec 'model|nec'
if [ -n "$bad" ]; then
    echo "a pure floor includes what is not its own or the standard library's:"
    echo "$bad"
    exit 1
fi
echo "src/model and src/nec include only themselves, the floors below and the standard library"
