#!/usr/bin/env bash
# The real program on a Wayland desktop: a headless Weston with XWayland (Weston 10's
# `--xwayland`), the clock on its X display. Its window must be mapped with its caption and show
# the time: its text, cut to the ink, must look like that of a reference instance on a private
# Xvfb at the same second (the same program and fonts, so the same pixels). The test skips
# (status 77) only when Weston cannot start here, and says why. The window's shot goes to
# SHOTS_DIR.
#
# usage: wayland_test.sh PROGRAM SHOTS_DIR
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
# Its two displays are its own (the reference's Xvfb is started below).
test_setup --no-display
program=$1
shots=$2

command -v weston >/dev/null 2>&1 || skip "weston is not installed (Debian package weston)"
command -v Xwayland >/dev/null 2>&1 || skip "Xwayland is not installed (Debian package xwayland)"

at_teardown stop_private_display

# Weston's own runtime directory (it must be private), its socket named for this test, and its
# log, where the XWayland module says which X display it listens on.
mkdir -m 0700 "$work/runtime"
env -u WAYLAND_DISPLAY -u DISPLAY XDG_RUNTIME_DIR="$work/runtime" \
  weston --backend=headless-backend.so --xwayland --socket=zonalume-test \
  --log="$work/weston.log" >"$work/weston.out" 2>&1 &
weston=$!
track "$weston"

# The X display, once Weston's log names it; nothing while Weston has ended.
xwayland_display() {
  local display
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" \
    2>/dev/null | head -n 1)
  if [ -n "$display" ]; then
    echo "$display"
    return 0
  fi
  if ! kill -0 "$weston" 2>/dev/null; then
    echo "weston ended"
    return 0
  fi
  echo "no X display in Weston's log yet"
  return 1
}
display=$(wait_until "Weston's XWayland display" "$ZL_WAIT_SECONDS" xwayland_display)
if [ "$display" = "weston ended" ] || [ -z "$display" ]; then
  echo "$test: Weston's output:" >&2
  tail -n 20 "$work/weston.log" "$work/weston.out" >&2 2>/dev/null
  skip "Weston cannot start here (its log above says why)"
fi

# The reference on a private Xvfb (openbox frames it there).
start_private_display "" || fail "no private Xvfb for the reference"
xvfb_display=$DISPLAY

# start DISPLAY NAME: the program on DISPLAY in its own directory with the one place "Wayland"
# at UTC, the user's zone UTC. Sets wid to its window once its name is the place's title.
start() {
  mkdir -p "$work/$2"
  printf 'Wayland:0\n' >"$work/$2/zonalume.dat"
  printf '[Zonalume]\nTZ=GMT0\n' >"$work/$2/zonalume.ini"
  (cd "$work/$2" && DISPLAY=$1 exec "$program" >/dev/null) &
  track $!
  wid=$(DISPLAY=$1 find_window '^Zonalume - Wayland$')
}

start "$display" on-wayland || fail "no window titled \"Zonalume - Wayland\" on XWayland"
wayland=$wid
# Weston sets no _NET_FRAME_EXTENTS, so wait_settled's test of a frame does not apply here.
DISPLAY=$display wait_steady "$wayland" || fail "the window on XWayland was not mapped or did not settle"
start "$xvfb_display" on-xvfb || fail "no reference window on Xvfb"
reference=$wid
DISPLAY=$xvfb_display wait_steady "$reference" || fail "the reference window did not settle"

title=$(DISPLAY=$display xdotool getwindowname "$wayland")
[ "$title" = "Zonalume - Wayland" ] || fail "the caption on XWayland is \"$title\""
DISPLAY=$display xprop -id "$wayland" _NET_WM_NAME | grep -q '"Zonalume - Wayland"' ||
  fail "the window on XWayland has no _NET_WM_NAME of \"Zonalume - Wayland\""

# text DISPLAY WID NAME: the client area below the 25-pixel menu bar, cut to the time's ink.
text() {
  DISPLAY=$1 import -silent -window "$2" "$work/$3-window.png" 2>/dev/null || return 1
  /usr/bin/convert "$work/$3-window.png" -crop +0+25 +repage -trim +repage "$work/$3.png"
}

# The same text at the same second; a pair of shots that straddles a second is taken again.
same=0 previous=""
for ((tries = 0; tries < 10 && same < 2; tries++)); do
  mid_second 1
  text "$display" "$wayland" wayland || fail "cannot take a screenshot on XWayland"
  text "$xvfb_display" "$reference" reference || fail "cannot take a screenshot on Xvfb"
  if same_pixels "$work/wayland.png" "$work/reference.png"; then
    now=$(md5sum <"$work/wayland.png")
    # Two matches at different seconds: the clock ticks there too.
    [ "$now" != "$previous" ] && same=$((same + 1))
    previous=$now
  fi
done
[ "$same" -ge 2 ] || fail "on XWayland the clock does not show the time the reference shows" \
  "($(identify -format '%wx%h' "$work/wayland.png") against" \
  "$(identify -format '%wx%h' "$work/reference.png"))"
read -r darkest < <(/usr/bin/convert "$work/wayland.png" -colorspace Gray -format '%[fx:minima]' info:)
awk -v d="$darkest" 'BEGIN { exit !(d < 0.3) }' || fail "no dark text on XWayland (darkest $darkest)"
mkdir -p "$shots" && cp "$work/wayland-window.png" "$shots/wayland.png"
echo "$test: \"$title\" mapped on Weston's XWayland ($display), its time as on Xvfb"
