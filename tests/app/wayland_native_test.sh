#!/usr/bin/env bash
# The real program as a native Wayland client (FLTK 1.4): a headless Weston without XWayland,
# the program given WAYLAND_DISPLAY and no DISPLAY (a Weston before 15, as trixie's, gives a
# headless output no seat, without which the toolkit crashes: there the Weston on Xvfb below
# serves for this too). Its window must be an xdg toplevel with the
# caption "Zonalume - Wayland" and the application id "zonalume" (the client's own protocol
# log, WAYLAND_DEBUG), and show the time: in Weston's screenshot, the text in its white client
# area, cut to the ink, must look like that of a reference instance on a private Xvfb at the
# same second (up to a shade at the glyphs' edges).
#
# Then input, which a headless Weston takes from nowhere: the program again under a Weston that
# runs as a window on a private Xvfb of its own (its X11 backend, still without XWayland), whose
# keyboard xdotool drives. Weston hands the keys to the clock as any Wayland keyboard's: Alt+L
# opens the Location dialog and Return closes it, Alt+H then A opens About and Return closes
# it, each seen as its toplevel made and destroyed in the protocol log; Alt+H then I opens the
# help viewer, whose toplevel (in Weston's own protocol log) has the application id "zonalume"
# too, and Escape closes it; and Alt+F4 ends the program with status 0.
#
# Skips (status 77), saying why, when the program is built with FLTK 1.3 (X11 only) or Weston
# (or its X11 backend, for the input) cannot start here. The screenshot goes to SHOTS_DIR.
#
# usage: wayland_native_test.sh PROGRAM SHOTS_DIR FLTK_VERSION
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --no-display
program=$1
shots=$2
fltk_version=$3

case $fltk_version in
  1.3.*) skip "built with FLTK $fltk_version, which has no Wayland backend" ;;
esac
command -v weston >/dev/null 2>&1 || skip "weston is not installed (Debian package weston)"
command -v weston-screenshooter >/dev/null 2>&1 ||
  skip "weston-screenshooter is not installed (Debian package weston)"

backend=$(find /usr/lib -path '*/libweston-*/x11-backend.so' -print -quit 2>/dev/null)
[ -n "$backend" ] || skip "Weston's X11 backend is missing, so no keys can reach a Wayland client"

at_teardown stop_private_display

# A private runtime directory; the pixman renderer, so that a screenshot has pixels; --debug
# lets the screenshooter in.
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

# The Weston for the input: a window on a private Xvfb of its own, without a window manager
# (none takes Alt+F4), its seat's keyboard that of the X server. Sets input_display and wid
# (Weston's X window); its socket is zonalume-input.
start_input_weston() {
  Xvfb -noreset -br -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/input-display" \
    >/dev/null 2>&1 &
  track $!
  wait_until "the input Xvfb to print its display number" "$ZL_WAIT_SECONDS" \
    test -s "$work/input-display" || fail "no private Xvfb for the input"
  input_display=":$(head -n1 "$work/input-display")"
  env -u WAYLAND_DISPLAY DISPLAY="$input_display" weston --backend=x11 --renderer=pixman --debug \
    --idle-time=0 --width=640 --height=400 --socket=zonalume-input \
    --log="$work/weston-x11.log" >"$work/weston-x11.out" 2>&1 &
  track $!
  wid=$(wait_until "Weston's window on the input Xvfb" "$ZL_WAIT_SECONDS" compositor) || {
    tail -n 20 "$work/weston-x11.log" "$work/weston-x11.out" >&2 2>/dev/null
    skip "Weston's X11 backend cannot start here (its log above says why)"
  }
  wait_until "Weston's input socket" "$ZL_WAIT_SECONDS" test -S "$work/runtime/zonalume-input" ||
    fail "Weston on the input Xvfb made no socket"
}
# Weston's window, by its class (it sets no WM_NAME, which xdotool's --name reads).
compositor() {
  DISPLAY=$input_display xdotool search --class '^Weston Compositor$' 2>/dev/null | head -n 1 |
    grep . && return 0
  echo "no Weston window on $input_display"
  return 1
}

