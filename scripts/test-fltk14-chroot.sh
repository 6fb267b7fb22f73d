#!/usr/bin/env bash
# Builds this source tree against FLTK 1.4 and runs every test, in a Debian unstable chroot
# (FLTK 1.4 is packaged there, not in bookworm). The chroot is made once in CHROOT (default
# build-fltk14/chroot) with mmdebstrap and kept for later runs; the tree is mounted read-only
# in it, and the build goes to /build in the chroot. Fails when the build or a test fails.
#
# A tool to run by hand, as root (mmdebstrap's root mode, bind mounts), with Debian's mirror
# reachable through apt: making the chroot takes a few minutes.
#
# usage: [JOBS=N] scripts/test-fltk14-chroot.sh [CHROOT]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
chroot_dir=${1:-build-fltk14/chroot}
jobs=${JOBS:-6}
[ "$(id -u)" -eq 0 ] || { echo "test-fltk14-chroot: run as root" >&2; exit 2; }

# The build packages with FLTK 1.4 in place of 1.3 (the build does not use FLTK 1.4's CMake
# package, whose targets name -dev packages it does not bring: cmake/ZonalumeFltk.cmake), and
# the test packages (Makefile's lists).
packages=cmake,make,g++,libfltk1.4-dev,fluid,libabsl-dev,libxft-dev,librsvg2-bin,libicu-dev
packages+=,libpango1.0-dev,libpng-dev
packages+=,libgtest-dev,libbenchmark-dev,libxtst-dev,xvfb,openbox,xdotool,x11-utils
packages+=,x11-xserver-utils,imagemagick,fonts-dejavu-core,tzdata,faketime,strace
packages+=,libxdamage-dev,locales-all,weston,xwayland,desktop-file-utils,appstream,man-db

if [ ! -d "$chroot_dir/usr" ]; then
  command -v mmdebstrap >/dev/null ||
    { echo "test-fltk14-chroot: mmdebstrap is missing (apt-get install mmdebstrap)" >&2; exit 2; }
  mkdir -p "$(dirname "$chroot_dir")"
  # Unstable's Release file may have expired on the mirror.
  mmdebstrap --variant=buildd --mode=root --aptopt='Acquire::Check-Valid-Until "false"' \
    --include="$packages" unstable "$chroot_dir" ||
    { echo "test-fltk14-chroot: the unstable chroot could not be made" >&2; exit 1; }
fi
chroot_dir=$(cd "$chroot_dir" && pwd)
# A chroot made before the list grew gets what it lacks.
# shellcheck disable=SC2046,SC2016 # one word a package; the format is dpkg-query's own
if chroot "$chroot_dir" dpkg-query -W -f='${db:Status-Abbrev}\n' $(tr , ' ' <<<"$packages") 2>&1 |
  grep -qv '^ii'; then
  cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
  if ! { chroot "$chroot_dir" apt-get -o Acquire::Check-Valid-Until=false update &&
    chroot "$chroot_dir" env DEBIAN_FRONTEND=noninteractive apt-get install -y \
      --no-install-recommends $(tr , ' ' <<<"$packages"); }; then
    echo "test-fltk14-chroot: the packages could not be installed in the chroot" >&2
    exit 1
  fi
fi

mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || true; done
}
trap cleanup EXIT
for dir in proc sys dev dev/pts; do
  mount --bind "/$dir" "$chroot_dir/$dir"
  mounted+=("$chroot_dir/$dir")
done
mkdir -p "$chroot_dir/src"
mount --bind -o ro "$root" "$chroot_dir/src"
mounted+=("$chroot_dir/src")

chroot "$chroot_dir" sh -c "cmake -S /src -B /build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZL_WERROR=ON && cmake --build /build -j $jobs && cd /build && ctest -j $jobs \
  --output-on-failure" || { echo "test-fltk14-chroot: the build or a test failed" >&2; exit 1; }
echo "test-fltk14-chroot: every test passed against FLTK 1.4"
