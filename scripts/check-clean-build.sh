#!/usr/bin/env bash
# Builds the source package as a Debian build daemon does: in a fresh chroot of SUITE
# (bookworm, trixie, unstable or any other suite the mirror serves; default bookworm) made by
# `mmdebstrap --variant=buildd`, with nothing installed but what `apt-get build-dep` brings
# for the Build-Depends of the tree's debian/control (no recommends), as an unprivileged user
# without a network, with every test (DEB_BUILD_OPTIONS from the caller, so
# DEB_BUILD_OPTIONS=nodisplaytests leaves the display tests out). It prints how many tests
# ran. The chroot is thrown away; the source package, the .deb files and the whole log stay
# in OUT_DIR (default build-clean/SUITE).
#
# The chroot takes its packages from the Debian mirror the machine's own apt sources name
# (mmdebstrap's default where they name none). A Release file past its Valid-Until date is
# accepted: a mirror that serves a frozen copy of the archive still builds every suite.
#
# Status: 0 built, every test passed and lintian gave no error or warning; 1 the build, a
# test or lintian failed; 2 it cannot run here (no mmdebstrap, not root, no source package);
# 3 the suite cannot be had: the mirror does not serve it, the chroot could not be made or the
# build dependencies (or lintian) cannot be installed (a suite in a transition). A package
# that Build-Depends names and the suite does not have at all is the tree's fault: status 1.
# Each says so in one line on standard error, with the log's path.
#
# A tool to run as root (mmdebstrap's root mode); `make check-clean-builds` runs it for
# bookworm, trixie and unstable at once, and CI runs that.
#
# usage: [JOBS=N] scripts/check-clean-build.sh [SUITE [OUT_DIR]]   (JOBS: dpkg-buildpackage -j)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
suite=${1:-bookworm}
out=${2:-build-clean/$suite}
say() { echo "check-clean-build $suite: $*" >&2; }
command -v mmdebstrap >/dev/null || { say "mmdebstrap is missing (apt-get install mmdebstrap)"; exit 2; }
[ "$(id -u)" -eq 0 ] || { say "run as root (mmdebstrap's root mode)"; exit 2; }

# The source package, made from the files a clone would hold.
mkdir -p "$out"
out=$(cd "$out" && pwd)
"$root/scripts/build-package.sh" "$out" -S -d >/dev/null ||
  { say "cannot make the source package (the log: $out/build.log)"; exit 2; }
dsc=$(cd "$out" && ls zonalume_*.dsc)
tarball=$(cd "$out" && ls zonalume_*.tar.*)
log="$out/clean-build.log"
stage="$out/stage"
rm -f "$stage"

# The host's Debian mirror: the archive that serves the host's own release.
host_release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
# shellcheck disable=SC2016  # apt's own $(FIELD) placeholders
mirror=$(apt-get indextargets --format '$(RELEASE) $(REPO_URI)' 'Created-By: Packages' 2>/dev/null |
  awk -v r="$host_release" '$1 == r { print $2; exit }')
say "building $dsc in a clean chroot${mirror:+ from $mirror} (log: $log)"

# In the chroot: the build dependencies, then the build in /build as the user "builder"
# (uid 1000, made by hand: the buildd variant has no useradd), in a network namespace of its
# own; then lintian of the suite on the source and binary packages, which must report no error
# and no warning. Each step that is reached is written to $stage, which tells how a failed run
# failed.
build_cmd="cd /build && dpkg-source -x $dsc src && cd src && \
  DEB_BUILD_OPTIONS='${DEB_BUILD_OPTIONS:-}' dpkg-buildpackage -us -uc -b -j${JOBS:-auto}"
start=$SECONDS
status=0
# The hooks' "$1" is the chroot, which mmdebstrap gives the hook's own shell: not ours to expand.
# shellcheck disable=SC2016
mmdebstrap --variant=buildd --mode=root --aptopt='Acquire::Check-Valid-Until "false"' \
  "$suite" /dev/null ${mirror:+"$mirror"} \
  --customize-hook="echo chroot >'$stage'" \
  --customize-hook='mkdir "$1/build"' \
  --customize-hook="cp '$out/$dsc' '$out/$tarball' \"\$1/build/\"" \
  --customize-hook='chroot "$1" apt-get build-dep -y --no-install-recommends "/build/'"$dsc"'"' \
  --customize-hook="echo build-deps >'$stage'" \
  --customize-hook='echo "builder:x:1000:1000::/build:/bin/sh" >>"$1/etc/passwd"' \
  --customize-hook='echo "builder:x:1000:" >>"$1/etc/group"' \
  --customize-hook='chown -R 1000:1000 "$1/build"' \
  --customize-hook='unshare --net chroot --userspec=1000:1000 "$1" env -i HOME=/build \
    PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 sh -c "'"$build_cmd"'"' \
  --customize-hook="mkdir -p '$out/chroot-out' && cp \"\$1\"/build/*.* '$out/chroot-out/'" \
  --customize-hook="echo built >'$stage'" \
  --customize-hook='chroot "$1" apt-get install -y --no-install-recommends lintian' \
  --customize-hook="echo lintian >'$stage'" \
  --customize-hook='chroot --userspec=1000:1000 "$1" env -i HOME=/build PATH=/usr/bin:/bin \
    LANG=C.UTF-8 sh -c "cd /build && lintian --version && lintian --pedantic --info \
    --fail-on error,warning *.dsc *.changes"' \
  --customize-hook="echo linted >'$stage'" \
  >"$log" 2>&1 || status=$?
say "$((SECONDS - start)) s"
# What dh_auto_test ran and skipped, and every tag lintian gave.
grep -E 'tests passed|tests failed|\*\*\*Skipped|Not Run|^Lintian v|^[EWIPX]: zonalume' "$log" >&2 || true
reached=$(cat "$stage" 2>/dev/null || true)
if [ "$status" -eq 0 ] && [ "$reached" = linted ]; then
  ls "$out"/chroot-out/*.deb
  exit 0
fi
tail -n 40 "$log" >&2
case $reached in
  "")
    if grep -q 'apt-get update.*failed\|Failed to fetch\|does not have a Release file' "$log"; then
      say "the mirror${mirror:+ $mirror} does not serve this suite (the log: $log)"
    else
      say "the chroot could not be made (the log: $log)"
    fi
    exit 3
    ;;
  chroot)
    # apt says "not installable" of a package the suite does not have at all: the tree's
    # Build-Depends name it, so the change is at fault, not the suite. One that the suite has
    # but cannot install now ("not going to be installed") is the suite's transition.
    missing=
    while read -r pkg; do
      grep -Eq "^[[:space:]]*(Build-Depends:[[:space:]]*)?$pkg( |,|\$)" "$root/debian/control" &&
        missing+="$pkg "
    done < <(sed -n 's/.*Depends: \([^ ]*\) but it is not installable.*/\1/p' "$log" | sort -u)
    if [ -n "$missing" ]; then
      say "Build-Depends name packages this suite does not have: ${missing% } (the log: $log)"
      exit 1
    fi
    say "the build dependencies cannot be installed (the log: $log)"
    exit 3
    ;;
  build-deps)
    if grep -q 'tests failed out of\|The following tests FAILED' "$log"; then
      say "tests failed in the clean chroot (the log: $log)"
    else
      say "the build failed in the clean chroot (the log: $log)"
    fi
    exit 1
    ;;
  built)
    say "lintian cannot be installed (the log: $log)"
    exit 3
    ;;
  lintian)
    say "lintian reports errors or warnings (the log: $log)"
    exit 1
    ;;
esac
