#!/usr/bin/env bash
# Builds the Debian package, installs it into a throwaway root with dpkg,
# checks the program and manual page are there, and removes it again.
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
log="$work/log"
# Tool chatter goes to a log, shown only when something fails.
trap 'status=$?; [ $status -eq 0 ] || cat "$log" >&2; rm -rf "$work"' EXIT

(cd "$build_dir" && cpack -G DEB -B "$work/out" >>"$log" 2>&1)
deb=$(ls "$work"/out/antenna-calc_*.deb)

info=$(dpkg-deb --info "$deb")
for field in "Package: antenna-calc" "Section: hamradio" "Maintainer:" "Depends:" "Recommends: libasound2" \
    "Description:"; do
    grep -q "$field" <<<"$info" || { echo "package lacks '$field'" >&2; exit 1; }
done
# The sound library is loaded when needed, so the package only recommends it.
if grep '^ Depends:' <<<"$info" | grep -q libasound; then
    echo "package depends on libasound: $(grep '^ Depends:' <<<"$info")" >&2
    exit 1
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
test -x "$root/usr/bin/antenna-calc"
test -f "$root/usr/share/man/man1/antenna-calc.1.gz"
test -f "$root/usr/share/doc/antenna-calc/LICENSE"
dpkg_in_root -r antenna-calc
test ! -e "$root/usr/bin/antenna-calc"
test ! -e "$root/usr/share/man/man1/antenna-calc.1.gz"
