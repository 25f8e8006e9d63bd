#!/usr/bin/env bash
# Measures the app against baselines run alongside it; writes bench/results/<date>.{json,txt}.
# Builds what it measures into build/bench and build/host-bench, and starts (and ends) its own
# X display, session bus and sandbox. Not part of the test command.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.sh

work=build/bench
mkdir -p "$work"

# A free port of our own, never the development sandbox's 8787. The client and the host's
# content security policy are built for it, so the first free one of a fixed few keeps
# rebuilds rare.
port=
for candidate in $(seq 8795 8809); do
  if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then
    port=$candidate
    break
  fi
done
[[ -n $port ]] || die "no free port from 8795 to 8809 for the benchmark's sandbox"
api="http://127.0.0.1:$port/api/v1"

say "Building the client for $api"
API_BASE_URL=$api nice npx vite build --config client/vite.config.ts --outDir "$PWD/$work/client" \
  --emptyOutDir --manifest --logLevel warn
# The manifest names the lazy chunks; it must not be compiled into the host with the documents.
mv "$work/client/.vite/manifest.json" "$work/manifest.json"
rmdir "$work/client/.vite"

say "Building the host (preset bench)"
(
  cd host
  cmake --preset bench -DVANTOR_CLIENT_DIST="$repo_root/$work/client" \
    -DVANTOR_API_BASE_URL="$api" >/dev/null
  nice cmake --build --preset bench -j 2
)

# The display and the bus are ours; the measuring script keeps the ids of the programs it has
# running in $pid_file. None of them outlives the run.
pid_file=$work/pids
own_pids=()
cleanup() {
  local pid
  if [[ -f $pid_file ]]; then
    while read -r pid; do kill "$pid" 2>/dev/null || true; done <"$pid_file"
    rm -f "$pid_file"
  fi
  for pid in "${own_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # The document portal the bus started may still be unmounting its folder for a moment.
  if [[ -n ${bus_home:-} ]]; then
    rm -rf "$bus_home" 2>/dev/null || { sleep 1 && rm -rf "$bus_home"; } || true
  fi
}
trap cleanup EXIT

display=
for n in $(seq 140 160); do
  if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
    display=$n
    break
  fi
done
[[ -n $display ]] || die "no free X display number from 140 to 160"
Xvfb ":$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
own_pids+=($!)
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
[[ -e /tmp/.X11-unix/X$display ]] || die "Xvfb did not start on :$display"
export DISPLAY=":$display"

# A session bus of our own. What it starts on demand (the keyring the app asks for its secrets)
# gets a home folder of the run and no display: nothing of the user's is touched, and no desktop
# portal starts on this bare session, where one would hold up Chromium's first request.
bus_home=$(mktemp -d /tmp/vantor-bench-bus-XXXXXX)
{
  read -r DBUS_SESSION_BUS_ADDRESS
  read -r bus_pid
} < <(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$bus_home" XDG_DATA_HOME="$bus_home/data" \
  XDG_CONFIG_HOME="$bus_home/config" XDG_CACHE_HOME="$bus_home/cache" \
  dbus-daemon --session --fork --print-address=1 --print-pid=1)
own_pids+=("$bus_pid")
export DBUS_SESSION_BUS_ADDRESS

say "Measuring (this takes a few minutes)"
BENCH_PORT=$port \
  BENCH_CLIENT_DIR="$repo_root/$work/client" \
  BENCH_MANIFEST="$repo_root/$work/manifest.json" \
  BENCH_HOST_BINARY="$repo_root/build/host-bench/vantor-tarnhold-desktop" \
  BENCH_SCHEME_BENCH="$repo_root/build/host-bench/bench/scheme_bench" \
  BENCH_RESULTS_DIR="$repo_root/bench/results" \
  BENCH_PID_FILE="$repo_root/$pid_file" \
  npx tsx bench/src/main.ts
