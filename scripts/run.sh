#!/usr/bin/env bash
# Sets up, builds and runs the app against the sandbox.
#   run.sh            the desktop window (needs an X display)
#   run.sh --browser  the same client served by the sandbox, for any browser
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.sh

mode=desktop
[[ "${1:-}" == "--browser" ]] && mode=browser
port=${SANDBOX_PORT:-8787}
address="http://127.0.0.1:$port/"
export SANDBOX_PORT=$port API_BASE_URL=${API_BASE_URL:-http://127.0.0.1:$port/api/v1}

if [[ $mode == desktop ]] && ! { [[ -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1; }; then
  cat >&2 <<MSG
No display: the desktop window needs an X display (DISPLAY is unset or unreachable).
To use Vantor Tarnhold in a browser instead, run:
  bash scripts/run.sh --browser
and open $address
MSG
  exit 1
fi

if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
  die "Port $port on 127.0.0.1 is already in use: stop the other process or set SANDBOX_PORT."
fi

bash scripts/setup.sh

# The sign-in screen offers the sandbox's seeded account.
eval "$(npx tsx scripts/lib/print-test-account.ts)"
export TEST_ACCOUNT_EMAIL TEST_ACCOUNT_PASSWORD

if [[ $mode == browser ]]; then
  say "Building the client"
  npm run --silent build -w client >/dev/null
  say "Open $address in a browser (Ctrl+C stops the sandbox)"
  exec node --import tsx sandbox/src/main.ts
fi

bash scripts/build.sh default

say "Starting the sandbox on 127.0.0.1:$port"
# One process, so stopping it stops the sandbox itself rather than a launcher.
node --import tsx sandbox/src/main.ts &
sandbox=$!
trap 'kill $sandbox 2>/dev/null; wait $sandbox 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  curl -fsS "http://127.0.0.1:$port/health" >/dev/null 2>&1 && break
  kill -0 $sandbox 2>/dev/null || die "The sandbox did not start."
  sleep 0.2
done

say "Opening the desktop window"
status=0
build/host-default/vantor-tarnhold-desktop || status=$?
exit $status
