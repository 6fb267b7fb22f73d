#!/usr/bin/env bash
# The shell tests' harness (scripts/test-harness.sh) on small scripts that use it: a failure
# ends the script with status 1 in the test's name, and its tracked process and its directory
# go with it; a noted problem fails a script that runs to its end; reap gives a process's
# status; the teardown steps run; a file kept on failure goes when the script passes.
#
# This script does not run on the harness it tests: its verdict, its directory and its trap
# are its own.
#
# usage: harness_test.sh SOURCE_DIR
set -u
harness=$1/scripts/test-harness.sh
failures=0
problem() {
  echo "harness_test: $*" >&2
  failures=$((failures + 1))
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# case_script NAME BODY: a script NAME.sh on the harness, without a display, running BODY; it
# writes its directory to NAME.work.
case_script() {
  printf '%s\n' '#!/usr/bin/env bash' 'set -u' "source '$harness'" 'test_setup --no-display' \
    "echo \"\$work\" >'$work/$1.work'" "$2" >"$work/$1.sh"
  chmod +x "$work/$1.sh"
}
# run_case NAME STATUS MESSAGE: the script ends with STATUS, MESSAGE (when given) on its
# standard error, and its directory removed.
run_case() {
  local got err
  # A teardown that waits for a process it did not end would wait for ever.
  env -u DISPLAY timeout 60 "$work/$1.sh" >/dev/null 2>"$work/$1.err"
  got=$?
  err=$(cat "$work/$1.err")
  [ "$got" = "$2" ] || problem "$1: status $got, expected $2 ($err)"
  [ -z "$3" ] || grep -qxF -e "$3" "$work/$1.err" || problem "$1: said '$err', expected '$3'"
  [ -s "$work/$1.work" ] || { problem "$1: wrote no directory"; return; }
  [ ! -e "$(cat "$work/$1.work")" ] || problem "$1: its directory was left"
}

# A test that cannot run here: status 77 and the reason, its directory removed.
case_script skipping "skip 'no such thing here'; echo after >&2"
run_case skipping 77 "skipping: skipped: no such thing here"

# A failure with a process running: both end, the process by the teardown.
case_script failing "sleep 300 & track \$!; echo \$! >'$work/failing.pid'; fail 'it broke'; echo after"
run_case failing 1 "failing: it broke"
grep -q 'did not end on SIGTERM' "$work/failing.err" &&
  problem "failing: a process that ended on SIGTERM was taken for one that did not"
pid=$(cat "$work/failing.pid")
! kill -0 "$pid" 2>/dev/null || { problem "failing: its process $pid is still running"; kill "$pid"; }

# A process that ignores SIGTERM is killed once the wait's bound has passed.
case_script stubborn "sh -c 'trap \"\" TERM; : >\"\$0\"; while :; do sleep 0.1; done' \"\$work/ready\" &
track \$!; echo \$! >'$work/stubborn.pid'
wait_until 'the trap to be set' 30 test -e \"\$work/ready\" || exit 2; ZL_WAIT_SECONDS=1; fail 'stuck'"
run_case stubborn 1 "stubborn: stuck"
pid=$(cat "$work/stubborn.pid")
grep -qxF "stubborn: process $pid did not end on SIGTERM; killed" "$work/stubborn.err" ||
  problem "stubborn: did not say it killed $pid ($(cat "$work/stubborn.err"))"
! kill -0 "$pid" 2>/dev/null || { problem "stubborn: its process $pid is still running"; kill -KILL "$pid"; }

# A failure inside $(...) ends only that subshell; the caller's `|| exit 1` ends the script.
case_script in_subshell "x=\$(fail 'inner') || exit 1; echo after >&2"
run_case in_subshell 1 "in_subshell: inner"
grep -q after "$work/in_subshell.err" && problem "in_subshell: the script went on after the failure"

# Problems: the script goes on to its end and then fails.
case_script problems "problem one; problem two; echo 'went on' >&2"
run_case problems 1 "problems: 2 problem(s), see above"
grep -q 'went on' "$work/problems.err" || problem "problems: the script stopped at a problem"

# reap: the status of a tracked process, which the teardown then leaves alone.
case_script reaped "sh -c 'exit 3' & p=\$!; track \$p; reap \$p; s=\$?; [ \$s = 3 ] || fail \"reap gave \$s\""
run_case reaped 0 ""

# A passing script: the teardown steps run, the file kept on failure goes.
case_script passing "step() { echo 'step ran' >&2; }; at_teardown step
f=\$(mktemp); echo \"\$f\" >'$work/passing.kept'; keep_on_failure \"\$f\""
run_case passing 0 "step ran"
[ ! -e "$(cat "$work/passing.kept")" ] || problem "passing: the file kept on failure was left"

# A failing script keeps that file and names it.
case_script keeping "f=\$(mktemp); echo \"\$f\" >'$work/keeping.kept'; keep_on_failure \"\$f\"; fail no"
run_case keeping 1 "keeping: no"
kept=$(cat "$work/keeping.kept")
grep -qxF "keeping: $kept is kept" "$work/keeping.err" || problem "keeping: did not name $kept"
[ -e "$kept" ] || problem "keeping: the file kept on failure was removed"
rm -f "$kept"

# A display test without a display, and a setup called wrongly, say so.
printf '%s\n' '#!/usr/bin/env bash' "source '$harness'" 'test_setup --display' >"$work/no_x.sh"
printf '%s\n' '#!/usr/bin/env bash' "source '$harness'" 'test_setup --fast' >"$work/bad_setup.sh"
chmod +x "$work/no_x.sh" "$work/bad_setup.sh"
for name in no_x bad_setup; do
  env -u DISPLAY "$work/$name.sh" 2>"$work/$name.err"
  [ $? = 1 ] || problem "$name: did not end with status 1"
done
grep -qxF 'no_x: no X display (run under scripts/with-display.sh)' "$work/no_x.err" ||
  problem "no_x: said '$(cat "$work/no_x.err")'"
grep -qxF "bad_setup: test_setup takes --display or --no-display, not '--fast'" \
  "$work/bad_setup.err" || problem "bad_setup: said '$(cat "$work/bad_setup.err")'"

# The pixel comparison: compare's count read in each ImageMagick's form, an error never taken
# for a count, and two real images the same or one pixel apart.
while IFS='|' read -r printed count; do
  got=$(source "$1/scripts/display-lib.sh" && pixel_count "$(printf '%b' "$printed")") || got=error
  [ "$got" = "$count" ] || problem "pixel_count '$printed': gave $got, expected $count"
done <<'EOF'
0|0
0 (0)|0
37|37
37 (0.00112)|37
1.5e+06 (0.25)|1500000
compare: warning: a profile\n0 (0)|0
compare: image widths or heights differ `a.png' @ error/compare.c/CompareImages/1035.|error
|error
EOF
if ! { convert -size 4x3 xc:white "$work/white.png" && cp "$work/white.png" "$work/white2.png" &&
  convert "$work/white.png" -fill black -draw 'point 1,1' "$work/dot.png" &&
  convert -size 5x3 xc:white "$work/wide.png"; }; then
  problem "convert cannot make the images"
fi
pixels() { (source "$1/scripts/display-lib.sh" && "$2" "$work/$3.png" "$work/$4.png"); }
while read -r helper a b expected; do
  pixels "$1" "$helper" "$a" "$b" 2>/dev/null && got=yes || got=no
  [ "$got" = "$expected" ] || problem "$helper $a $b: said $got, expected $expected"
done <<'EOF'
same_pixels white white2 yes
same_pixels white dot no
same_pixels white wide no
same_pixels white missing no
pixels_differ white dot yes
pixels_differ white white2 no
pixels_differ white wide no
pixels_differ white missing no
EOF
[ "$failures" = 0 ] || exit 1
echo "harness_test: fail, skip, problem, track, reap, at_teardown, keep_on_failure and the pixel comparison"
