#!/usr/bin/env bash
# The real program in 2040, after the last switch Debian's zone files list, and with a zone the
# database does not hold. Its clock is moved with libfaketime to 2040-07-15 11:59:50 UTC:
# - London ("London:0:Europe/London") must show British Summer Time, 12:59:xx and then 13:00,
#   like a reference at a fixed UTC+1 named BST (its own zone file, compiled by zic from a
#   one-line source, so it has no switches at all), and its tooltip must read as the
#   reference's: "Sunday 15 July 2040, BST (UTC+01:00)".
# - A place whose zone is misspelt ("Aukland:12:Pacific/Aukland") must say so once on
#   standard error, and show its offset plus the user's daylight hour (TZ=GMT0: none), like a
#   reference at a fixed UTC+12 without a zone.
# Screenshots go to SHOTS_DIR.
#
# usage: zone_years_test.sh PROGRAM SHOTS_DIR
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --display
program=$1
shots=$2
libfaketime=$(find_libfaketime)
[ -n "$libfaketime" ] || fail "no libfaketime.so.1 (Debian package faketime)"
mkdir -p "$shots"

# The reference zone: a fixed UTC+1 named BST.
mkdir -p "$work/zones"
printf 'Zone\tFixed/BST\t1:00\t-\tBST\n' >"$work/fixed.zi"
zic=$(command -v zic || echo /usr/sbin/zic)
"$zic" -d "$work/zones" "$work/fixed.zi" || fail "zic could not compile the reference zone"

# Every instance reads its clock's offset from one file: 2040-07-15 12:00:00 UTC comes 10 s
# after the start.
noon=$(date -u -d '2040-07-15 12:00:00' +%s)
shift_s=$((noon - 10 - $(date +%s)))
printf '%+d\n' "$shift_s" >"$work/offset"

# start NAME LINE [TZDIR]: the program in its own directory, its list the one LINE, the user's
# zone GMT0, under the shifted clock. Sets wid to its window; its standard error goes to
# $work/NAME/stderr.
start() {
  mkdir -p "$work/$1"
  printf '%s\n' "$2" >"$work/$1/zonalume.dat"
  printf '[Zonalume]\nTZ=GMT0\n' >"$work/$1/zonalume.ini"
  (cd "$work/$1" && exec env LD_PRELOAD="$libfaketime" FAKETIME_TIMESTAMP_FILE="$work/offset" \
    NO_FAKE_STAT=1 ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" \
    ${3:+"TZDIR=$3"} "$program" >/dev/null 2>"$work/$1/stderr") &
  track $!
  wid=$(find_window "^Zonalume - $1\$") || fail "no window for $1 appeared"
  wait_settled "$wid" || fail "the window of $1 did not settle"
}

# Names of six letters (seven for the second pair): each pair of windows has one size.
start London "London:0:Europe/London"
london=$wid
start RefBST "RefBST:0:Fixed/BST" "$work/zones"
reference=$wid
start Aukland "Aukland:12:Pacific/Aukland"
aukland=$wid
start Fixed12 "Fixed12:12"
fixed12=$wid

same() {
  same_pixels "$work/$1.png" "$work/$2.png"
}

# Before and after 12:00 UTC, London shows what the fixed BST reference shows.
mid_second
shot "$london" london1
shot "$reference" reference1
same london1 reference1 || fail "London does not show BST (UTC+1) in July 2040"
shot "$aukland" aukland1
shot "$fixed12" fixed1
same aukland1 fixed1 || fail "a place of an unknown zone does not show its offset"
cp "$work/london1.png" "$shots/london-2040.png"

# The tooltips: the pointer rests on each clock in turn.
tooltip_of() {
  local x y
  read -r _ x y < <(window_geometry "$1")
  xdotool mousemove $((x + 30)) $((y + 34))
  sleep 0.2
  xdotool mousemove $((x + 40)) $((y + 37))
  tip=$(wait_until "the tooltip" "$ZL_WAIT_SECONDS" popup_shown) || fail "no tooltip opened over $2"
  import -silent -window "$tip" "$work/$2-tip.png" 2>/dev/null || fail "no screenshot of the tooltip of $2"
  xdotool mousemove 5 1000
  wait_until "the tooltip to close" "$ZL_WAIT_SECONDS" \
    sh -c "! xwininfo -id $tip 2>/dev/null | grep -q IsViewable" >/dev/null ||
    fail "the tooltip of $2 stayed open"
}
tooltip_of "$london" london
tooltip_of "$reference" reference
same london-tip reference-tip || fail "London's tooltip does not read as the BST reference's"
cp "$work/london-tip.png" "$shots/london-2040-tooltip.png"
tooltip_of "$aukland" aukland
cp "$work/aukland-tip.png" "$shots/unknown-zone-tooltip.png"
# The note makes the unknown zone's tooltip two lines high: taller than London's.
height() { identify -format '%h' "$work/$1.png"; }
[ "$(height aukland-tip)" -gt "$(height london-tip)" ] || fail "the unknown zone's tooltip has no second line"

mid_second
shot "$london" london2
shot "$reference" reference2
same london2 reference2 || fail "after 12:00 UTC London does not show BST"
same london1 london2 && fail "London's clock did not tick"

# The misspelt zone, said once and only by its own clock.
expected='zonalume: zone "Pacific/Aukland" of Aukland is not in the time-zone database; showing UTC+12:00 and your daylight hour'
[ "$(cat "$work/Aukland/stderr")" = "$expected" ] ||
  fail "standard error of the unknown zone's clock: '$(cat "$work/Aukland/stderr")'"
for name in London RefBST Fixed12; do
  [ ! -s "$work/$name/stderr" ] || fail "$name wrote to standard error: $(cat "$work/$name/stderr")"
done
echo "$test: London shows BST in July 2040 as a fixed BST zone does; an unknown zone is said once"
