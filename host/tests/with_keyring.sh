#!/bin/sh
# Runs a command against a throwaway GNOME Keyring on a private session bus, under a temporary
# HOME, so that no test reaches the keyring of the user who runs it. Exits 77 (skipped) when
# the machine lacks the tools.
set -eu
for tool in dbus-run-session gnome-keyring-daemon; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed; skipped"
    exit 77
  fi
done
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
  XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run" VANTOR_THROWAWAY_KEYRING=1
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Without a display no unlock prompt can appear and wait for an answer.
unset DISPLAY WAYLAND_DISPLAY
# With an empty password the daemon would ask through a prompt instead, so it gets a throwaway one.
dbus-run-session -- sh -c '
  printf "%s" throwaway | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  exec "$@"' with_keyring "$@"
