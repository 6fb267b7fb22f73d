#!/usr/bin/env bash
# The installed launcher as a user meets it, on the X display: HOME in a temporary directory,
# started from a folder without data files, the clock opens on the shipped first place, finds
# its installed help, keeps a list the user edited, and takes a directory whose name holds
# "--", spaces, quotes and "$". install_test.sh runs it on a staged install; the package's
# autopkgtest (debian/tests/launcher) runs it on the installed package as a new user.
#
# usage: launcher_test.sh USR_DIR SOURCE_DIR   (under scripts/with-display.sh; USR_DIR is the
#        installed tree's /usr, SOURCE_DIR the source tree, for the shipped list and scripts)
set -u
# shellcheck source=../../scripts/display-lib.sh
source "$(dirname "$0")/../../scripts/display-lib.sh"
usr=$1
source=$2

pids=()
fail() {
  echo "launcher_test: $*" >&2
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  exit 1
}
[ -n "${DISPLAY:-}" ] || fail "no X display (run under scripts/with-display.sh)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
app=io.github.zonalume.zonalume
class=$(sed -n 's/^StartupWMClass=//p' "$usr/share/applications/$app.desktop")

home="$work/home"
empty="$work/empty"
mkdir -p "$home" "$empty"
first=$(grep -v '^$' "$source/data/zonalume.dat" | head -n 1 | cut -d: -f1 | tr -d '\r')

# Starts the launcher with the given arguments, waits for its window and checks its title.
start_clock() {
  local want=$1
  shift
  (cd "$empty" && exec env HOME="$home" "$@") &
  pids+=($!)
  wid=$(find_window "^Zonalume - ") || fail "no clock window appeared for: $*"
  wait_settled "$wid" || fail "the clock window did not settle"
  local name
  name=$(xdotool getwindowname "$wid")
  [ "$name" = "Zonalume - $want" ] || fail "title \"$name\", expected \"Zonalume - $want\""
}

close_clock() {
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1
  xdotool key --clearmodifiers alt+F4 2>/dev/null
  local pid=${pids[-1]}
  wait_exit "$pid" || fail "the clock did not end after its window was closed"
  wait "$pid"
  local status=$?
  unset 'pids[-1]'
  [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
}

launcher="$usr/bin/zonalume-launch"
# First start: XDG_CONFIG_HOME unset, so ~/.config/zonalume is made from the shipped files.
start_clock "$first" env -u XDG_CONFIG_HOME "$launcher"
user="$home/.config/zonalume"
cmp -s "$user/zonalume.dat" "$source/data/zonalume.dat" || fail "no copy of the shipped list"
tzline=$(grep -v '^$' "$user/zonalume.ini" | sed -n 2p)
case $tzline in TZ=?*) ;; *) fail "second line of the settings is \"$tzline\"" ;; esac
wm_class=$(xprop -id "$wid" WM_CLASS)
[ "$wm_class" = "WM_CLASS(STRING) = \"zonalume\", \"$class\"" ] ||
  fail "$wm_class does not match StartupWMClass=$class"

# Help > Index shows the installed help: neither the folder nor bin/ holds it.
help=
for _ in 1 2 3; do
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1
  xdotool key --clearmodifiers alt+h
  wait_until "the Help menu to open" "$ZL_WAIT_SECONDS" popup_shown >/dev/null || continue
  xdotool key --clearmodifiers i
  help=$(find_window "^Zonalume Help$") && break
  echo "launcher_test: Help > Index: no help window yet, trying again" >&2
  xdotool key --clearmodifiers Escape  # a menu left open
done
[ -n "$help" ] || fail "Help > Index showed no \"Zonalume Help\" window"
xdotool windowactivate --sync "$help" >/dev/null 2>&1
xdotool key --clearmodifiers alt+F4
wait_until "the help window to close" "$ZL_WAIT_SECONDS" \
  sh -c '! xdotool search --name "^Zonalume Help$"' >/dev/null || fail "the help window stayed"
close_clock

# The user edits the list and the zone; a second start (XDG_CONFIG_HOME now set) keeps both.
printf 'Home Town:2\n%s\n' "$(cat "$source/data/zonalume.dat")" >"$user/zonalume.dat"
printf 'mine\nTZ=:Asia/Kolkata\n' >"$user/zonalume.ini"
start_clock "Home Town" env XDG_CONFIG_HOME="$home/.config" "$launcher"
close_clock
[ "$(head -n 1 "$user/zonalume.dat")" = "Home Town:2" ] || fail "the edited list was replaced"
[ "$(sed -n 2p "$user/zonalume.ini")" = "TZ=:Asia/Kolkata" ] || fail "the edited zone was replaced"

# Another clock in a directory with an awkward name, letters after "--".
odd="$work/-- a b \$HOME 'q' \"x\" *"
start_clock "$first" "$launcher" --dir "$odd" -- s
close_clock
cmp -s "$odd/zonalume.dat" "$source/data/zonalume.dat" || fail "no list in \"$odd\""
[ ! -e "$empty/zonalume.dat" ] || fail "files were written to the starting folder"
echo "launcher_test: first start, help, edited list, odd directory"