if weston --help 2>&1 | grep -q -- '--fake-seat'; then
  # Headless, with a seat of its own, which the toolkit needs.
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
  native=zonalume-native
  start_input_weston
else
  echo "$test: $(weston --version) has no --fake-seat: the time is read on the Weston on Xvfb"
  start_input_weston
  native=zonalume-input
fi

mkdir -p "$work/on-wayland" "$work/on-xvfb"
for dir in on-wayland on-xvfb; do
  printf 'Wayland:0\n' >"$work/$dir/zonalume.dat"
  printf '[Zonalume]\nTZ=GMT0\n' >"$work/$dir/zonalume.ini"
done
(cd "$work/on-wayland" && env -u DISPLAY WAYLAND_DISPLAY=$native WAYLAND_DEBUG=client \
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
  (cd "$work" && WAYLAND_DISPLAY=$native weston-screenshooter >/dev/null 2>&1) ||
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
  # The two backends draw a glyph's edges differently (Cairo on Wayland, Xft on X11: a pixel
  # at an edge up to three quarters apart, where one digit sits at another fraction of a
  # pixel). Blurred by a pixel, those differences stay under a fifth, while any two digits
  # of the clock's font differ by a third or more somewhere: the images agree when they are
  # the same size and their blurred difference nowhere reaches 27%.
  peak=100
  if [ "$(identify -format '%wx%h' "$work/wayland.png")" = \
    "$(identify -format '%wx%h' "$work/reference.png")" ]; then
    peak=$(/usr/bin/convert "$work/wayland.png" "$work/reference.png" -colorspace Gray \
      -blur 0x1 -compose difference -composite -format '%[fx:round(maxima*100)]' info:) ||
      fail "cannot compare the two screenshots"
  fi
  if [ "$peak" -lt 27 ]; then
    now=$(md5sum <"$work/wayland.png")
    [ "$now" != "$previous" ] && same=$((same + 1))  # the clock ticks there too
    previous=$now
  fi
done
mkdir -p "$shots" && cp "$work/screen.png" "$shots/wayland-native.png"
[ "$same" -ge 2 ] || fail "on Wayland the clock does not show the time the reference shows" \
  "($(identify -format '%wx%h' "$work/wayland.png") against" \
  "$(identify -format '%wx%h' "$work/reference.png"), the last difference ${peak}%)"
echo "$test: \"Zonalume - Wayland\" (app id zonalume) a native Wayland toplevel, its time as on Xvfb"

# ---- Input, on the Weston on Xvfb, to a clock of its own (the first one ended, so that the
# keyboard goes to this one).
kill "$client" 2>/dev/null
wait_exit "$client" || fail "the first clock did not end on SIGTERM"
reap "$client"
# Every client's requests, from Weston's own protocol log: the help viewer is a client of its own.
WAYLAND_DISPLAY=zonalume-input weston-debug -o "$work/input-weston-proto.log" proto \
  >/dev/null 2>&1 &
track $!
keep_on_failure "$work/input-weston-proto.log"
mkdir -p "$work/input"
cp "$work/on-wayland/zonalume.dat" "$work/on-wayland/zonalume.ini" "$work/input/"
(cd "$work/input" && exec env -u DISPLAY WAYLAND_DISPLAY=zonalume-input WAYLAND_DEBUG=client \
  "$program" >/dev/null 2>"$work/input-protocol.log") &
clock=$!
track "$clock"

# In the client's protocol log: the toplevel titled like PATTERN (its number), one made after
# the log had LINES lines, or that toplevel destroyed.
toplevel_titled() {
  local id
  id=$(tail -n "+$(($2 + 1))" "$work/input-protocol.log" |
    grep -a -o "xdg_toplevel#[0-9]*\.set_title(\"$1" | head -n 1 | sed 's/[^#]*#\([0-9]*\).*/\1/')
  kill -0 "$clock" 2>/dev/null || { echo "the program ended"; return 1; }
  [ -n "$id" ] && { echo "$id"; return 0; }
  echo "no toplevel titled like \"$1\" yet"
  return 1
}
toplevel_destroyed() {
  grep -a -q "xdg_toplevel#$1\.destroy()" "$work/input-protocol.log" && return 0
  echo "toplevel $1 still there"
  return 1
}
keyboard_entered() {
  grep -a -q 'wl_keyboard#[0-9]*\.enter(' "$work/input-protocol.log" && return 0
  echo "no keyboard focus yet"
  return 1
}
popup_made() {
  tail -n "+$(($1 + 1))" "$work/input-protocol.log" | grep -a -q '\.get_popup(' && return 0
  echo "no popup made yet"
  return 1
}
lines() {
  wc -l <"$work/input-protocol.log"
}
# The help viewer, in Weston's log: the client (its address there) whose toplevel is titled
# "Zonalume Help", once it has sent its application id "zonalume"; or that toplevel destroyed.
viewer_shown() {
  local client
  client=$(grep -a 'xdg_toplevel@[0-9]*\.set_title("Zonalume Help")' \
    "$work/input-weston-proto.log" | grep -a -o 'client 0x[0-9a-f]*' | head -n 1)
  [ -n "$client" ] || { echo "no toplevel titled \"Zonalume Help\" yet"; return 1; }
  grep -a "$client " "$work/input-weston-proto.log" | grep -a -q 'set_app_id("zonalume")' ||
    { echo "the viewer's toplevel has no app id \"zonalume\" yet"; return 1; }
  echo "$client"
}
viewer_closed() {
  grep -a "$1 " "$work/input-weston-proto.log" | grep -a -q 'xdg_toplevel@[0-9]*\.destroy()' &&
    return 0
  echo "the viewer's toplevel is still there"
  return 1
}
# A key pressed and released as a hand does, on the input Xvfb, whose focus is Weston's window.
key() {
  DISPLAY=$input_display xdotool key --clearmodifiers "$1"
}
# Opens a window with KEYS... and waits for its toplevel titled like PATTERN; prints its number.
opens() {
  local pattern=$1 before k
  shift
  before=$(lines)
  for k in "$@"; do key "$k"; done
  wait_until "the toplevel \"$pattern\"" "$ZL_WAIT_SECONDS" toplevel_titled "$pattern" "$before"
}

wait_until "the clock's toplevel on the input Weston" "$ZL_WAIT_SECONDS" \
  toplevel_titled "Zonalume - Wayland" 0 >/dev/null || fail "the clock showed no toplevel there"
DISPLAY=$input_display xdotool windowfocus --sync "$wid" ||
  fail "cannot give Weston's window the input Xvfb's focus"
wait_until "the clock to have the keyboard" "$ZL_WAIT_SECONDS" keyboard_entered >/dev/null ||
  fail "Weston gave the clock no keyboard focus"

location=$(opens "Select a Location" alt+l) || fail "Alt+L did not open the Location dialog"
key Return
wait_until "the Location dialog to close" "$ZL_WAIT_SECONDS" toplevel_destroyed "$location" \
  >/dev/null || fail "Return did not close the Location dialog"

before=$(lines)
key alt+h
wait_until "the Help menu to open" "$ZL_WAIT_SECONDS" popup_made "$before" >/dev/null ||
  fail "Alt+H did not open the Help menu"
about=$(opens "About Zonalume" a) || fail "A in the Help menu did not open the About box"
key Return
wait_until "the About box to close" "$ZL_WAIT_SECONDS" toplevel_destroyed "$about" >/dev/null ||
  fail "Return did not close the About box"

# Help, Index: the viewer's window has the clock's application id; Escape closes it.
before=$(lines)
key alt+h
wait_until "the Help menu to open" "$ZL_WAIT_SECONDS" popup_made "$before" >/dev/null ||
  fail "Alt+H did not open the Help menu"
key i
viewer=$(wait_until "the help viewer's toplevel" "$ZL_WAIT_SECONDS" viewer_shown) ||
  fail "Help, Index showed no viewer window with the app id zonalume"
key Escape
wait_until "the help viewer to close" "$ZL_WAIT_SECONDS" viewer_closed "$viewer" >/dev/null ||
  fail "Escape did not close the help viewer"

key alt+F4
wait_exit "$clock" || fail "Alt+F4 did not end the program"
reap "$clock"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "$test: on Weston's keyboard, Location, About and Help (app id zonalume) opened and closed," \
  "Alt+F4 ended it (0)"
