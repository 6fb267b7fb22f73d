#!/usr/bin/env bash
# Installs the Debian packages named on the command line that are not installed yet.
# As root it calls apt-get directly, otherwise through sudo; when neither works it prints
# the exact command to run (through sudo when it is installed, else through su) and fails.
set -eu
missing=()
for pkg in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
# Another apt-get may hold the package lock (a second build on the same machine): wait for it
# rather than fail.
lock="-o DPkg::Lock::Timeout=600"
cmd="apt-get $lock update -q && DEBIAN_FRONTEND=noninteractive apt-get $lock install -y -q ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sh -c "$cmd"
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo sh -c "$cmd"
else
  echo "Cannot install packages without root. Run this, then try again:" >&2
  if command -v sudo >/dev/null 2>&1; then
    echo "  sudo sh -c '$cmd'" >&2
  else
    echo "  su -c '$cmd'" >&2
  fi
  exit 1
fi
