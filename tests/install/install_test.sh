#!/usr/bin/env bash
# The installed tree as a user meets it: installs the build into a temporary DESTDIR, checks
# that every file is in place and that the desktop entry, the metainfo and the manual pages
# validate, then starts the installed launcher on the X display with HOME in a temporary
# directory and from a folder without data files: the clock opens on the shipped first place,
# finds its installed help, keeps a list the user edited, and takes a directory whose name
# holds "--", spaces, quotes and "$".
#
# usage: install_test.sh BUILD_DIR SOURCE_DIR   (under scripts/with-display.sh)
set -u
# shellcheck source=../../scripts/display-lib.sh
source "$(dirname "$0")/../../scripts/display-lib.sh"
build=$1
source=$2

pids=()
fail() {
  echo "install_test: $*" >&2
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  exit 1
}
[ -n "${DISPLAY:-}" ] || fail "no X display (run under scripts/with-display.sh)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"
usr="$stage/usr"

# ---- Every file in its place (the list the package is checked against too), and no other.
app=io.github.zonalume.Zonalume
list="$source/tests/install/installed_files.txt"
(cd "$usr" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/found"
sort "$list" | diff - "$work/found" >"$work/diff" ||
  fail "installed files differ from $list (< missing, > not listed): $(cat "$work/diff")"

# ---- The desktop files validate; the manual pages render without warnings.
desktop-file-validate "$usr/share/applications/$app.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/$app.metainfo.xml" >"$work/as.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/as.log")"
for page in zonalume zonalume-launch; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man --warnings $page.1: $warnings"
done
# The icons: the sizes they are installed as, with transparency and something drawn.
for size in 16 32 48 64; do
  png="$usr/share/icons/hicolor/${size}x${size}/apps/zonalume.png"
  read -r w h < <(/usr/bin/convert "$png" -format "%w %h\n" info:)
  opaque=$(/usr/bin/convert "$png" -alpha extract -format "%[fx:mean]" info:)
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "icon $png is ${w}x${h}"
  awk -v a="$opaque" 'BEGIN { exit !(a > 0.3 && a < 0.95) }' ||
    fail "icon $png: mean alpha $opaque (expected a drawn globe on a transparent corner)"
done
class=$(sed -n 's/^StartupWMClass=//p' "$usr/share/applications/$app.desktop")

# ---- The launcher, as the applications menu starts it.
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
  echo "install_test: Help > Index: no help window yet, trying again" >&2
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
echo "install_test: files, validators, manual pages, icons; launcher: first start, help, edited list, odd directory"
