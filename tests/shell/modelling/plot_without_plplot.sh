#!/usr/bin/env bash
# The program without PLplot at start-up and where PLplot cannot be used:
# its file does not link the library (every run would pay for loading it),
# and --plot with a libplplot that has none of its functions found first
# answers, then says in one line why there is no picture, status 1.
# Usage: plot_without_plplot.sh PROGRAM FOLDER_OF_THE_UNUSABLE_LIBRARY SONAME
set -u
program=$1
unusable=$2
soname=$3

if objdump -p "$program" | grep -q "NEEDED.*plplot"; then
    echo "the program links PLplot: $(objdump -p "$program" | grep NEEDED)" >&2
    exit 1
fi
if ! command -v nec2c >/dev/null; then
    echo "nec2c is not installed (apt install nec2c)"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
picture="$work/dipole.svg"
LD_LIBRARY_PATH=$unusable "$program" dipole 14.2 --model --plot="$picture" >"$work/out" 2>"$work/err"
status=$?
"$program" dipole 14.2 --model >"$work/expected" 2>/dev/null
fail=0
[ "$status" -eq 1 ] || { echo "status $status, not 1" >&2; fail=1; }
cmp -s "$work/out" "$work/expected" || { echo "the answer differs:" >&2; diff "$work/expected" "$work/out" >&2; fail=1; }
expected_error="antenna-calc dipole: cannot write the plot to \"$picture\": PLplot cannot be loaded ($soname)"
[ "$(cat "$work/err")" = "$expected_error" ] || { echo "error: $(cat "$work/err")" >&2; fail=1; }
[ ! -e "$picture" ] || { echo "a picture was written" >&2; fail=1; }
exit $fail
