#!/usr/bin/env bash
# Loads a generated 1 GiB zonalume.dat and reports the peak memory of the process, to show
# that reading the data file needs a small fixed buffer, not memory for the whole file.
# Usage: bench/memory_1gib.sh BUILD_DIR
set -euo pipefail
build_dir=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
tool="$build_dir/bench/load_file_tool"
[ -x "$tool" ] || { echo "missing $tool: build first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line whose name and offset text are each about half a GiB, then an ordinary line:
# the whole file must be read to find the second location.
name_bytes=$((600 * 1024 * 1024))
zero_bytes=$((1024 * 1024 * 1024 - name_bytes - 32))
{
  printf 'Giant'
  head -c "$name_bytes" /dev/zero | tr '\0' 'x'
  printf ':'
  head -c "$zero_bytes" /dev/zero | tr '\0' '0'
  printf '5.5\nTokyo:9\n'
} > "$work/zonalume.dat"
echo "generated $(stat -c %s "$work/zonalume.dat") bytes"

(cd "$work" && /usr/bin/time -v "$tool") 2> "$work/time.txt"
grep -E 'Maximum resident set size|Elapsed \(wall clock\)' "$work/time.txt"
