#!/usr/bin/env bash
# Runs nec2c on every deck in decks/ and stores what it wrote in outputs/:
# the output file as <name>.out and, where nec2c wrote anything to standard
# error, that as <name>.err. The decks of the sample designs come from
# nec_deck (stored_decks_test.cpp writes them with NEC_WRITE_DECKS=1); the
# faulty decks are written by hand to draw nec2c's failures. A deck that
# would make nec2c loop for ever (a wire of zero length) is stopped after a
# few seconds. The stored outputs are those of Debian's nec2c 1.3.
# Usage: make_outputs.sh [NEC2C]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
nec2c="${1:-/usr/bin/nec2c}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

for deck in "$here"/decks/*.nec; do
    name="$(basename "$deck" .nec)"
    status=0
    timeout 10 "$nec2c" -i "$deck" -o "$scratch/$name.out" 2>"$scratch/$name.err" || status=$?
    cp "$scratch/$name.out" "$here/outputs/$name.out"
    if [ -s "$scratch/$name.err" ]; then
        cp "$scratch/$name.err" "$here/outputs/$name.err"
    else
        rm -f "$here/outputs/$name.err"
    fi
    echo "$name: exit status $status"
done
