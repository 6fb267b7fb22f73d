#!/usr/bin/env bash
# The installed launcher as a user meets it, on the X display: HOME in a temporary directory,
# started from a folder without data files: command lines that start nothing make nothing; the
# clock opens on the shipped place of the machine's zone (else the shipped first place), finds
# its installed help, keeps a list the user edited, moves a place to the top with --place, and
# takes a directory whose name holds "--", spaces, quotes and "$". install_test.sh runs it on a staged install; the package's
# autopkgtest (debian/tests/launcher) runs it on the installed package as a new user.
#
# usage: launcher_test.sh USR_DIR SOURCE_DIR   (under scripts/with-display.sh; USR_DIR is the
#        installed tree's /usr, SOURCE_DIR the source tree, for the shipped list and scripts)
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --display
usr=$1
source=$2

app=io.github.zonalume.zonalume
class=$(sed -n 's/^StartupWMClass=//p' "$usr/share/applications/$app.desktop")

home="$work/home"
empty="$work/empty"
mkdir -p "$home" "$empty"
# The first place of a first use: the shipped place of this machine's zone when there is one
# (the /etc/localtime link's name, else /etc/timezone's), else the shipped first line.
zone=$(readlink /etc/localtime 2>/dev/null | sed -n 's|.*zoneinfo/||p')
[ -n "$zone" ] || zone=$(head -n 1 /etc/timezone 2>/dev/null | tr -d ' \t\r')
shipped_first=$(grep -v '^$' "$source/data/zonalume.dat" | head -n 1)
zone_line=$(grep -v '^$' "$source/data/zonalume.dat" | awk -F: -v z="$zone" '$3 == z { print; exit }')
first_line=${zone_line:-$shipped_first}
first=$(printf '%s\n' "$first_line" | cut -d: -f1 | tr -d '\r')
# The shipped list with that line first, as the first use writes it.
first_use_list() {
  printf '%s\n' "$first_line"
  grep -v -x -F -e "$first_line" "$source/data/zonalume.dat"
}

# Starts the launcher with the given arguments, waits for its window and checks its title.
# Sets pid to the clock and wid to its window.
start_clock() {
  local want=$1
  shift
  (cd "$empty" && exec env HOME="$home" "$@") &
  pid=$!
  track "$pid"
  wid=$(find_window "^Zonalume - ") || fail "no clock window appeared for: $*"
  wait_settled "$wid" || fail "the clock window did not settle"
  local name
  name=$(xdotool getwindowname "$wid")
  [ "$name" = "Zonalume - $want" ] || fail "title \"$name\", expected \"Zonalume - $want\""
}

close_clock() {
  activate_window "$wid" || fail "window $wid was not activated"
  xdotool key --clearmodifiers alt+F4 2>/dev/null
  wait_exit "$pid" || fail "the clock did not end after its window was closed"
  local status
  reap "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
}

launcher="$usr/bin/zonalume-launch"
# ---- Command lines that start nothing: usage or version on the right stream and status,
# and nothing made (HOME points at a directory that does not exist yet).
nohome="$work/nohome"
expect() {
  local status=$1 stream=$2 pattern=$3
  shift 3
  (cd "$empty" && env -u XDG_CONFIG_HOME HOME="$nohome" "$launcher" "$@") >"$work/out" 2>"$work/err"
  local got=$?
  [ "$got" = "$status" ] || fail "$* exits with $got, expected $status: $(cat "$work/err")"
  grep -q -e "$pattern" "$work/$stream" || fail "$*: no \"$pattern\" on std$stream: $(cat "$work/$stream")"
  [ ! -e "$nohome" ] || fail "$* made $(find "$nohome")"
}
expect 0 out '^usage: zonalume-launch' --help
expect 0 out '^zonalume-launch [0-9]' --version
expect 2 err '^usage: zonalume-launch' --bogus
expect 2 err 'unknown option -x' s -x
expect 2 err '^usage: zonalume-launch' --dir --
expect 2 err '^usage: zonalume-launch' --place
expect 2 err 'close matches:' --place Aukland
expect 2 err '^  Auckland$' --place Aukland
expect 2 err 'no place is named "Atlantis"' --place Atlantis

