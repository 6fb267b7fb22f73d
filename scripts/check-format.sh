#!/usr/bin/env bash
# Checks that the project's C++ files are formatted as .clang-format says (clang-format 14,
# --dry-run -Werror: nothing is changed). Lists each file that differs and exits 1 when there is
# one; exits 0 when every file is clean, 2 when clang-format is missing.
#
# usage: scripts/check-format.sh [FILE...]   (default: every C++ file git tracks)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)

format=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null; then
    format=$candidate
    break
  fi
done
if [ -z "$format" ]; then
  echo "check-format: clang-format is not installed (Debian: clang-format)" >&2
  exit 2
fi

# The files the project owns: what git tracks, sources and headers. Nothing of the tree is
# generated or third-party; the build writes its generated sources into the build tree.
if [ $# -gt 0 ]; then
  files=("$@")
else
  cd "$root"
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.cc' '*.hpp')
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: no files to check" >&2
  exit 2
fi

differ=()
for file in "${files[@]}"; do
  if [ ! -f "$file" ]; then
    echo "check-format: $file: no such file" >&2
    exit 2
  fi
  if ! "$format" --dry-run -Werror --style=file "$file" >/dev/null 2>&1; then
    differ+=("$file")
  fi
done

if [ ${#differ[@]} -gt 0 ]; then
  echo "check-format: ${#differ[@]} of ${#files[@]} files differ from .clang-format ($format):" >&2
  printf '  %s\n' "${differ[@]}" >&2
  echo "check-format: see the changes with '$format --dry-run FILE'; make them with '$format -i FILE'" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files, all formatted ($format)"
