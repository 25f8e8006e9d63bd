#!/usr/bin/env bash
# Runs the README's first command as a newcomer would and checks what they would see:
#   check-run-command.sh desktop  on a private display and session bus: the window shows the sign-in
#                                 screen, closes like any window, and the command then ends with
#                                 status 0 having stopped its sandbox
#   check-run-command.sh browser  the address it prints answers with the sign-in screen, and Ctrl+C
#                                 stops the sandbox
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/common.sh
mode=$1
port=${2:-$(free_port)}
log=build/test-results/run-${mode%-here}.log
mkdir -p build/test-results
# Debian's interpreter: the accessibility and X bindings are Debian packages.
python=/usr/bin/python3

port_open() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }
fail() {
  echo "error: $*; the command's output is in $log:" >&2
  tail -n 30 "$log" >&2
  exit 1
}

case $mode in
desktop)
  exec dbus-run-session -- scripts/with-display.sh bash "$0" desktop-here "$port"
  ;;
desktop-here)
  setsid env SANDBOX_PORT="$port" bash scripts/run.sh >"$log" 2>&1 &
  run=$!
  trap 'kill -- -$run 2>/dev/null || true' EXIT
  # The command builds the client and the program first.
  $python scripts/lib/desktop-window.py wait-sign-in 900 $run || fail "no sign-in screen"
  $python scripts/lib/desktop-window.py close || fail "could not close the window"
  status=0
  wait $run || status=$?
  ((status == 0)) || fail "the command ended with status $status after the window closed"
  ! port_open || fail "the sandbox still listens on port $port"
  ;;
browser)
  setsid env SANDBOX_PORT="$port" bash scripts/run.sh --browser >"$log" 2>&1 &
  run=$!
  trap 'kill -- -$run 2>/dev/null || true' EXIT
  for _ in $(seq 600); do
    port_open && break
    kill -0 $run 2>/dev/null || fail "the command ended before serving"
    sleep 0.5
  done
  page=$(chromium --headless --no-sandbox --disable-gpu --no-first-run --virtual-time-budget=20000 \
    --dump-dom "http://127.0.0.1:$port/" 2>/dev/null)
  grep -q 'Sign in' <<<"$page" && grep -q 'id="login-email"' <<<"$page" ||
    fail "the page at http://127.0.0.1:$port/ shows no sign-in screen"
  kill -INT -- -$run
  wait $run || true
  ! port_open || fail "the sandbox still listens on port $port after Ctrl+C"
  ;;
*) die "usage: check-run-command.sh desktop|browser" ;;
esac
echo "the run command works ($mode)"
