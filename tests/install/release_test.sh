#!/usr/bin/env bash
# The release as the files describe it: the version of the build, of debian/changelog and of
# the metainfo's latest release agree, that release carries the changelog's date, and the
# screenshot's caption names the place the screenshot shows (scripts/screenshots.sh shoots
# the first place of the shipped list).
#
# usage: release_test.sh SOURCE_DIR PROJECT_VERSION
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --no-display
source=$1
version=$2
metainfo="$source/desktop/io.github.zonalume.zonalume.metainfo.xml"
changelog="$source/debian/changelog"

logversion=$(sed -n '1s/^zonalume (\([^)]*\)).*/\1/p' "$changelog")
[ "$logversion" = "$version" ] || fail "debian/changelog is at \"$logversion\", the build at $version"
logdate=$(sed -n 's/^ -- .*>  //p' "$changelog" | head -n 1)
day=$(date -u -d "$logdate" +%Y-%m-%d) || fail "debian/changelog: unreadable date \"$logdate\""

release=$(grep -m 1 '<release ' "$metainfo")
[ "$(sed -n 's/.* version="\([^"]*\)".*/\1/p' <<<"$release")" = "$version" ] ||
  fail "the metainfo's latest release is not $version: $release"
[ "$(sed -n 's/.* date="\([^"]*\)".*/\1/p' <<<"$release")" = "$day" ] ||
  fail "the metainfo's release $version is not dated $day (debian/changelog): $release"

first=$(grep -v '^$' "$source/data/zonalume.dat" | head -n 1 | cut -d: -f1)
caption=$(sed -n 's/.*<caption>\(.*\)<\/caption>.*/\1/p' "$metainfo")
grep -qF "$first" <<<"$caption" || fail "the screenshot shows $first; its caption says \"$caption\""
echo "release_test: version $version of $day in the build, debian/changelog and the metainfo"
