#!/usr/bin/env bash
# The real program as a native Wayland client (FLTK 1.4): a headless Weston without XWayland,
# the program given WAYLAND_DISPLAY and no DISPLAY. Its window must be an xdg toplevel with the
# caption "Zonalume - Wayland" and the application id "zonalume" (the client's own protocol
# log, WAYLAND_DEBUG), and show the time: in Weston's screenshot, the text in its white client
# area, cut to the ink, must look like that of a reference instance on a private Xvfb at the
# same second (up to a shade at the glyphs' edges). Skips (status 77), saying why, when the program is built with FLTK 1.3 (X11
# only) or Weston cannot start here. The screenshot goes to SHOTS_DIR.
#
# usage: wayland_native_test.sh PROGRAM SHOTS_DIR FLTK_VERSION
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --no-display
program=$1
shots=$2
fltk_version=$3

skip() {
  echo "$test: skipped: $*" >&2
  exit 77
}

case $fltk_version in
  1.3.*) skip "built with FLTK $fltk_version, which has no Wayland backend" ;;
esac
command -v weston >/dev/null 2>&1 || skip "weston is not installed (Debian package weston)"
command -v weston-screenshooter >/dev/null 2>&1 ||
  skip "weston-screenshooter is not installed (Debian package weston)"

at_teardown stop_private_display

# A private runtime directory and socket; the pixman renderer, so that a screenshot has
# pixels; a seat of its own, which the toolkit needs; --debug lets the screenshooter in.
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
env -u WAYLAND_DISPLAY -u DISPLAY weston --backend=headless --renderer=pixman --fake-seat \
  --debug --width=640 --height=400 --socket=zonalume-native --log="$work/weston.log" \
  >"$work/weston.out" 2>&1 &
weston=$!
track "$weston"

socket_ready() {
  [ -S "$work/runtime/zonalume-native" ] && { echo ready; return 0; }
  kill -0 "$weston" 2>/dev/null || { echo "weston ended"; return 0; }
  return 1
}
ready=$(wait_until "Weston's socket" "$ZL_WAIT_SECONDS" socket_ready)
if [ "$ready" != ready ]; then
  tail -n 20 "$work/weston.log" "$work/weston.out" >&2 2>/dev/null
  skip "Weston cannot start here (its log above says why)"
fi

mkdir -p "$work/on-wayland" "$work/on-xvfb"
for dir in on-wayland on-xvfb; do
  printf 'Wayland:0\n' >"$work/$dir/zonalume.dat"
  printf '[Zonalume]\nTZ=GMT0\n' >"$work/$dir/zonalume.ini"
done
(cd "$work/on-wayland" && env -u DISPLAY WAYLAND_DISPLAY=zonalume-native WAYLAND_DEBUG=client \
  "$program" >/dev/null 2>"$work/protocol.log") &
client=$!
track "$client"

# The toplevel's title and application id, once the client has sent both.
toplevel() {
  local title app
  title=$(grep -a -c 'xdg_toplevel#[0-9]*\.set_title("Zonalume - Wayland")' "$work/protocol.log")
  app=$(grep -a -c 'xdg_toplevel#[0-9]*\.set_app_id("zonalume")' "$work/protocol.log")
  kill -0 "$client" 2>/dev/null || { echo "the program ended"; return 0; }
  [ "$title" -gt 0 ] && [ "$app" -gt 0 ] && { echo mapped; return 0; }
  echo "title sent: $title, app id sent: $app"
  return 1
}
keep_on_failure "$work/protocol.log"
state=$(wait_until "the clock's toplevel" "$ZL_WAIT_SECONDS" toplevel)
[ "$state" = mapped ] || fail "no toplevel \"Zonalume - Wayland\" with app id zonalume ($state)"

# The reference, an X11 client of the same build on a private Xvfb.
start_private_display "" || fail "no private Xvfb for the reference"
(cd "$work/on-xvfb" && FLTK_BACKEND=x11 exec "$program" >/dev/null) &
track $!
reference=$(find_window '^Zonalume - Wayland$') || fail "no reference window on Xvfb"
wait_steady "$reference" || fail "the reference window did not settle"

# The clock's time on Weston: the screenshot below the panel, cut to its white client area,
# then to the dark ink inside it (the pointer, which Weston shows near the window, may reach
# into the area with its light edge; the reference is cut the same way).
wayland_text() {
  local shot box
  rm -f "$work"/wayland-screenshot-*.png
  (cd "$work" && WAYLAND_DISPLAY=zonalume-native weston-screenshooter >/dev/null 2>&1) ||
    return 1
  shot=$(find "$work" -maxdepth 1 -name 'wayland-screenshot-*.png' | head -n 1)
  [ -n "$shot" ] || return 1
  /usr/bin/convert "$shot" -crop +0+40 +repage "$work/screen.png" || return 1
  # The white there, without what is thinner than a few pixels (the pointer's outline).
  box=$(/usr/bin/convert "$work/screen.png" -fill black +opaque "#FFFFFF" \
    -morphology Open Square:3 -format '%@' info:)
  /usr/bin/convert "$work/screen.png" -crop "$box" +repage -fuzz 25% -trim +repage \
    "$work/wayland.png"
}
reference_text() {
  import -silent -window "$reference" "$work/reference-window.png" 2>/dev/null || return 1
  /usr/bin/convert "$work/reference-window.png" -crop +0+25 +repage -fuzz 25% -trim +repage \
    "$work/reference.png"
}

same=0 previous=""
for ((tries = 0; tries < 10 && same < 2; tries++)); do
  mid_second 1
  wayland_text || fail "cannot take a screenshot on Weston"
  reference_text || fail "cannot take a screenshot on Xvfb"
  # The two backends blend a glyph's edge a shade apart: pixels that differ by more than a
  # fifth count, and none may (another digit differs in dozens). compare's first number,
  # whatever else it prints after it.
  differing=$(compare -metric AE -fuzz 20% "$work/wayland.png" "$work/reference.png" null: 2>&1 |
    awk '{print $1 + 0}')
  if awk -v d="$differing" 'BEGIN { exit !(d < 1) }'; then
    now=$(md5sum <"$work/wayland.png")
    [ "$now" != "$previous" ] && same=$((same + 1))  # the clock ticks there too
    previous=$now
  fi
done
mkdir -p "$shots" && cp "$work/screen.png" "$shots/wayland-native.png"
[ "$same" -ge 2 ] || fail "on Wayland the clock does not show the time the reference shows" \
  "($(identify -format '%wx%h' "$work/wayland.png") against" \
  "$(identify -format '%wx%h' "$work/reference.png"))"
echo "$test: \"Zonalume - Wayland\" (app id zonalume) a native Wayland toplevel, its time as on Xvfb"
