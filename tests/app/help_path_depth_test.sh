#!/usr/bin/env bash
# The help path of the quit request from a program whose directory is 115 characters long
# ("/" included: the directory plus "zonalume.hlp" is 127 characters, the most that fits) and
# from one of 116 (the directory followed by "?"): the test program APP_TESTS is copied into
# each directory and runs its HelpTest cases there, told the path to expect.
#
# usage: help_path_depth_test.sh APP_TESTS
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --no-display
app_tests=$1
[ -x "$app_tests" ] || fail "no test program '$app_tests'"
# A short base, so that both depths can be made under it: the test's own directory, or one
# under /tmp when that is too deep already.
base=$work
if [ ${#base} -gt 100 ]; then
  base=$(mktemp -d /tmp/zl-depth.XXXXXX) || fail "no temporary directory"
  remove_base() { rm -rf "$base"; }
  at_teardown remove_base
fi

for length in 115 116; do
  # base/ + padding + "/" is `length` characters.
  padding=$(printf "%$((length - ${#base} - 2))s" '' | tr ' ' d)
  dir="$base/$length$padding"
  dir=${dir:0:$((length - 1))}/
  [ ${#dir} -eq "$length" ] || fail "made a directory of ${#dir} characters, not $length"
  mkdir -p "$dir"
  # A hard link where the file system allows one, else a copy.
  ln "$app_tests" "${dir}app_tests" 2>/dev/null || cp "$app_tests" "${dir}app_tests" ||
    fail "could not copy $app_tests into $dir"
  if [ "$length" -le 115 ]; then expected="${dir}zonalume.hlp"; else expected="${dir}?"; fi
  output=$(ZL_EXPECTED_HELP_PATH=$expected "${dir}app_tests" --gtest_filter='HelpTest.*' 2>&1) ||
    fail "$length characters: the help test failed (expected $expected):
$output"
  # A filter that matched nothing would pass too.
  grep -q '^\[  PASSED  \] 1 test' <<<"$output" || fail "$length characters: no help test ran:
$output"
  echo "$test: $length characters: $expected"
done
