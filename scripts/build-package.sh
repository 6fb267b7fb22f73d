#!/usr/bin/env bash
# Builds the Debian package as from a fresh clone: copies the files a clone would hold into
# OUT_DIR/zonalume-VERSION/ (with the time of the copy as their time) and runs
# dpkg-buildpackage there, which leaves the source package, the .deb, its debug symbols and
# the .changes in OUT_DIR, and the whole log in OUT_DIR/build.log. The copy is removed at the
# end, so that no second source tree stays inside the repository. In a git checkout
# SOURCE_DATE_EPOCH is the last commit's date, so every build of one commit gives the same
# .deb; elsewhere dpkg takes the date of debian/changelog.
#
# usage: scripts/build-package.sh OUT_DIR [dpkg-buildpackage options]
set -eu
out=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
src="$out/zonalume-$version"
mkdir "$src"
trap 'rm -rf "$src"' EXIT

if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
  # Tracked files and new ones that are not ignored, as they are in the working tree.
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar -c --null -T - -f -) | tar -x -m -C "$src" -f -
  : "${SOURCE_DATE_EPOCH:=$(git -C "$root" log -1 --format=%ct)}"
  export SOURCE_DATE_EPOCH
else
  (cd "$root" && tar -c --exclude='./build*' -f - .) | tar -x -m -C "$src" -f -
fi

echo "build-package: dpkg-buildpackage $* in $src (log: $out/build.log)"
if ! (cd "$src" && dpkg-buildpackage -us -uc -jauto "$@") >"$out/build.log" 2>&1; then
  tail -n 60 "$out/build.log" >&2
  echo "build-package: dpkg-buildpackage failed (the whole log: $out/build.log)" >&2
  exit 1
fi
# What dh_auto_test ran, and what it skipped.
grep -E 'tests passed|tests failed|\*\*\*Skipped|Not Run' "$out/build.log" || true
# What it made: the .deb files, or only the source package (-S).
ls "$out"/*.deb "$out"/*.dsc 2>/dev/null || true