# First start: XDG_CONFIG_HOME unset, so ~/.config/zonalume is made from the shipped files,
# ~/.config with mode 0700, and the settings follow the system's zone.
start_clock "$first" env -u XDG_CONFIG_HOME "$launcher"
user="$home/.config/zonalume"
cmp -s "$user/zonalume.dat" <(first_use_list) || fail "no copy of the shipped list, $first first"
[ "$(stat -c %a "$home/.config")" = 700 ] || fail "$home/.config has mode $(stat -c %a "$home/.config")"
tzline=$(grep -v '^$' "$user/zonalume.ini" | sed -n 2p)
[ "$tzline" = "TZ=:" ] || fail "second line of the settings is \"$tzline\""
wm_class=$(xprop -id "$wid" WM_CLASS)
[ "$wm_class" = "WM_CLASS(STRING) = \"zonalume\", \"$class\"" ] ||
  fail "$wm_class does not match StartupWMClass=$class"

# Help > Index shows the installed help: neither the folder nor bin/ holds it.
help=
for _ in 1 2 3; do
  activate_window "$wid" || fail "window $wid was not activated"
  xdotool key --clearmodifiers alt+h
  wait_until "the Help menu to open" "$ZL_WAIT_SECONDS" popup_shown >/dev/null || continue
  xdotool key --clearmodifiers i
  help=$(find_window "^Zonalume Help$") && break
  echo "launcher_test: Help > Index: no help window yet, trying again" >&2
  xdotool key --clearmodifiers Escape  # a menu left open
done
[ -n "$help" ] || fail "Help > Index showed no \"Zonalume Help\" window"
activate_window "$help" || fail "window $help was not activated"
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

# --place in the existing directory moves that place to the top of the list (any case).
start_clock "Kathmandu" env XDG_CONFIG_HOME="$home/.config" "$launcher" --place kathmandu
close_clock
[ "$(head -n 1 "$user/zonalume.dat")" = "Kathmandu:5.75:Asia/Kathmandu" ] ||
  fail "--place kathmandu did not move Kathmandu to the top"
[ "$(sed -n 2p "$user/zonalume.dat")" = "Home Town:2" ] || fail "--place lost the order"
[ "$(grep -c . "$user/zonalume.dat")" = 87 ] || fail "--place lost lines"
# A list that is a symbolic link is left alone, with status 1.
mv "$user/zonalume.dat" "$user/real.dat"
ln -s real.dat "$user/zonalume.dat"
(cd "$empty" && env HOME="$home" XDG_CONFIG_HOME="$home/.config" "$launcher" --place Tokyo) \
  2>"$work/err"
[ $? = 1 ] || fail "--place on a linked list: status is not 1"
grep -q 'symbolic link' "$work/err" || fail "--place on a linked list: $(cat "$work/err")"
[[ -L $user/zonalume.dat && $(head -n 1 "$user/real.dat") = "Kathmandu:5.75:Asia/Kathmandu" ]] ||
  fail "--place changed a linked list"

# Another clock in a directory with an awkward name, its first place given, letters after "--".
odd="$work/-- a b \$HOME 'q' \"x\" *"
start_clock "Lord Howe Island" "$launcher" --dir "$odd" --place "Lord Howe Island" -- s
close_clock
[ "$(head -n 1 "$odd/zonalume.dat")" = "Lord Howe Island:10.5:Australia/Lord_Howe" ] ||
  fail "--place on first use: the list in \"$odd\" starts with $(head -n 1 "$odd/zonalume.dat")"
[ "$(grep -c . "$odd/zonalume.dat")" = 86 ] || fail "the list in \"$odd\" lost lines"
[ ! -e "$empty/zonalume.dat" ] || fail "files were written to the starting folder"
echo "launcher_test: bad command lines, first start ($first), help, edited list, --place, odd directory"
