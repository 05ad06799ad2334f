#!/usr/bin/env bash
# Builds the Debian package: the program alone, compiled and linked with
# Debian's build flags (dpkg-buildflags with every hardening feature:
# fortify, stack protector, relro, bindnow), in a build directory of its
# own, installed as the package lays its files out and packed by CPack.
# The system's shared libraries stay linked as they are, the C++ runtime
# too (the development build links that one in).
#
# Usage: build-package.sh BUILD_DIR OUTPUT_DIR
#   BUILD_DIR   the package build's own directory (kept, so a second build
#               only compiles what changed)
#   OUTPUT_DIR  where the .deb goes
# JOBS in the environment sets the parallel compile jobs (default: all CPUs).
set -euo pipefail

source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir=$1
output_dir=$2
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

# The flags as a Debian package build gets them; run from the source tree,
# so that the file-name mapping (reproducible builds) maps it to ".".
cd "$source_dir"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

# Build type None: the flags above are the whole of the optimisation.
cmake -S "$source_dir" -B "$build_dir" \
    -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="$cxxflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DBUILD_TESTING=OFF \
    -DANTENNA_BENCH=OFF \
    -DANTENNA_STATIC_CXX_RUNTIME=OFF \
    -DANTENNA_DEBIAN_PACKAGE=ON >/dev/null
cmake --build "$build_dir" -j "$jobs" --target antenna-calc documents
mkdir -p "$output_dir"
output_dir="$(cd "$output_dir" && pwd)"
(cd "$build_dir" && cpack -G DEB -B "$output_dir")
