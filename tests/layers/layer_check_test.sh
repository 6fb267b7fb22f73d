#!/usr/bin/env bash
# The layer checker on a copy of the source tree with the project's own rules: each case puts a
# fault into the copy and expects the checker's exact line, as the build of a target (a source
# file and the headers it reaches) or the whole-tree test runs it.
#
# usage: layer_check_test.sh LAYER_CHECK SOURCE_DIR
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --no-display
check=$1
source=$2

# The tree without build trees (folders holding a CMakeCache.txt) and hidden folders.
fresh_copy() {
  rm -rf "$work/tree"
  mkdir "$work/tree"
  for entry in "$source"/*; do
    [ -e "$entry/CMakeCache.txt" ] && continue
    cp -r "$entry" "$work/tree/"
  done
}
rules=cmake/layers.txt
model_rule="platform/model may include only platform/model, platform/api, platform/startup.h,\
 platform/drivers/driver.h, platform/drivers/window_metrics.h, base"

# expect NAME EXPECTED_LINE COMMAND...: the command fails with exactly EXPECTED_LINE on stderr.
expect() {
  local name=$1 expected=$2
  shift 2
  local got
  if got=$("$@" 2>&1); then
    problem "$name: passed; expected: $expected"
  elif [ "$got" != "$expected" ]; then
    problem "$name: said '$got'; expected '$expected'"
  fi
}

# As the build of a target runs it: the target's sources, a stamp and a depfile.
as_build() {
  (cd "$work/tree" && "$check" "$rules" . --stamp "$work/stamp" --depfile "$work/stamp.d" "$@")
}
whole_tree() {
  (cd "$work/tree" && "$check" "$rules" .)
}

# ---- The tree as it is passes, and the build's check writes its stamp and depfile; the depfile
# names the headers reached through other headers, so a change to one checks again.
fresh_copy
whole_tree || problem "the copied tree does not pass"
as_build platform/model/windows.cpp || problem "windows.cpp does not pass as the build checks it"
[ -e "$work/stamp" ] || problem "no stamp after a passing check"
grep -q "platform/model/model_state.h" "$work/stamp.d" ||
  problem "the depfile does not name model_state.h (reached through internal.h)"

# ---- A forbidden include, in a source file and in a header the source reaches; the failed
# check leaves no stamp, so the build tries again.
sed -i '1i #include "core/clock_state.h"' "$work/tree/platform/model/windows.cpp"
expect "stray include" \
  "platform/model/windows.cpp includes core/clock_state.h: $model_rule (line 1; the rules are in $rules)" \
  as_build platform/model/windows.cpp
[ -e "$work/stamp" ] && problem "a stamp after a failed check"
expect "stray include, whole tree" \
  "platform/model/windows.cpp includes core/clock_state.h: $model_rule (line 1; the rules are in $rules)" \
  whole_tree

# The source root and the file reached through a symbolic link, as when the build tree was
# configured from a linked path.
ln -s "$work/tree" "$work/link"
expect "stray include, the root through a link" \
  "platform/model/windows.cpp includes core/clock_state.h: $model_rule (line 1; the rules are in $rules)" \
  "$check" "$work/link/$rules" "$work/link" --stamp "$work/stamp" --depfile "$work/stamp.d" \
  "$work/link/platform/model/windows.cpp"

fresh_copy
sed -i '1i #include "platform/drivers/fltk/fltk_driver.h"' "$work/tree/platform/model/model_state.h"
expect "stray include in a header the source reaches" \
  "platform/model/model_state.h includes platform/drivers/fltk/fltk_driver.h: $model_rule (line 1; the rules are in $rules)" \
  as_build platform/model/windows.cpp

# ---- The toolkit's headers are closed to the core; a relative include is found beside the file.
fresh_copy
sed -i '1i #include <FL/Fl.H>' "$work/tree/core/clock_text.cpp"
expect "toolkit header in the core" \
  "core/clock_text.cpp includes <FL/Fl.H>: core may include only core, <absl/>, base (line 1; the rules are in $rules)" \
  as_build core/clock_text.cpp
fresh_copy
sed -i '1i #include "../platform/api/win_api.h"' "$work/tree/core/clock_text.cpp"
expect "relative include" \
  "core/clock_text.cpp includes platform/api/win_api.h: core may include only core, <absl/>, base (line 1; the rules are in $rules)" \
  as_build core/clock_text.cpp

# ---- A file's own rule: shell/main.cpp wires the program to the driver; the rest of shell/ may not.
fresh_copy
as_build shell/main.cpp || problem "shell/main.cpp does not pass"
sed -i '1i #include "platform/drivers/fltk/fltk_driver.h"' "$work/tree/shell/wnd_proc.cpp"
expect "the shell beside main.cpp" \
  "shell/wnd_proc.cpp includes platform/drivers/fltk/fltk_driver.h: shell may include only shell, platform/api, core, dialogs/dialog_procs.h, resources/resource_ids.h, base (line 1; the rules are in $rules)" \
  as_build shell/wnd_proc.cpp

# ---- A new file in a folder with a rule needs none; a new top-level folder does.
fresh_copy
printf '#include "platform/api/win_api.h"\n' >"$work/tree/platform/model/new_part.cpp"
whole_tree || problem "a new file in platform/model does not pass"
mkdir "$work/tree/extra"
printf 'int x;\n' >"$work/tree/extra/x.cpp"
expect "a folder without a rule" \
  "extra/x.cpp follows no layer rule: give its folder one in $rules" whole_tree

# ---- A rule that names a folder the tree does not have (a typo, a folder moved) fails.
fresh_copy
printf 'platform/modle: core\n' >>"$work/tree/$rules"
line=$(wc -l <"$work/tree/$rules")
expect "a rule for a folder that is not there" \
  "$rules:$line: 'platform/modle' is no folder or file of the source tree" whole_tree

# ---- A rule that allows what no file includes (a library no longer used, a header moved)
# fails the whole tree; a target's build checks only its own files and cannot tell.
fresh_copy
sed -i 's#^core: .*#& <date/>#' "$work/tree/$rules"
line=$(grep -n '^core:' "$work/tree/$rules" | cut -d: -f1)
expect "an entry nothing uses" \
  "$rules:$line: core may include <date/>, but no file of core includes it: take it out of the rule" \
  whole_tree
as_build core/clock_text.cpp || fail "an unused entry fails a target's build"
fresh_copy
sed -i 's#^\*: .*#& launcher#' "$work/tree/$rules"
line=$(grep -n '^\*:' "$work/tree/$rules" | cut -d: -f1)
expect "an entry for every file that nothing uses" \
  "$rules:$line: every file may include launcher, but no file includes it: take it out of the rule" \
  whole_tree
