#!/usr/bin/env bash
# Images that once got past the help viewer's check (IMAGES, the help fuzzing seeds: a GIF
# with a trailer before a 16000 x 16000 image, a truncated GIF, a JPEG whose restart marker
# hides a 16000 x 16000 frame behind a decoy, a JPEG of too many scans), each shown on a page
# opened with Help > Index (real keys). The viewer must show the page and keep running, its peak
# resident memory within its address-space limit (resident, as a sanitizer build reserves far
# more address space and so runs without the limit), the clock must keep ticking, and it must
# close with status 0 and nothing on standard error.
#
# usage: help_images_test.sh PROGRAM IMAGES_DIR LIMIT_KB   (on an X display with a window manager)
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --display
program=$1
images=$2
limit_kb=$3
printf 'Harbour:0\n' >"$work/zonalume.dat"
printf '[Zonalume]\nTZ=GMT0\n' >"$work/zonalume.ini"

found=0
for image in "$images"/*.gif "$images"/*.jpg; do
  [ -f "$image" ] || continue
  found=1
  name=${image##*/}
  cp "$image" "$work/$name"
  printf '<title>Image %s</title><p>Before <img src="%s"> after</p>' "$name" "$name" \
    >"$work/ZONALUME.HLP"
  (cd "$work" && exec "$program" >/dev/null 2>"$work/stderr") &
  pid=$!
  track "$pid"
  main=$(find_window '^Zonalume - Harbour$') || fail "$name: no main window appeared"
  wait_settled "$main" || fail "$name: the main window did not settle"
  activate_window "$main" || fail "$name: the main window did not become active"
  xdotool key --clearmodifiers alt+h
  wait_until "the Help menu to open" "$ZL_WAIT_SECONDS" popup_shown >/dev/null ||
    fail "$name: the Help menu did not open"
  xdotool key i
  help=$(find_window "^Image $name\$") || fail "$name: the viewer did not show the page"
  wait_settled "$help" || fail "$name: the viewer's window did not settle"
  rm -f "$work/last.png"
  for tick in 1 2 3; do
    wait_until "tick $tick" 3 window_ticked "$main" >/dev/null || fail "$name: the clock stopped"
  done
  viewer=$(pgrep -P "$pid" -x zonalume-help) || fail "$name: the viewer is not running"
  peak=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$viewer/status")
  { [ -n "$peak" ] && [ "$peak" -le "$limit_kb" ]; } ||
    fail "$name: the viewer's peak resident memory is ${peak:-unknown} kB, over $limit_kb kB"
  activate_window "$main" || fail "$name: the main window did not become active again"
  xdotool key --clearmodifiers alt+F4
  wait_exit "$pid" || fail "$name: the clock did not end when its window was closed"
  reap "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "$name: the clock ended with status $status"
  [ ! -s "$work/stderr" ] || fail "$name: the clock wrote: $(head -c 300 "$work/stderr")"
  echo "$test: $name: shown, the viewer at $peak kB at most, the clock ticking, a clean close"
done
[ "$found" -eq 1 ] || fail "no images in $images"
