# shellcheck shell=bash
# Shell helpers for everything that drives programs on an X display: a private Xvfb with
# openbox, and waits for states (a window shown, settled, gone; a process ended) that poll with
# a generous bound and, on the bound, say what they waited for and what they saw. Sourced by
# scripts/with-display.sh, scripts/find-window.sh, the test harness (scripts/test-harness.sh)
# and the screenshot script.
#
# The waits never sleep a fixed time to let something happen: they poll, and return 1 on the
# bound after saying so on standard error; the caller says what then failed.

# How long a wait polls before it gives up, in seconds. A loaded machine can take seconds to
# start a server or map a window; only a failing test waits this long.
: "${ZL_WAIT_SECONDS:=30}"

# The path of libfaketime's preload library (Debian package faketime), or nothing.
find_libfaketime() {
  local lib
  for lib in /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1; do
    [ -e "$lib" ] && { echo "$lib"; return 0; }
  done
  return 0
}

# wait_until WHAT SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds; on the bound
# reports WHAT and COMMAND's last output (what it saw) on standard error and returns 1.
# COMMAND's output of the successful run is printed.
wait_until() {
  local what=$1 seconds=$2 seen end
  shift 2
  end=$((SECONDS + seconds))
  while :; do
    if seen=$("$@" 2>&1); then
      [ -n "$seen" ] && printf '%s\n' "$seen"
      return 0
    fi
    [ "$SECONDS" -ge "$end" ] && break
    sleep 0.1
  done
  echo "timed out after ${seconds} s waiting for $what; last seen: ${seen:-nothing}" >&2
  return 1
}

# ---- Probes for wait_until: succeed in the state named, else print what they see and fail.

# The id of the first window whose name matches the pattern (xdotool search options may
# follow). A plain search rather than `xdotool search --sync`, which gives up with BadWindow
# when a window goes away while it walks the tree.
window_named() {
  local found
  found=$(xdotool search "${@:2}" --name "$1" 2>/dev/null | head -n 1)
  [ -n "$found" ] || { echo "no window named like '$1'"; return 1; }
  echo "$found"
}

