#!/usr/bin/env bash
# Builds the Debian package as from a fresh clone: copies the files a clone would hold into
# OUT_DIR/zonalume-VERSION/ (with the time of the copy as their time) and runs
# dpkg-buildpackage there, which leaves the source package, the .deb, its debug symbols and
# the .changes in OUT_DIR, and the whole log in OUT_DIR/build.log. The copy is removed at the
# end, so that no second source tree stays inside the repository.
#
# With --unpacked it builds as a build daemon does instead: the source package first, then the
# packages from that source package unpacked by dpkg-source into another directory (whose files
# have the times the source package gives them).
#
# SOURCE_DATE_EPOCH is left to dpkg, which takes the date of debian/changelog's entry: so both
# ways, and a plain dpkg-buildpackage in a clone, give the same .deb files for one commit.
#
# usage: scripts/build-package.sh [--unpacked] OUT_DIR [dpkg-buildpackage options]
set -eu
unpacked=false
if [ "${1:-}" = --unpacked ]; then
  unpacked=true
  shift
fi
out=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
src="$out/zonalume-$version"
mkdir "$src"
trap 'rm -rf "$src" "$out/unpacked"' EXIT

if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
  # Tracked files and new ones that are not ignored, as they are in the working tree.
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar -c --null -T - -f -) | tar -x -m -C "$src" -f -
else
  (cd "$root" && tar -c --exclude='./build*' -f - .) | tar -x -m -C "$src" -f -
fi

build_dir=$src
if $unpacked; then
  echo "build-package: the source package from $src (log: $out/build.log)"
  if ! (cd "$src" && dpkg-buildpackage -us -uc -S -d) >"$out/build.log" 2>&1; then
    tail -n 60 "$out/build.log" >&2
    echo "build-package: the source package failed (the whole log: $out/build.log)" >&2
    exit 1
  fi
  build_dir="$out/unpacked/zonalume-$version"
  mkdir "$out/unpacked"
  dpkg-source -x "$out/zonalume_$version.dsc" "$build_dir" >>"$out/build.log" 2>&1 ||
    { echo "build-package: dpkg-source -x failed (log: $out/build.log)" >&2; exit 1; }
fi

echo "build-package: dpkg-buildpackage $* in $build_dir (log: $out/build.log)"
if ! (cd "$build_dir" && dpkg-buildpackage -us -uc -jauto "$@") >>"$out/build.log" 2>&1; then
  tail -n 60 "$out/build.log" >&2
  echo "build-package: dpkg-buildpackage failed (the whole log: $out/build.log)" >&2
  exit 1
fi
if $unpacked; then
  # dpkg-buildpackage leaves its files beside the directory it ran in.
  find "$out/unpacked" -maxdepth 1 -type f -exec mv -t "$out" {} +
fi
# What dh_auto_test ran, and what it skipped.
grep -E 'tests passed|tests failed|\*\*\*Skipped|Not Run' "$out/build.log" || true
# What it made: the .deb files, or only the source package (-S).
ls "$out"/*.deb "$out"/*.dsc 2>/dev/null || true
