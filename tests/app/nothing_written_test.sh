#!/usr/bin/env bash
# The real program writes nothing anywhere: started under strace with HOME in an empty
# temporary directory, it goes through the Location dialog, the About box, the help viewer
# (Index, then Using Help) and a close by the window manager, with real key presses. The
# kernel's record of every call that names a file (the help viewer's process included) must
# show no file opened for writing (but /dev/null, the viewer's standard output and error) or
# created, no directory made, nothing renamed, linked, truncated or removed (a removal that
# found no file removed nothing), and HOME must be left empty. strace records the attempt
# whether or not it succeeds, so a write under /etc shows even when the test does not run as
# root (CI runs it as root).
#
# usage: nothing_written_test.sh PROGRAM DATA_DIR   (on an X display with a window manager)
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --display
program=$(realpath "$1")
data=$2
command -v strace >/dev/null || fail "strace is not installed"

home=$(mktemp -d)
fonts=$(mktemp -d)
remove_home() { rm -rf "$home" "$fonts"; }
at_teardown remove_home
# The kernel's record, kept when the test fails.
trace=$(mktemp)
keep_on_failure "$trace"
cp "$data"/* "$work"/

# Only HOME tells the program where the user's files are: the XDG variables are removed so
# that nothing is steered away from it, but for XDG_CACHE_HOME, which names a directory of the
# test's own for fontconfig's cache (see below). LeakSanitizer cannot run under ptrace: in a
# sanitizer build the leak check is left to the other tests.
(cd "$work" && exec env -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
  -u XDG_STATE_HOME -u XDG_RUNTIME_DIR XDG_CACHE_HOME="$fonts" HOME="$home" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  strace -f -qq -o "$trace" -e trace=%file,ftruncate "$program" >/dev/null) &
pid=$!
track "$pid"

# Waits for a window titled PATTERN and activates it; prints its id (in $(...): the caller
# exits when it fails).
window() {
  local id
  id=$(find_window "$1" "$ZL_WAIT_SECONDS" --onlyvisible) || fail "no window \"$1\" appeared"
  wait_settled "$id" || fail "the window \"$1\" did not settle"
  activate_window "$id" || fail "window $id was not activated"
  echo "$id"
}
# The window titled PATTERN is gone.
no_window() {
  ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || { echo "still shown"; return 1; }
}
gone() {
  wait_until "the window \"$1\" to close" "$ZL_WAIT_SECONDS" no_window "$1" >/dev/null ||
    fail "the window \"$1\" did not close"
}
# A key pressed and released as a hand does.
key() {
  xdotool key --clearmodifiers "$1"
}
# Alt+H, then the item's letter once the Help menu is open.
help_item() {
  activate_window "$main" || fail "window $main was not activated"
  key alt+h
  wait_until "the Help menu to open" "$ZL_WAIT_SECONDS" popup_shown >/dev/null ||
    fail "the Help menu did not open"
  key "$1"
}
# The main window's picture differs from the one in $work/before.png: the clock ticked.
ticked() {
  import -window "$main" "$work/now.png" 2>/dev/null || { echo "no screenshot"; return 1; }
  pixels_differ "$work/now.png" "$work/before.png" ||
    { echo "the same picture"; return 1; }
}

main=$(window "^Zonalume - ") || exit 1

key alt+l
window "^Select a Location$" >/dev/null || exit 1
key Down
key Return  # OK: the next place is shown
gone "^Select a Location$"

help_item a
window "^About Zonalume" >/dev/null || exit 1
key Return
gone "^About Zonalume"

help_item i
window "^Zonalume Help$" >/dev/null || exit 1
help_item u
window "^Using Help$" >/dev/null || exit 1

activate_window "$main" || fail "window $main was not activated"
# A tick with the help viewer open.
import -window "$main" "$work/before.png" 2>/dev/null || fail "cannot take a screenshot"
wait_until "the clock to tick" "$ZL_WAIT_SECONDS" ticked >/dev/null || fail "the clock did not tick"
key alt+F4
wait_exit "$pid" || fail "the program did not end when its window was closed"
reap "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# The trace holds the run: the data file and both help files were opened (for reading).
for name in zonalume.dat ZONALUME.HLP WINHELP.HLP; do
  grep -q "open.*/$name\"\|open.*\"$name\"" "$trace" || fail "the trace does not show $name read"
done
# Fontconfig writes its cache of a font directory whose cache is older than the directory
# (the system's cache in /var/cache/fontconfig where it may, else the user's): a system whose
# packages changed a font directory after the cache was made, as a fresh build chroot can be,
# has the font library write whatever the program does. Calls that name only such cache files
# (HASH-ARCH.cache-N and CACHEDIR.TAG, with their .TMP-*, .NEW and .LCK steps) in its cache
# directories (the system's, XDG_CACHE_HOME's and the old ~/.fontconfig, which it tries too)
# are the font library's, not the program's; one written in HOME still fails the check below.
font_cache="^(/var/cache/fontconfig|$fonts/fontconfig|$home/\.fontconfig)(/+([0-9a-f]{32}-[a-z0-9]+\.cache-[0-9]+|CACHEDIR\.TAG)(\.TMP-[A-Za-z0-9]+|\.NEW|\.LCK)?)?\$"
not_font_cache() {
  local line path
  while IFS= read -r line; do
    while IFS= read -r path; do
      grep -qE "$font_cache" <<<"$path" || { printf '%s\n' "$line"; break; }
    done < <(grep -oE '"[^"]*"' <<<"$line" | tr -d '"')
  done
}
# A removal that found nothing to remove (fontconfig tries to unlink a font directory's .uuid
# that is not there) changed nothing; any other failed call still counts, as an attempt.
removed_nothing='^[0-9]+ +(unlink|unlinkat|rmdir)\(.*\) = -1 ENOENT '
writes=$(grep -E '(open|openat|openat2)\(.*O_(WRONLY|RDWR|CREAT|TRUNC|APPEND|TMPFILE)|[0-9] (creat|mkdir|mkdirat|mknod|mknodat|rename|renameat|renameat2|link|linkat|symlink|symlinkat|unlink|unlinkat|rmdir|truncate|ftruncate)\(' \
  "$trace" | grep -v '^[0-9]* *openat(AT_FDCWD, "/dev/null", O_WRONLY)' | grep -vE "$removed_nothing" |
  not_font_cache)
[ -z "$writes" ] || fail "the program wrote to the file system:
$writes"
left=$(find "$home" -mindepth 1)
[ -z "$left" ] || fail "HOME is not empty after the run: $left"
echo "$test: start, Location, About, Help Index, Using Help and close wrote nothing" \
  "($(id -un))"
