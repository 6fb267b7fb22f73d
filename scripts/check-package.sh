#!/usr/bin/env bash
# Checks a built .deb: lintian reports no errors (its warnings are printed; README explains the
# ones that stay), and `dpkg -x` of it holds exactly the files the install puts in place.
#
# usage: scripts/check-package.sh PACKAGE.deb
set -eu
deb=$1
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "lintian $deb"
lintian --fail-on error --info "$deb"

dpkg -x "$deb" "$work/tree"
(cd "$work/tree/usr" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/found"
if ! sort "$root/tests/install/installed_files.txt" | diff - "$work/found"; then
  echo "check-package: the package's files differ from tests/install/installed_files.txt" >&2
  exit 1
fi
echo "check-package: $(wc -l <"$work/found") files, lintian without errors"
dpkg-deb --field "$deb" Package Version Depends
