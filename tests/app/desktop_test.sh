#!/usr/bin/env bash
# The real program on the X display: starts it on a copy of the shipped data, checks its title
# ("Zonalume - " and the data file's first location), the size of its window against the
# fitting formula, that the time is drawn dark on white, and that closing it ends the program
# with status 0.
#
# usage: desktop_test.sh PROGRAM DATA_DIR SYSTEM_METRICS_HEADER
set -u
program=$1
data=$2
metrics_header=$3

fail() {
  echo "desktop_test: $*" >&2
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

[ -n "${DISPLAY:-}" ] || fail "no X display (run under scripts/with-display.sh)"
[ -f "$data/zonalume.dat" ] || fail "no $data/zonalume.dat"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$data"/* "$work"/

# The metrics the window is fitted with: platform/model/system_metrics.h.
metric() {
  sed -n "s/.*constexpr int $1 = \([0-9]*\);.*/\1/p" "$metrics_header"
}
border_w=$(metric kBorderWidth)
border_h=$(metric kBorderHeight)
caption=$(metric kCaptionHeight)
button=$(metric kCaptionButtonWidth)
menu=$(metric kMenuHeight)
font_h=$(metric kFontHeight)
ave=$(metric kFontAveCharWidth)
[ -n "$border_w$border_h$caption$button$menu$font_h$ave" ] || fail "cannot read the metrics"

# The first location: the data file's first non-empty line up to its first colon.
first=$(grep -v '^$' "$work/zonalume.dat" | head -n 1 | cut -d: -f1 | tr -d '\r')
title="Zonalume - $first"

(cd "$work" && exec "$program") &
pid=$!

wid=$(timeout 10 xdotool search --sync --name "^Zonalume - " | head -n 1)
[ -n "$wid" ] || fail "no window titled \"Zonalume - ...\" appeared"
# The first paint re-titles and re-sizes; give the window manager a moment to settle.
sleep 1

name=$(xdotool getwindowname "$wid")
[ "$name" = "$title" ] || fail "title is \"$name\", expected \"$title\""

# The model's frame is the formula's size; the toolkit window is that frame without the model's
# borders and caption (the window manager draws its own), i.e. the menu bar and client area.
title_len=${#title}
frame_w=$((2 * border_w + 3 * button + title_len * ave))
frame_h=$((2 * border_h + caption + menu + font_h * 3 / 2))
want_w=$((frame_w - 2 * border_w))
want_h=$((frame_h - 2 * border_h - caption))
geometry=$(xwininfo -id "$wid" | sed -n 's/^ *\(Width\|Height\): *\([0-9]*\)/\2/p' | tr '\n' ' ')
read -r got_w got_h <<<"$geometry"
[ "$got_w" = "$want_w" ] && [ "$got_h" = "$want_h" ] ||
  fail "window is ${got_w}x${got_h}, expected ${want_w}x${want_h}"

# The client area below the menu bar: mostly white, with dark pixels where the time is drawn.
shot="$work/shot.png"
import -window "$wid" "$shot" 2>/dev/null || fail "cannot take a screenshot"
client_h=$((want_h - menu))
read -r darkest mean < <(/usr/bin/convert "$shot" -crop "${want_w}x${client_h}+0+${menu}" +repage \
  -colorspace Gray -format "%[fx:minima] %[fx:mean]\n" info:)
awk -v d="$darkest" -v m="$mean" 'BEGIN { exit !(d < 0.3 && m > 0.7) }' ||
  fail "client area does not show dark text on white (darkest $darkest, mean $mean)"

# Close it as a user would; the program must end with status 0.
xdotool windowactivate --sync "$wid" >/dev/null 2>&1
xdotool key --clearmodifiers alt+F4 2>/dev/null
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  fail "the program did not end after its window was closed"
fi
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status, expected 0"
echo "desktop_test: \"$title\" ${got_w}x${got_h}, time drawn, closed with status 0"
