#!/usr/bin/env bash
# The icon compiler decodes each SIZE=PNG file when the program is built: a file that is not a
# PNG, a PNG of another size than it is given as, a missing file and a malformed argument each
# stop the build with one line that names the fault; a good file gives the size's RGBA array.
#
# usage: icon_compiler_test.sh ICON_COMPILER ICON_SOURCE PNG16
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --no-display
compiler=$1 source=$2 png16=$3
[ -x "$compiler" ] || fail "no icon compiler '$compiler'"
printf 'not a PNG file\n' >"$work/text.png"

# name|size argument|what the one line on standard error says
cases=(
  "not a PNG|16=$work/text.png|cannot read $work/text.png as a PNG file"
  "another size|32=$png16|$png16 is 16 x 16 pixels, not 32 x 32"
  "a missing file|16=$work/none.png|cannot read $work/none.png as a PNG file"
  "no size|$png16|is not SIZE=PNG"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name arg says <<<"$c"
  rm -f "$work/out.cpp"
  status=0
  "$compiler" "$source" "$work/out.cpp" kIcon resources/resource_parts.h "$arg" \
    2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || problem "$name: exit status $status, not 1"
  [ "$(wc -l <"$work/err")" -eq 1 ] || problem "$name: not one line: $(cat "$work/err")"
  if ! grep -qF "icon_compiler: " "$work/err" || ! grep -qF "$says" "$work/err"; then
    problem "$name: says '$(cat "$work/err")', not '$says'"
  fi
  [ ! -e "$work/out.cpp" ] || problem "$name: wrote an output"
done

"$compiler" "$source" "$work/out.cpp" kIcon resources/resource_parts.h "16=$png16" ||
  fail "a good PNG file: exit status $?"
# 16 x 16 pixels of four bytes, written 16 to a line.
bytes=$(sed -n '/^const BYTE kRgba0\[\] = {$/,/^};$/p' "$work/out.cpp" | grep -o '0x[0-9A-F][0-9A-F]' | wc -l)
[ "$bytes" -eq 1024 ] || problem "a good PNG file: $bytes bytes of RGBA, not 1024"
grep -qF '{16, kRgba0},' "$work/out.cpp" || problem "a good PNG file: no size entry"
echo "$test: every bad input stopped with its line; a good one gave 1024 bytes"
