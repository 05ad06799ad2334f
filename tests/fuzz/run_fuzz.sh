#!/usr/bin/env bash
# Builds the key-stream fuzzer with clang in BUILD_DIR and runs it for
# SECONDS, from the committed seed corpus plus what earlier runs in BUILD_DIR
# found; with SEED the run is seeded (the bounded run of `make test` uses 1).
# New inputs go to BUILD_DIR/corpus, crashing inputs to BUILD_DIR/findings.
# Exits 77 (skipped) when clang with libFuzzer is not installed.
# Usage: run_fuzz.sh BUILD_DIR SECONDS [SEED]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
seconds="$2"
seed="${3:-}"

compiler="$(command -v clang++ || true)"
if [ -z "$compiler" ]; then
    echo "skipped: clang++ is not installed (Debian package clang)"
    exit 77
fi
mkdir -p "$build"
probe="$build/libfuzzer-probe"
if ! printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' |
    "$compiler" -x c++ -fsanitize=fuzzer,address,undefined - -o "$probe" 2>"$probe.log"; then
    echo "skipped: clang++ cannot link libFuzzer (Debian package libclang-rt-dev):"
    cat "$probe.log"
    exit 77
fi

cmake -S "$here/standalone" -B "$build" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=None >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)"

mkdir -p "$build/corpus" "$build/findings"
options=(
    -max_total_time="$seconds"
    -timeout=10
    -max_len=1024
    -rss_limit_mb=4096
    -print_final_stats=1
    -error_exitcode=1
    -timeout_exitcode=1
    -artifact_prefix="$build/findings/"
    -dict="$here/keys.dict"
)
if [ -n "$seed" ]; then
    options+=(-seed="$seed")
fi
echo "fuzzing for ${seconds} s from $here/corpus and $build/corpus"
"$build/key_stream_fuzzer" "${options[@]}" "$build/corpus" "$here/corpus"
