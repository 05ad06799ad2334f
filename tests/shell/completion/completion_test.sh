#!/usr/bin/env bash
# The bash completion as bash-completion runs it: the program writes the
# script, a real bash loads bash-completion and the script, and each line
# below is completed as readline would hand it over (words split at blanks
# and at "=", the cursor at the end).
#
# Usage: completion_test.sh PROGRAM
set -uo pipefail

program=$1
bash_completion=/usr/share/bash-completion/bash_completion
if [ ! -r "$bash_completion" ]; then
    echo "bash-completion is not installed ($bash_completion)" >&2
    exit 1
fi

script=$(mktemp)
trap 'rm -f "$script"' EXIT
"$program" --completion=bash >"$script" || exit 1

# Each case: the line typed so far, then the completions expected, in the
# order compgen gives them.
cases=(
    "antenna-calc lo|loop"
    "antenna-calc d|dipole double-zepp"
    "antenna-calc |dipole double-zepp extended-zepp loop wire-beam yagi cubical-quad vertical reduced-dipole coax-transformer q-match line-impedance line-loss filter-caps rf-output help"
    "antenna-calc loop |quad delta"
    "antenna-calc loop q|quad"
    "antenna-calc --units=metric loop |quad delta"
    "antenna-calc --units metric loop |quad delta"
    # Only the bands within the design's range: 2m is beyond a loop's.
    "antenna-calc loop quad 2|20m"
    "antenna-calc yagi 2|20m 2m 23cm"
    "antenna-calc --units=|imperial metric"
    "antenna-calc --units=m|metric"
    "antenna-calc --units |imperial metric"
    "antenna-calc dipole 14.2 --format=|text json"
    "antenna-calc --sound=|auto device bell off"
    "antenna-calc --gr|--ground"
    "antenna-calc --ground=|free perfect poor average good"
    "antenna-calc --conductor |copper aluminium perfect"
    # A required value may be the next word: it is not the command.
    "antenna-calc --height 10m loop |quad delta"
    "antenna-calc --z0 75 --wire 2mm loop |quad delta"
    # An optional value only after "=": the next word is the command.
    "antenna-calc --nec loop |quad delta"
    "antenna-calc line-impedance |ladder coax"
    "antenna-calc rf-output 12 10 |AB B C"
    "antenna-calc coax-transformer RG5|RG58/U RG58/U-foam RG59/U RG59/U-foam"
    "antenna-calc vertical f|five-eighths"
    "antenna-calc help l|loop line-impedance line-loss"
    "antenna-calc dipole 14.2 |"
)

failures=0
for case in "${cases[@]}"; do
    line=${case%%|*}
    expected=${case#*|}
    got=$(LINE="$line" SCRIPT="$script" COMPLETION="$bash_completion" bash --norc --noprofile -c '
        source "$COMPLETION"
        source "$SCRIPT"
        # The words as readline splits them: at blanks, and "=" on its own.
        spaced=${LINE//=/ = }
        read -ra COMP_WORDS <<<"$spaced"
        [[ $LINE == *" " || $LINE == *"=" ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE=$LINE
        COMP_POINT=${#LINE}
        _antenna_calc antenna-calc "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        echo "${COMPREPLY[*]}"
    ' 2>&1)
    if [ "$got" != "$expected" ]; then
        echo "FAIL: \"$line\" completes to \"$got\", expected \"$expected\""
        failures=$((failures + 1))
    fi
done

# The zsh form loads in a real zsh where one is installed.
if command -v zsh >/dev/null; then
    "$program" --completion=zsh >"$script"
    if ! zsh -f -c "source $script" 2>&1; then
        echo "FAIL: the zsh completion does not load"
        failures=$((failures + 1))
    fi
fi

[ "$failures" -eq 0 ] && echo "every line completes as expected"
exit $((failures > 0))