# The window is viewable and framed by the window manager (which sets _NET_FRAME_EXTENTS on
# the windows it manages).
window_managed() {
  local state extents
  state=$(xwininfo -id "$1" 2>/dev/null | sed -n 's/^ *Map State: *//p')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)
  case $state/$extents in
    IsViewable/*=*) return 0 ;;
  esac
  echo "map state '${state:-no window}', frame: ${extents:-none}"
  return 1
}

# WIDTHxHEIGHT X Y of the window (xwininfo's: the client, at its absolute position).
window_geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF}
    END { if (w == "") exit 1; print w "x" h, x, y }'
}

# mid_second [TENTHS]: waits until TENTHS tenths (1 unless given) of the current second have
# gone. Every instance of the program paints at the second, so a shot taken then falls between
# two ticks; nothing is waited for to happen.
mid_second() {
  local ns
  ns=$(date +%N)
  sleep "$(awk -v ns="$ns" -v t="${1:-1}" 'BEGIN { d = (1e9 + t * 1e8 - ns) / 1e9; if (d > 1) d -= 1; print d }')"
}

# window_shot WID FILE: a screenshot of the window WID (its client area) into FILE.
window_shot() {
  import -silent -window "$1" "$2" 2>/dev/null
}

# pixel_count SAID: the number of differing pixels that `compare -metric AE` printed, on its
# last line and in whichever form this ImageMagick prints it ("12", "12 (0.0004)",
# "1.2e+06"); status 1 and nothing printed when that line holds no count (an error).
pixel_count() {
  tail -n 1 <<<"$1" | awk '$1 ~ /^[0-9]+(\.[0-9]+)?([eE][+-]?[0-9]+)?$/ { printf "%d\n", $1; ok = 1 }
    END { exit !ok }'
}

# differing_pixels A B: how many pixels of the images A and B differ (0: none); when they cannot
# be compared (a missing file, other sizes), why on standard error and status 1. compare itself
# counts only where the two overlap, so the sizes are compared first.
differing_pixels() {
  local sizes said status=0
  sizes=$(identify -format '%wx%h\n' "$1" "$2" 2>&1) ||
    { echo "cannot compare $1 with $2: $sizes" >&2; return 1; }
  [ "$(sort -u <<<"$sizes" | wc -l)" = 1 ] ||
    { echo "cannot compare $1 with $2: other sizes (${sizes//$'\n'/, })" >&2; return 1; }
  said=$(compare -metric AE "$1" "$2" null: 2>&1) || status=$?
  # compare's own status: 0 the same, 1 different, 2 an error.
  if [ "$status" -gt 1 ] || ! pixel_count "$said"; then
    echo "cannot compare $1 with $2: $said" >&2
    return 1
  fi
}

# same_pixels A B, pixels_differ A B: the two images have the same pixels, or not; both fail
# when the images cannot be compared.
same_pixels() {
  local n
  n=$(differing_pixels "$1" "$2") && [ "$n" -eq 0 ]
}
pixels_differ() {
  local n
  n=$(differing_pixels "$1" "$2") && [ "$n" -gt 0 ]
}

# A menu or a tooltip is shown: a viewable override-redirect window (one the window manager
# does not frame) larger than the 1 x 1 one openbox keeps mapped. Prints its id.
popup_shown() {
  local id info
  for id in $(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    info=$(xwininfo -id "$id" 2>/dev/null)
    grep -q 'Map State: IsViewable' <<<"$info" &&
      grep -q 'Override Redirect State: yes' <<<"$info" &&
      ! grep -q 'Width: 1$' <<<"$info" && { echo "$id"; return 0; }
  done
  echo "no menu or tooltip shown"
  return 1
}

# The window's geometry (window_geometry) is no longer $2.
window_moved() {
  local now
  now=$(window_geometry "$1")
  [ -n "$now" ] && [ "$now" != "$2" ] && return 0
  echo "window $1 still at ${now:-nothing}"
  return 1
}

process_gone() {
  kill -0 "$1" 2>/dev/null || return 0
  echo "process $1 still running"
  return 1
}

# ---- Waits built on them.

# find_window PATTERN [SECONDS [xdotool search options]]: prints the window's id once one whose
# name matches PATTERN exists; prints nothing and returns 1 on the bound.
find_window() {
  wait_until "a window named like '$1'" "${2:-$ZL_WAIT_SECONDS}" window_named "$1" "${@:3}"
}

# wait_steady WID: the window is viewable and its size, position and title have stopped
# changing: three equal readings a tenth of a second apart (the program fits its window at the
# first paint).
wait_steady() {
  local last="" now same=0 end=$((SECONDS + ZL_WAIT_SECONDS))
  while [ "$SECONDS" -lt "$end" ]; do
    now="$(xwininfo -id "$1" 2>/dev/null | sed -n 's/^ *Map State: *//p') $(window_geometry "$1") \
$(xdotool getwindowname "$1" 2>/dev/null)"
    if [ "$now" = "$last" ] && [ "${now%% *}" = IsViewable ]; then
      same=$((same + 1))
      [ "$same" -ge 2 ] && return 0
    else
      same=0
      last=$now
    fi
    sleep 0.1
  done
  echo "timed out after $ZL_WAIT_SECONDS s waiting for window $1 to be viewable and keep its" \
    "size and title; last seen: $last" >&2
  return 1
}

# wait_settled WID: the window manager has mapped and framed the window, and it is steady
# (wait_steady).
wait_settled() {
  wait_until "window $1 to be mapped by the window manager" "$ZL_WAIT_SECONDS" \
    window_managed "$1" >/dev/null || return 1
  wait_steady "$1"
}

# activate_window WID: asks the window manager to activate the window until it is the active
# one (keys then go to it). A request made while the window manager is busy can come to
# nothing, and `xdotool windowactivate --sync` can return before the focus has moved.
activate_window() {
  local end=$((SECONDS + ZL_WAIT_SECONDS)) active="" _
  while :; do
    xdotool windowactivate "$1" >/dev/null 2>&1
    for _ in 1 2 3 4 5 6 7 8 9 10; do
      active=$(xdotool getactivewindow 2>/dev/null)
      [ "$active" = "$1" ] && return 0
      sleep 0.1
    done
    [ "$SECONDS" -ge "$end" ] && break
  done
  echo "timed out after $ZL_WAIT_SECONDS s waiting for window $1 to be active;" \
    "last seen: active window ${active:-none}" >&2
  return 1
}

# wait_exit PID: the process has ended.
wait_exit() {
  wait_until "process $1 to end" "$ZL_WAIT_SECONDS" process_gone "$1" >/dev/null
}

# ---- A private display.

