#!/usr/bin/env bash
# Takes the documentation screenshots from the real program under the current X display:
# docs/main-window.png (the clock) and docs/location-dialog.png (the Location dialog over it).
# Each is cut from the screen with the window manager's frame, so the title shows.
#
# usage: scripts/screenshots.sh BUILD_DIR    (make screenshots runs it under Xvfb)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
program="$build/shell/zonalume"
[ -x "$program" ] || { echo "screenshots: no $program (build first)" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "screenshots: no X display" >&2; exit 1; }

work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# x y width height of a window with its frame, from its absolute geometry and the frame
# extents the window manager reports.
framed_geometry() {
  local info x y w h l r t b
  info=$(xwininfo -id "$1")
  x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
  echo $((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))
}

# Cuts the rectangle covering all the given windows' frames out of a screenshot of the screen.
shoot() {
  local out=$1 x0=100000 y0=100000 x1=0 y1=0 x y w h
  shift
  for id in "$@"; do
    read -r x y w h < <(framed_geometry "$id")
    ((x < x0)) && x0=$x
    ((y < y0)) && y0=$y
    ((x + w > x1)) && x1=$((x + w))
    ((y + h > y1)) && y1=$((y + h))
  done
  import -window root "$work/screen.png"
  /usr/bin/convert "$work/screen.png" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage "$out"
  echo "screenshots: wrote $out"
}

mkdir -p "$root/docs"
(cd "$root/data" && exec "$program") &
pid=$!
# shellcheck source=display-lib.sh
source "$root/scripts/display-lib.sh"
main=$(find_window "^Zonalume - ") || exit 1
wait_settled "$main" || exit 1  # the first paint fits the window
xdotool windowmove --sync "$main" 40 40 2>/dev/null || true
wait_settled "$main" || exit 1
shoot "$root/docs/main-window.png" "$main"

# "Location" is the first item of the menu bar.
xdotool mousemove --window "$main" 30 12 click 1
dialog=$(find_window "^Select a Location$") || exit 1
wait_settled "$dialog" || exit 1
shoot "$root/docs/location-dialog.png" "$main" "$dialog"

# Close the dialog, then the clock, as a user would.
activate_window "$dialog" || true
xdotool key --clearmodifiers alt+F4 2>/dev/null
wait_until "the dialog to close" "$ZL_WAIT_SECONDS" \
  sh -c '! xdotool search --name "^Select a Location$"' >/dev/null || exit 1
activate_window "$main" || true
xdotool key --clearmodifiers alt+F4 2>/dev/null
wait_exit "$pid"
wait "$pid" 2>/dev/null || true
pid=
