#!/usr/bin/env bash
# Builds the Debian package as `make package` does (in BUILD_DIR/package),
# checks its control fields, runs lintian on it when lintian is installed
# (no error and no warning, pedantic tags shown), installs it into a
# throwaway root with dpkg, checks its files are there, and removes it again.
set -euo pipefail
build_dir=$1
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
log="$work/log"
# Tool chatter goes to a log, shown only when something fails.
trap 'status=$?; [ $status -eq 0 ] || cat "$log" >&2; rm -rf "$work"' EXIT

JOBS=${JOBS:-2} bash "$source_dir/scripts/build-package.sh" "$build_dir/package" "$work/out" >>"$log" 2>&1
deb=$(ls "$work"/out/antenna-calc_*.deb)

info=$(dpkg-deb --info "$deb")
for field in "Package: antenna-calc" "Section: hamradio" "Maintainer:" "Depends:" "Recommends: libasound2" \
    "Description:"; do
    grep -q "$field" <<<"$info" || { echo "package lacks '$field'" >&2; exit 1; }
done
# The package links the system's C++ runtime, as Debian asks.
grep '^ Depends:' <<<"$info" | grep -q 'libstdc++6' || {
    echo "package does not depend on libstdc++6: $(grep '^ Depends:' <<<"$info")" >&2
    exit 1
}
# The sound library is loaded when needed, so the package only recommends it.
if grep '^ Depends:' <<<"$info" | grep -q libasound; then
    echo "package depends on libasound: $(grep '^ Depends:' <<<"$info")" >&2
    exit 1
fi

if command -v lintian >/dev/null; then
    # Run as root, lintian says so on standard error; only its tags count.
    if ! lintian --pedantic --fail-on error,warning "$deb" >"$work/lintian" 2>>"$log"; then
        echo "lintian:" >&2
        cat "$work/lintian" >&2
        exit 1
    fi
    cat "$work/lintian" >>"$log"
else
    echo "lintian is not installed: the package was not linted"
fi

root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg_in_root() {
    # The throwaway root has no packages, so the libraries the package
    # depends on are not there: those checks are the host's business.
    fakeroot dpkg --root="$root" --log=/dev/null --force-depends --force-not-root \
        --force-script-chrootless "$@" >>"$log" 2>&1
}
dpkg_in_root -i "$deb"
installed=(
    usr/bin/antenna-calc
    usr/share/man/man1/antenna-calc.1.gz
    usr/share/doc/antenna-calc/copyright
    usr/share/doc/antenna-calc/changelog.gz
    usr/share/doc/antenna-calc/README.md
    usr/share/applications/antenna-calc.desktop
    usr/share/icons/hicolor/scalable/apps/antenna-calc.svg
)
for file in "${installed[@]}"; do
    test -f "$root/$file" || { echo "the package does not install $file" >&2; exit 1; }
done
test -x "$root/usr/bin/antenna-calc"
"$root/usr/bin/antenna-calc" --version | grep -q '^antenna-calc [0-9]' || {
    echo "the packaged program does not answer --version" >&2
    exit 1
}
dpkg_in_root -r antenna-calc
for file in "${installed[@]}"; do
    test ! -e "$root/$file" || { echo "removing the package leaves $file" >&2; exit 1; }
done