# start_private_display [DPI [SIZE]]: starts Xvfb, its screen SIZE (1280x1024), the Xft.dpi
# resource set to DPI when given and not empty (before
# the window manager starts, as its title font follows it) and openbox, and returns once
# openbox manages windows (no window manager with ZL_DISPLAY_WM=none). Sets DISPLAY, zl_xvfb
# and zl_wm.
start_private_display() {
  local dpi=${1:-} size=${2:-1280x1024} fdfile probe
  fdfile=$(mktemp)
  # -noreset keeps the resources when the last client leaves; -br makes the root black, as
  # the default root pattern holds white pixels that screenshots would take for text.
  Xvfb -noreset -br -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fdfile" \
    >/dev/null 2>&1 &
  zl_xvfb=$!
  if ! wait_until "Xvfb to print its display number" "$ZL_WAIT_SECONDS" test -s "$fdfile"; then
    rm -f "$fdfile"
    return 1
  fi
  DISPLAY=":$(head -n1 "$fdfile")"
  export DISPLAY
  rm -f "$fdfile"
  if [ -n "$dpi" ]; then
    echo "Xft.dpi: $dpi" | xrdb -nocpp -merge || { echo "xrdb failed" >&2; return 1; }
  fi
  zl_wm=""
  # ZL_DISPLAY_WM=none: no window manager (a test that plays one itself).
  [ "${ZL_DISPLAY_WM:-openbox}" = none ] && return 0
  command -v openbox >/dev/null 2>&1 || return 0
  openbox --sm-disable >/dev/null 2>&1 &
  zl_wm=$!
  # openbox announces itself on the root window before it manages windows, and a window
  # mapped in between can be left unmapped or re-parented after it was shown: it is ready
  # once it has framed a window mapped after it announced itself.
  wait_until "openbox to announce itself" "$ZL_WAIT_SECONDS" \
    sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep "window id"' >/dev/null || return 1
  xmessage -title zl-wm-probe -geometry +0+0 probe >/dev/null 2>&1 &
  probe=$!
  local wid
  # A map request that comes while openbox is still starting can be dropped: the probe is
  # mapped again each second until it is framed.
  local status=1 tries seen=""
  if wid=$(wait_until "the window manager's probe window" "$ZL_WAIT_SECONDS" \
    window_named '^zl-wm-probe$'); then
    for ((tries = 0; tries < ZL_WAIT_SECONDS * 10; tries++)); do
      if seen=$(window_managed "$wid"); then
        status=0
        break
      fi
      [ $((tries % 10)) = 9 ] && xdotool windowmap "$wid" >/dev/null 2>&1
      sleep 0.1
    done
    [ "$status" = 0 ] || echo "timed out after $ZL_WAIT_SECONDS s waiting for openbox to" \
      "frame its probe window; last seen: $seen" >&2
    # The first key sent through XTEST switches the server's keyboard to the XTEST device, and
    # openbox then reloads the keyboard map and grabs its key bindings again, one at a time: a
    # key pressed meanwhile (a test's first Alt+F4) goes to the window under the focus instead
    # of openbox. So a Shift is pressed here, and a move of the probe, which openbox handles
    # after that, shows when the bindings are back.
    if [ "$status" = 0 ]; then
      local before
      before=$(window_geometry "$wid")
      xdotool key shift >/dev/null 2>&1
      xdotool windowmove "$wid" 40 40 >/dev/null 2>&1
      wait_until "openbox to move its probe window after the first key" "$ZL_WAIT_SECONDS" \
        window_moved "$wid" "$before" >/dev/null || status=1
    fi
  fi
  kill "$probe" 2>/dev/null
  wait "$probe" 2>/dev/null
  # The probe is gone from the window manager's list before any test window comes.
  wait_until "the probe window to go" "$ZL_WAIT_SECONDS" \
    sh -c '! xdotool search --name "^zl-wm-probe$" >/dev/null 2>&1' >/dev/null
  return $status
}

stop_private_display() {
  [ -n "${zl_wm:-}" ] && kill "$zl_wm" 2>/dev/null
  [ -n "${zl_xvfb:-}" ] && kill "$zl_xvfb" 2>/dev/null
  [ -n "${zl_wm:-}" ] && wait "$zl_wm" 2>/dev/null
  [ -n "${zl_xvfb:-}" ] && wait "$zl_xvfb" 2>/dev/null
  zl_wm="" zl_xvfb=""
}
