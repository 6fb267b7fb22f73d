#!/usr/bin/env bash
# The installed tree as a user meets it: installs the build into a temporary DESTDIR, checks
# that every file is in place and that the desktop entry, the metainfo and the manual pages
# validate, then starts the installed launcher on the X display (launcher_test.sh).
#
# usage: install_test.sh BUILD_DIR SOURCE_DIR   (under scripts/with-display.sh)
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --display
build=$1
source=$2

stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"
usr="$stage/usr"

# ---- Every file in its place (the list the package is checked against too), and no other.
app=io.github.zonalume.zonalume
list="$source/tests/install/installed_files.txt"
(cd "$usr" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/found"
sort "$list" | diff - "$work/found" >"$work/diff" ||
  fail "installed files differ from $list (< missing, > not listed): $(cat "$work/diff")"

# ---- The desktop files validate and speak each shipped language; the manual pages render
# without warnings.
desktop-file-validate "$usr/share/applications/$app.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/$app.metainfo.xml" >"$work/as.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/as.log")"
# Every shipped language names and describes the program in the menu entry and the metainfo.
while read -r language; do
  [[ -z $language || $language = \#* ]] && continue
  for field in Name GenericName Comment Keywords; do
    grep -q "^$field\[$language\]=" "$usr/share/applications/$app.desktop" ||
      fail "the desktop entry has no ${field}[$language]"
  done
  # Newer msgfmt writes the language's BCP 47 tag there: pt-BR for pt_BR, zh-Hans-CN for zh_CN.
  tag=$language
  [[ $language = *_* ]] && tag="$language|${language%%_*}(-[A-Z][a-z]{3})?-${language#*_}"
  grep -Eq "<summary xml:lang=\"($tag)\">" "$usr/share/metainfo/$app.metainfo.xml" ||
    fail "the metainfo has no summary in $language"
done <"$source/po/LINGUAS"
for page in zonalume zonalume-launch; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man --warnings $page.1: $warnings"
done
# The icons: the sizes they are installed as, with transparency and something drawn.
for size in 16 24 32 48 64 128 256; do
  png="$usr/share/icons/hicolor/${size}x${size}/apps/zonalume.png"
  read -r w h < <(/usr/bin/convert "$png" -format "%w %h\n" info:)
  opaque=$(/usr/bin/convert "$png" -alpha extract -format "%[fx:mean]" info:)
  [[ $w = "$size" && $h = "$size" ]] || fail "icon $png is ${w}x${h}"
  awk -v a="$opaque" 'BEGIN { exit !(a > 0.3 && a < 0.95) }' ||
    fail "icon $png: mean alpha $opaque (expected a drawn globe on a transparent corner)"
done

# ---- The launcher, as the applications menu starts it.
"$source/tests/install/launcher_test.sh" "$usr" "$source" || fail "the installed launcher failed"
echo "install_test: files, validators, manual pages, icons, launcher"
