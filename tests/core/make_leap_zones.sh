#!/usr/bin/env bash
# Compiles the zones that count leap seconds into OUT/right, from the system's zone source
# (tzdata.zi) and leap-second table, for the tests of such zones: Debian 13 and later keep the
# system's own right/ in tzdata-legacy, which the build dependencies do not bring in.
# The table is made from leap-seconds.list (NIST's format, seconds since 1900), in which each
# line after the first is a leap second at the end of the day before the line's time and the
# "#@" line is the table's expiry; without that file, the data's own table in the compiler's
# format (leapseconds) is taken.
#
# usage: tests/core/make_leap_zones.sh OUT ZIC [ZONEINFO]
set -eu
out=$1
zic=$2
zoneinfo=${3:-/usr/share/zoneinfo}
[ -r "$zoneinfo/tzdata.zi" ] || {
  echo "make_leap_zones: no $zoneinfo/tzdata.zi to compile" >&2
  exit 1
}
rm -rf "$out.new"
mkdir -p "$out.new"
list=$zoneinfo/leap-seconds.list
table=$zoneinfo/leapseconds
if [ -r "$list" ]; then
  table=$out.new/leapseconds
  grep -v '^#' "$list" | awk 'NF >= 2 { print $1 }' | tail -n +2 |
    while read -r ntp; do
      date -u -d "@$((ntp - 2208988800 - 1))" '+Leap %Y %b %d 23:59:60 + S'
    done >"$table"
  expires=$(sed -n 's/^#@[[:space:]]*//p' "$list")
  if [ -n "$expires" ]; then
    date -u -d "@$((expires - 2208988800))" '+Expires %Y %b %d %H:%M:%S' >>"$table"
  fi
elif [ ! -r "$table" ]; then
  echo "make_leap_zones: no leap-second table in $zoneinfo" >&2
  exit 1
fi
"$zic" -d "$out.new/right" -L "$table" "$zoneinfo/tzdata.zi"
rm -rf "$out"
mv "$out.new" "$out"
