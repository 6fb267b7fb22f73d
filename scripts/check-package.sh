#!/usr/bin/env bash
# Checks what scripts/build-package.sh left in OUT_DIR: lintian --pedantic on the source and
# binary packages reports no error and no warning (the information tags it prints are
# explained in docs/BUILDING.md), and `dpkg -x` of the .deb holds exactly the files `cmake --install`
# puts in place (tests/install/installed_files.txt, which the install test checks).
#
# usage: scripts/check-package.sh OUT_DIR
set -eu
out=$1
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
changes=$(ls "$out"/zonalume_*.changes)
deb=$(ls "$out"/zonalume_*.deb)

echo "lintian --pedantic $changes"
lintian --pedantic --info --fail-on error,warning "$changes"

dpkg -x "$deb" "$work/tree"
(cd "$work/tree/usr" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/found"
if ! sort "$root/tests/install/installed_files.txt" | diff - "$work/found"; then
  echo "check-package: the package's files differ from tests/install/installed_files.txt" >&2
  exit 1
fi
echo "check-package: $(wc -l <"$work/found") files, lintian without errors or warnings"
dpkg-deb --field "$deb" Package Version Depends
