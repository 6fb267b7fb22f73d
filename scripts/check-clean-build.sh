#!/usr/bin/env bash
# Builds the source package as a Debian build daemon does: in a fresh chroot of SUITE
# (default bookworm) made by `mmdebstrap --variant=buildd`, with nothing installed but what
# `apt-get build-dep` brings for the package's Build-Depends (no recommends), as an
# unprivileged user without a network, with every test (DEB_BUILD_OPTIONS from the caller,
# so DEB_BUILD_OPTIONS=nodisplaytests leaves the display tests out). It fails when the build
# or a test fails, and prints how many tests ran. The chroot is thrown away; the source
# package, the .deb files and the whole log stay in OUT_DIR (default build-clean).
#
# A tool to run by hand, as root (mmdebstrap's root mode), with Debian's mirror reachable
# through apt: making the chroot and building in it takes some minutes.
#
# usage: [JOBS=N] scripts/check-clean-build.sh [OUT_DIR [SUITE]]   (JOBS: dpkg-buildpackage -j)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-build-clean}
suite=${2:-bookworm}
command -v mmdebstrap >/dev/null ||
  { echo "check-clean-build: mmdebstrap is missing (apt-get install mmdebstrap)" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "check-clean-build: run as root (mmdebstrap's root mode)" >&2; exit 2; }

# The source package, made from the files a clone would hold.
"$root/scripts/build-package.sh" "$out" -S -d >/dev/null
out=$(cd "$out" && pwd)
dsc=$(cd "$out" && ls zonalume_*.dsc)
tarball=$(cd "$out" && ls zonalume_*.tar.*)
log="$out/clean-build.log"
echo "check-clean-build: building $dsc in a clean $suite chroot (log: $log)"

# In the chroot: the build-dependencies, then the build in /build as the user "builder"
# (uid 1000, made by hand: the buildd variant has no useradd), in a network namespace of its
# own. The hooks' "$1" is the chroot's directory.
build_cmd="cd /build && dpkg-source -x $dsc src && cd src && \
  DEB_BUILD_OPTIONS='${DEB_BUILD_OPTIONS:-}' dpkg-buildpackage -us -uc -b -j${JOBS:-auto}"
start=$SECONDS
status=0
# The hooks' "$1" is the chroot, which mmdebstrap gives the hook's own shell: not ours to expand.
# shellcheck disable=SC2016
mmdebstrap --variant=buildd --mode=root "$suite" /dev/null \
  --customize-hook='mkdir "$1/build"' \
  --customize-hook="cp '$out/$dsc' '$out/$tarball' \"\$1/build/\"" \
  --customize-hook='chroot "$1" apt-get build-dep -y --no-install-recommends "/build/'"$dsc"'"' \
  --customize-hook='echo "builder:x:1000:1000::/build:/bin/sh" >>"$1/etc/passwd"' \
  --customize-hook='echo "builder:x:1000:" >>"$1/etc/group"' \
  --customize-hook='chown -R 1000:1000 "$1/build"' \
  --customize-hook='unshare --net chroot --userspec=1000:1000 "$1" env -i HOME=/build \
    PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 sh -c "'"$build_cmd"'"' \
  --customize-hook="mkdir -p '$out/chroot-out' && cp \"\$1\"/build/*.* '$out/chroot-out/'" \
  >"$log" 2>&1 || status=$?
echo "check-clean-build: $((SECONDS - start)) s"
# What dh_auto_test ran, and what it skipped.
grep -E 'tests passed|tests failed|\*\*\*Skipped|Not Run' "$log" || true
if [ "$status" -ne 0 ]; then
  tail -n 60 "$log" >&2
  echo "check-clean-build: the build in the clean chroot failed (the whole log: $log)" >&2
  exit 1
fi
ls "$out"/chroot-out/*.deb
