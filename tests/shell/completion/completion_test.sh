#!/usr/bin/env bash
# The completion as a shell runs it: the program writes the script, a real
# bash loads bash-completion and the script, and each line below is
# completed as readline would hand it over (words split at blanks and at
# "=", the cursor at the end). Where zsh is installed each line is completed
# there too, through zsh's bash-completion layer, and what zsh would keep
# (the matches that begin with the word as typed) must be the same words.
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
    # Each option's value as the next word, before and after the command.
    "antenna-calc --nec |dipole double-zepp extended-zepp loop wire-beam yagi cubical-quad vertical reduced-dipole coax-transformer q-match line-impedance line-loss filter-caps rf-output help"
    "antenna-calc --sweep loop |quad delta"
    "antenna-calc --sound off --units metric --format json loop |quad delta"
    "antenna-calc --conductor copper --ground good loop |quad delta"
    "antenna-calc loop --height 10m |quad delta"
    "antenna-calc loop --sound off --units metric --format json --wire 2mm --conductor copper --ground good --z0 75 |quad delta"
    "antenna-calc loop --nec --model --sweep |quad delta"
    "antenna-calc loop --height=10m |quad delta"
    "antenna-calc loop --ground |free perfect poor average good"
    "antenna-calc loop quad --wire=2mm --z0 75 2|20m"
    "antenna-calc --height |"
    "antenna-calc --z0=|"
    "antenna-calc loop --height |"
    "antenna-calc --sweep=|"
    "antenna-calc -- loop |quad delta"
    # The wire's gauges; a diameter is a number and offered nothing. As a
    # word of its own a gauge is offered quoted, as a bare "#" begins a
    # comment (zsh quotes the words it inserts itself), and nothing goes on
    # after a bare "#".
    "antenna-calc --wire=|#8 #9 #10 #11 #12 #13 #14 #15 #16 #17 #18 #19 #20 #21 #22 #23 #24 #25 #26 #27 #28 #29 #30"
    "antenna-calc --wire |\\#8 \\#9 \\#10 \\#11 \\#12 \\#13 \\#14 \\#15 \\#16 \\#17 \\#18 \\#19 \\#20 \\#21 \\#22 \\#23 \\#24 \\#25 \\#26 \\#27 \\#28 \\#29 \\#30"
    "antenna-calc --wire \\#2|\\#20 \\#21 \\#22 \\#23 \\#24 \\#25 \\#26 \\#27 \\#28 \\#29"
    "antenna-calc --wire 1|"
    "antenna-calc --wire #1|"
    "antenna-calc loop --wire=#1|#10 #11 #12 #13 #14 #15 #16 #17 #18 #19"
    "antenna-calc --wire=2|"
    "antenna-calc --conductor=|copper aluminium perfect"
    "antenna-calc --conductor=al|aluminium"
    # The words the program reads in any case (the arguments', the bands,
    # the modelling options') match in any case and go on in the case typed,
    # so that the shell can insert them; the others only as written.
    "antenna-calc --ground=P|Perfect Poor"
    "antenna-calc --conductor=AL|ALuminium"
    "antenna-calc loop Q|Quad"
    "antenna-calc loop Quad 2|20m"
    "antenna-calc dipole 2M|2M"
    "antenna-calc coax-transformer rg5|rg58/U rg58/U-foam rg59/U rg59/U-foam"
    "antenna-calc coax-transformer Rg8|Rg8/U Rg8/U-foam"
    "antenna-calc --units=MET|"
    "antenna-calc --sound Of|"
    "antenna-calc Dip|"
    "antenna-calc help Dip|"
    # Each argument completes its own kind, in the form the earlier
    # arguments choose: a cable of the table, then its frequency; 11, then
    # a velocity factor (a number) and then the frequency.
    "antenna-calc coax-transformer |RG8/U RG8/U-foam RG11/U RG11/U-foam RG58/U RG58/U-foam RG59/U RG59/U-foam RG213/U RG216/U 11"
    "antenna-calc coax-transformer rg8/u 2|20m 2m 23cm"
    "antenna-calc coax-transformer 5 2|20m 2m 23cm"
    "antenna-calc coax-transformer 11 |"
    "antenna-calc coax-transformer 11 0.66 2|20m 2m 23cm"
    "antenna-calc coax-transformer RG8/U 14.2 |"
    "antenna-calc coax-transformer 11 0.66 14.2 |"
    "antenna-calc loop circle |"
    "antenna-calc loop quad 14.2 |"
    "antenna-calc line-impedance coax |"
    "antenna-calc rf-output 12 10 a|aB"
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

# zsh: the script loads, and each line completes to the same words.
if command -v zsh >/dev/null; then
    "$program" --completion=zsh >"$script"
    if ! zsh -f -c 'compdef() { :; }; source "$1"' zsh "$script" 2>&1; then
        echo "FAIL: the zsh completion does not load"
        failures=$((failures + 1))
    fi
    for case in "${cases[@]}"; do
        line=${case%%|*}
        expected=${case#*|}
        got=$(LINE="$line" SCRIPT="$script" zsh -f -c '
            compdef() { :; }
            source "$SCRIPT"
            # The words as zsh splits them, at blanks; the function runs as
            # the layer runs it, in sh emulation.
            words=(${=LINE})
            [[ $LINE == *" " ]] && words+=("")
            typed=${(Q)words[-1]}
            complete_line() {
                emulate -L sh
                setopt kshglob noshglob braceexpand
                COMP_WORDS=("${words[@]}")
                COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
                _antenna_calc antenna-calc "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
            }
            complete_line
            # What zsh keeps: the matches that begin with the word typed
            # (unquoted),
            # shown here without the "--name=" of an option before its value.
            kept=()
            for match in "${COMPREPLY[@]}"; do
                [[ $match == "$typed"* ]] || continue
                [[ $typed == --*=* ]] && match=${match#*=}
                kept+=("$match")
            done
            print -r -- "${kept[*]}"
        ' 2>&1)
        expected=${expected//\\/}
        if [ "$got" != "$expected" ]; then
            echo "FAIL: in zsh \"$line\" completes to \"$got\", expected \"$expected\""
            failures=$((failures + 1))
        fi
    done
fi

[ "$failures" -eq 0 ] && echo "every line completes as expected"
exit $((failures > 0))
