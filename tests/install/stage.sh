#!/usr/bin/env bash
# Installs the build into a fresh staging directory, as `make install
# DESTDIR=...` does.
set -euo pipefail
build_dir=$1
stage=$2
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build_dir" --prefix /usr/local >/dev/null
