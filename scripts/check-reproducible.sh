#!/usr/bin/env bash
# Checks that two builds of the package (scripts/build-package.sh, in two directories) gave
# the same .deb files byte for byte; where they differ, diffoscope shows how.
#
# usage: scripts/check-reproducible.sh FIRST_DIR SECOND_DIR
set -eu
first=$1
second=$2
status=0
for deb in "$first"/*.deb; do
  name=$(basename "$deb")
  if [ ! -e "$second/$name" ]; then
    echo "check-reproducible: $second has no $name" >&2
    status=1
    continue
  fi
  a=$(sha256sum <"$deb" | cut -d' ' -f1)
  b=$(sha256sum <"$second/$name" | cut -d' ' -f1)
  if [ "$a" = "$b" ]; then
    echo "check-reproducible: $name is the same in both builds ($a)"
  else
    echo "check-reproducible: $name differs between $first and $second:" >&2
    diffoscope --text - "$deb" "$second/$name" >&2 || true
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "check-reproducible: both builds gave the same packages"
exit $status
