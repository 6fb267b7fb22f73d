#!/usr/bin/env bash
# The clean build (scripts/check-clean-build.sh) in each SUITE at once (default: bookworm,
# trixie and unstable), the machine's cores shared between them (JOBS=N gives each N). Each
# build's output goes to OUT_DIR/SUITE.out, its log and packages to OUT_DIR/SUITE/. Prints one
# line a suite. Fails when a build or a test failed in any suite, or a build could not run
# here; a suite that cannot be had (its mirror, its chroot or its build dependencies: status 3)
# is skipped, saying why.
#
# usage: [OUT_DIR=DIR] [JOBS=N] scripts/check-clean-builds.sh [SUITE...]   (as root)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
out=${OUT_DIR:-build-clean}
[ $# -gt 0 ] || set -- bookworm trixie unstable
jobs=${JOBS:-$(($(nproc) / $#))}
[ "$jobs" -ge 1 ] || jobs=1
mkdir -p "$out"
echo "check-clean-builds: $* at once, $jobs jobs each (output: $out/SUITE.out)"
declare -A pids
for suite in "$@"; do
  JOBS=$jobs "$root/scripts/check-clean-build.sh" "$suite" "$out/$suite" >"$out/$suite.out" 2>&1 &
  pids[$suite]=$!
done
failed=0
for suite in "$@"; do
  status=0
  wait "${pids[$suite]}" || status=$?
  # The build's own closing lines: its time, what the tests gave, the tags lintian gave, why it
# was skipped.
  said=$(grep -E "^check-clean-build $suite: |tests passed|\*\*\*Skipped|^[EWIPX]: zonalume" \
    "$out/$suite.out" | grep -v "^check-clean-build $suite: building ")
  case $status in
    0) echo "$suite: passed" ;;
    3) echo "$suite: skipped, the suite cannot be had here" ;;
    *)
      echo "$suite: FAILED (status $status); its output:"
      sed 's/^/  /' "$out/$suite.out"
      failed=1
      continue
      ;;
  esac
  printf '  %s\n' "${said//$'\n'/$'\n'  }"
done
exit "$failed"
