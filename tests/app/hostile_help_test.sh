#!/usr/bin/env bash
# Hostile help pages as ZONALUME.HLP, each opened with Help > Index (real keys): a cell that
# spans 1000 columns, a row of 1000 cells, 10000 nested tables, font sizes of +40 and 60 and 48
# nested +1. The program must show the page (its title names the viewer) and keep running.
#
# usage: hostile_help_test.sh PROGRAM
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --display
program=$1

printf 'Harbour:0\n' >"$work/zonalume.dat"
printf '[Zonalume]\nTZ=GMT0\n' >"$work/zonalume.ini"

repeat() {
  local i
  for ((i = 0; i < $2; i++)); do printf '%s' "$1"; done
}

# page NAME HTML: shows HTML, titled NAME, as the program's help and checks that it lives on.
page() {
  local name=$1
  printf '<title>%s</title>%s\n' "$name" "$2" >"$work/ZONALUME.HLP"
  (cd "$work" && exec "$program" >/dev/null 2>"$work/$name.err") &
  pid=$!
  track "$pid"
  local wid
  wid=$(find_window '^Zonalume - Harbour$') || fail "$name: no main window appeared"
  wait_settled "$wid" || fail "$name: the main window did not settle"
  activate_window "$wid" || fail "$name: the main window did not become active"
  xdotool key --delay 150 alt+h i
  local help
  if ! help=$(find_window "^$name\$"); then
    problem "$name: no help window ($(head -c 300 "$work/$name.err"))"
  elif ! wait_settled "$help"; then
    problem "$name: the help window did not settle ($(head -c 300 "$work/$name.err"))"
  else
    kill -0 "$pid" 2>/dev/null || problem "$name: the program ended ($(head -c 300 "$work/$name.err"))"
  fi
  kill "$pid" 2>/dev/null
  reap "$pid"
}

page Span '<table><tr><td colspan=1000>c</td></tr></table>'
page Cells "<table><tr>$(repeat '<td>c</td>' 1000)</tr></table>"
page Deep "$(repeat '<table><tr><td>' 10000)x"
page Large '<font size=+40>x</font><font size=60>y</font>'
page Small "$(repeat '<font size=+1>' 48)z"
[ "$zl_problems" -eq 0 ] && echo "$test: every page shown, the program still running"
