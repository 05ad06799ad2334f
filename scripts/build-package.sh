#!/usr/bin/env bash
# Builds the Debian package: the program alone, compiled and linked with
# Debian's build flags (dpkg-buildflags with every hardening feature:
# fortify, stack protector, relro, bindnow), in a build directory of its
# own, installed as the package lays its files out and packed by dpkg-deb.
# The system's shared libraries stay linked as they are, the C++ runtime
# too (the development build links that one in).
#
# The package is reproducible: built again from the same source, in another
# directory, at another time, under another umask, it comes out byte for
# byte the same. Every file carries the time of SOURCE_DATE_EPOCH (by
# default the date of packaging/changelog's latest entry), the program
# names its source and build directories as "." and "build", and dpkg-deb
# packs the files sorted, owned by root, with their time clamped.
#
# Usage: build-package.sh BUILD_DIR OUTPUT_DIR
#   BUILD_DIR   the package build's own directory (kept, so a second build
#               only compiles what changed)
#   OUTPUT_DIR  where the .deb goes
# JOBS in the environment sets the parallel compile jobs (default: all CPUs).
set -euo pipefail
umask 022

source_dir="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$1" "$2"
build_dir="$(cd "$1" && pwd)"
output_dir="$(cd "$2" && pwd)"
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Timestamp)
fi
export SOURCE_DATE_EPOCH

# The flags as a Debian package build gets them, run from the source tree.
# The file-name maps keep the directories out of the program (the last map
# that matches wins, so the build directory's, even inside the source tree).
cd "$source_dir"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
file_maps="-ffile-prefix-map=$source_dir=. -ffile-prefix-map=$build_dir=build"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) $file_maps"
ldflags=$(dpkg-buildflags --get LDFLAGS)

# Build type None: the flags above are the whole of the optimisation.
cmake -S "$source_dir" -B "$build_dir" \
    -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="$cxxflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DBUILD_TESTING=OFF \
    -DANTENNA_BENCH=OFF \
    -DANTENNA_STATIC_CXX_RUNTIME=OFF \
    -DANTENNA_FAST_START=OFF \
    -DANTENNA_DEBIAN_PACKAGE=ON >/dev/null
cmake --build "$build_dir" -j "$jobs" --target antenna-calc documents

# The package's files, staged as they are installed (the program stripped),
# where Debian's tools look for them: debian/PACKAGE, with its DEBIAN, beside
# a debian/control that names the package.
rm -rf "$build_dir/debian"
mkdir "$build_dir/debian"
printf 'Source: antenna-calc\n\nPackage: antenna-calc\nArchitecture: any\n' >"$build_dir/debian/control"
root="$build_dir/debian/antenna-calc"
DESTDIR="$root" cmake --install "$build_dir" --prefix /usr >/dev/null
chmod -R u+rwX,go+rX,go-w "$root"
mkdir "$root/DEBIAN"

# The control files: the fields the staged files decide filled in (the
# installed size in KiB as dpkg counts it: each file rounded up, one for
# every directory), and the checksums.
depends=$(cd "$build_dir" && dpkg-shlibdeps -O debian/antenna-calc/usr/bin/antenna-calc |
    sed -n 's/^shlibs:Depends=//p')
installed_size=$(find "$root" -mindepth 1 -path "$root/DEBIAN" -prune -o -printf '%y %s\n' |
    awk '$1 == "f" { size += int(($2 + 1023) / 1024); next } { size += 1 } END { print size }')
sed -e "s/\${Installed-Size}/$installed_size/" -e "s/\${shlibs:Depends}/$depends/" \
    "$build_dir/packaging/control" >"$root/DEBIAN/control"
(cd "$root" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"

find "$root" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
dpkg-deb --root-owner-group -Zxz --build "$root" "$output_dir"
