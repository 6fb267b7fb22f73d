#!/usr/bin/env bash
# Runs a command with an X display. When DISPLAY is unset it starts a private Xvfb server
# and an openbox window manager for the command, and stops both afterwards.
set -u
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
# shellcheck source=display-lib.sh
source "$(dirname "$0")/display-lib.sh"
trap stop_private_display EXIT
# shellcheck disable=SC2119 # the dpi and the screen size are optional: the defaults here
if ! start_private_display; then
  echo "with-display: no private display (see above)" >&2
  exit 1
fi
"$@"
