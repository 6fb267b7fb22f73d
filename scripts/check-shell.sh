#!/usr/bin/env bash
# Every shell script git tracks through shellcheck, following the files they source
# (.shellcheckrc: beside the script). A script is one named *.sh or *.bash, or one whose first
# line runs sh, bash or dash. Changes nothing; fails on any finding, and where shellcheck is
# missing.
#
# usage: check-shell.sh
set -u
cd "$(dirname "$0")/.." || exit 1
command -v shellcheck >/dev/null || { echo "check-shell: shellcheck is not installed" >&2; exit 1; }

scripts=()
while IFS= read -r -d '' file; do
  { [ -f "$file" ] && [ ! -L "$file" ]; } || continue
  case $file in
    *.sh | *.bash) scripts+=("$file") ;;
    *) head -n 1 "$file" | grep -qE '^#!.*([/ ])(ba|da)?sh( |$)' && scripts+=("$file") ;;
  esac
done < <(git ls-files -z)
[ "${#scripts[@]}" -gt 0 ] || { echo "check-shell: no shell scripts found" >&2; exit 1; }

echo "check-shell: ${#scripts[@]} scripts"
shellcheck -x "${scripts[@]}"
