#!/usr/bin/env bash
# Installs the Debian packages a make target needs, when missing: with
# apt-get when run as root, otherwise prints the exact command.
#
# Usage: install-deps.sh [program|package|test]
#   program  building and running the program (make, make run, make install)
#   package  the above and the Debian packaging tools (make package)
#   test     everything the tests, the benchmark and the fuzzer use (make test)
set -euo pipefail

set_name=${1:-test}

program=(
    g++
    cmake
    make
    pkg-config
    gzip
    libncurses-dev
    libasound2-dev
    # the JSON answers of the line mode
    nlohmann-json3-dev
    # the pictures of --plot: SVG, and PNG through the cairo driver
    libplplot-dev
    plplot-driver-cairo
)
package=(
    # dpkg-buildflags (the hardening flags of the package build) and
    # dpkg-shlibdeps (its dependencies)
    dpkg-dev
)
tests=(
    # unit tests, the terminal emulator the end-to-end runs read the program
    # through, the benchmark's plain C floor, the fuzzer's compiler and
    # runtime, the manual page lint, the package round trip and its checks,
    # and the leak check of a session with the sound device
    libgtest-dev
    libvterm-dev
    gcc
    clang
    libclang-rt-dev
    groff-base
    fakeroot
    lintian
    desktop-file-utils
    valgrind
    # the completion test runs the script in a real bash with bash-completion
    bash-completion
    # the modelling tests run the real NEC-2 engine
    nec2c
    # the plot tests parse the SVG, render it and read the pixels of a PNG
    libxml2-utils
    librsvg2-bin
    netpbm
)

case "$set_name" in
    program) packages=("${program[@]}") ;;
    package) packages=("${program[@]}" "${package[@]}") ;;
    test) packages=("${program[@]}" "${package[@]}" "${tests[@]}") ;;
    *)
        echo "usage: $0 [program|package|test]" >&2
        exit 2
        ;;
esac

missing=()
for name in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$name")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq || true
    apt-get install -y --no-install-recommends "${missing[@]}"
else
    echo "These Debian packages are needed: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
