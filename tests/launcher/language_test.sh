#!/usr/bin/env bash
# The launcher's --help and a failure message in each shipped language, found relative to the
# launcher: each must be the catalogue's text as the gettext program looks it up in the same
# catalogues (an oracle apart from the launcher's own lookup); under C, the English text.
#
# usage: language_test.sh LAUNCHER LOCALE_DIR LINGUAS
set -u
# shellcheck source=../../scripts/test-harness.sh
source "$(dirname "$0")/../../scripts/test-harness.sh"
test_setup --no-display
launcher=$1
locale_dir=$2
linguas=$3

# shellcheck disable=SC2016 # the text itself holds $XDG_CONFIG_HOME
usage_id='usage: %s [-d DIR | --dir DIR] [--place NAME] [--] [LETTERS...]
       %s --help | --version
Starts the clock in DIR (default $XDG_CONFIG_HOME/zonalume, else
~/.config/zonalume), creating its zonalume.dat and zonalume.ini on first use.
--place NAME shows that place first: it becomes the first line of DIR'"'"'s
zonalume.dat (NAME exactly, or the one place that matches without case).
LETTERS go to the clock: c toggles the chime, s the seconds (also -c, -s).
'
home_id='neither HOME nor XDG_CONFIG_HOME is set; name a directory with --dir'
option_id='unknown option %s'
place_id='no place is named "%s" in %s'
# A directory of the user's own whose list has no place near the name --place asks for.
user_dir=$work/user
mkdir -p "$user_dir"
printf 'Tokyo:9\n' >"$user_dir/zonalume.dat"

# Expected: the catalogue's text for LOCALE, the launcher's name filled in (as printf does).
expect() {  # expect LOCALE MSGID [ARGUMENT...]: the launcher's name fills each %s by default
  local text
  text=$(LC_ALL=$1 LANGUAGE='' TEXTDOMAINDIR=$locale_dir gettext -d zonalume -- "$2"; echo x)
  text=${text%x}
  shift 2
  [ $# -gt 0 ] || set -- zonalume-launch zonalume-launch
  # shellcheck disable=SC2059 # the catalogue's text is the format
  printf "$text" "$@"
}

check() {  # check LOCALE
  local got want
  got=$(env -u LANGUAGE LC_ALL="$1" "$launcher" --help; echo x)
  want=$(expect "$1" "$usage_id"; echo x)
  [ "$got" = "$want" ] || fail "$1: --help reads
${got%x}
instead of
${want%x}"
  got=$(env -u LANGUAGE -u HOME -u XDG_CONFIG_HOME LC_ALL="$1" "$launcher" 2>&1)
  want="zonalume-launch: $(expect "$1" "$home_id")"
  [ "$got" = "$want" ] || fail "$1: the message reads '$got' instead of '$want'"
  # An option error is one whole sentence, and so is a --place that finds nothing (the
  # launcher stops before it starts the clock).
  got=$(env -u LANGUAGE LC_ALL="$1" "$launcher" --bogus 2>&1 | head -n 1)
  want="zonalume-launch: $(expect "$1" "$option_id" --bogus)"
  [ "$got" = "$want" ] || fail "$1: the option error reads '$got' instead of '$want'"
  got=$(env -u LANGUAGE LC_ALL="$1" "$launcher" --dir "$user_dir" --place Qqqqqqqq 2>&1)
  want="zonalume-launch: $(expect "$1" "$place_id" Qqqqqqqq "$user_dir/zonalume.dat")"
  [ "$got" = "$want" ] || fail "$1: the --place miss reads '$got' instead of '$want'"
}

# English under C, exactly as written in the source.
got=$(LC_ALL=C "$launcher" --help | head -n 1)
[ "$got" = "usage: zonalume-launch [-d DIR | --dir DIR] [--place NAME] [--] [LETTERS...]" ] ||
  fail "C: --help begins '$got'"
check C
while read -r language; do
  [[ -z $language || $language = \#* ]] && continue
  locale=$(locale -a | grep -m 1 -E "^${language}(_[A-Z]+)?\.(utf8|UTF-8)$") ||
    fail "no UTF-8 locale of $language is installed (locales-all)"
  check "$locale"
  [ "$(env -u LANGUAGE LC_ALL="$locale" "$launcher" --help | head -n 1)" != "$(LC_ALL=C "$launcher" --help | head -n 1)" ] ||
    fail "$locale: --help is the English one"
done <"$linguas"
echo "language_test: the launcher's texts in C and each shipped language"
