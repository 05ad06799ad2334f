#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing:
# with apt-get when run as root, otherwise prints the exact command.
set -euo pipefail

packages=(
    # the build
    g++
    cmake
    make
    pkg-config
    libncurses-dev
    libasound2-dev
    # the tests: unit tests, the terminal emulator the end-to-end runs read
    # the program through, the fuzzer's compiler and runtime, the manual page
    # lint and the package round trip
    libgtest-dev
    libvterm-dev
    clang
    libclang-rt-dev
    groff-base
    dpkg-dev
    fakeroot
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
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
