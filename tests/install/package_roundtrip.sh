#!/usr/bin/env bash
# Builds the Debian package as `make package` does, twice, from two copies
# of the source that differ in all a build should not depend on (their
# directory and its length, the build directory inside the source or out
# of it, the files' times, the umask, the time zone), and checks that the
# two packages are byte for byte the same. Then checks the package's
# control fields, runs lintian on it when lintian is installed (no error
# and no warning, pedantic tags shown), installs it into a throwaway root
# with dpkg, checks its files are there, and removes it again.
set -euo pipefail
build_dir=$1
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
log="$work/log"
# Tool chatter goes to a log, shown only when something fails.
trap 'status=$?; [ $status -eq 0 ] || cat "$log" >&2; rm -rf "$work"' EXIT

# The source as it stands (edits not yet committed too), without build
# trees: what git tracks or would track.
copy_source() {
    mkdir -p "$1"
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
            tar -C "$source_dir" --null -T - --ignore-failed-read -c 2>>"$log" | tar -x "${@:2}" -C "$1"
    else
        tar -C "$source_dir" --exclude="./$(basename "$build_dir")" -c . | tar -x "${@:2}" -C "$1"
    fi
}

first="$work/a/antenna-calc"
second="$work/second-copy-with-a-longer-name/src"
copy_source "$first"
copy_source "$second" --touch
JOBS=${JOBS:-2} bash "$first/scripts/build-package.sh" "$first/build/package" "$first/build" >>"$log" 2>&1
(
    umask 002
    export TZ=Pacific/Kiritimati
    JOBS=${JOBS:-2} bash "$second/scripts/build-package.sh" "$work/second-build" "$work/second-out"
) >>"$log" 2>&1
deb=$(ls "$first"/build/antenna-calc_*.deb)
again=$(ls "$work"/second-out/antenna-calc_*.deb)
if ! cmp "$deb" "$again" >>"$log" 2>&1; then
    {
        echo "two builds of the same source give different packages:"
        if command -v diffoscope >/dev/null; then
            diffoscope "$deb" "$again" || true
        else
            # Which files differ: their checksums, then the members.
            listing() { dpkg-deb --info "$1" md5sums; dpkg-deb --info "$1"; dpkg-deb --contents "$1"; }
            diff <(listing "$deb") <(listing "$again") || true
        fi
    } >&2
    exit 1
fi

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
# PLplot is loaded when --plot draws, so no shared-library dependency names
# it: the package depends on it and its cairo driver (the PNG) by name.
for needed in libplplot plplot-driver-cairo; do
    grep '^ Depends:' <<<"$info" | grep -q "$needed" || {
        echo "package does not depend on $needed: $(grep '^ Depends:' <<<"$info")" >&2
        exit 1
    }
done
# The sound library is loaded when needed, so the package only recommends it.
if grep '^ Depends:' <<<"$info" | grep -q libasound; then
    echo "package depends on libasound: $(grep '^ Depends:' <<<"$info")" >&2
    exit 1
fi

if command -v lintian >/dev/null; then
    # Run as root, lintian says so on standard error; only its tags count.
    # Its scratch files go into the work folder: it leaves some behind in
    # its TMPDIR.
    mkdir "$work/lintian-tmp"
    if ! TMPDIR="$work/lintian-tmp" lintian --pedantic --fail-on error,warning "$deb" >"$work/lintian" 2>>"$log"; then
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
    usr/share/doc/antenna-calc/docs/dipole-14.2-swr.png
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
