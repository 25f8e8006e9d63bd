#!/bin/sh
# Runs a command on a private session bus that has no service on it and none to start on
# demand: a desktop session without any Secret Service. Exits 77 (skipped) when the machine
# lacks the tools.
set -eu
if ! command -v dbus-run-session >/dev/null 2>&1; then
  echo "dbus-run-session is not installed; skipped"
  exit 77
fi
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cat >"$folder/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
  "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$folder</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
unset DISPLAY WAYLAND_DISPLAY
VANTOR_EMPTY_BUS=1 dbus-run-session --config-file="$folder/bus.conf" -- "$@"
