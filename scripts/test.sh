#!/usr/bin/env bash
# Sets up, builds and runs every suite; ends with one line "N passed, N failed".
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.sh

bash scripts/setup.sh || die "setup failed"

results=build/test-results
rm -rf "$results"
mkdir -p "$results"
summary=()
total_passed=0
total_failed=0

# Each step's wall time goes beside its counts, so a slow step shows where the run's time went.
step_started=$SECONDS
record() { # name passed failed
  summary+=("$(printf '%-22s %5d passed, %d failed  (%ds)' "$1" "$2" "$3" $((SECONDS - step_started)))")
  step_started=$SECONDS
  total_passed=$((total_passed + $2))
  total_failed=$((total_failed + $3))
}

# A check that is one pass or one failure: lint, formatting, types, builds.
check() { # name command...
  local name=$1
  shift
  say "$name"
  if "$@"; then
    record "$name" 1 0
  else
    record "$name" 0 1
    return 1
  fi
}

# A suite whose runner leaves a result file that lib/count.mjs reads. A runner that exits non-zero
# counts as a failure even when its result file shows none: it may have failed before its tests ran.
suite() { # name kind result-file command...
  local name=$1 kind=$2 file=$3 status=0 passed failed
  shift 3
  say "$name"
  "$@" || status=$?
  read -r passed failed < <(node scripts/lib/count.mjs "$kind" "$file")
  if ((status != 0 && failed == 0)); then
    echo "error: $name exited with status $status" >&2
    failed=1
  fi
  record "$name" "$passed" "$failed"
}

ctest_run() {
  (cd host && ctest --preset test) 2>&1 | tee "$results/host.txt"
}

# Ports of this run's own sandboxes, so a sandbox that someone already runs (on 8787 with the run
# command) cannot break the tests.
E2E_SANDBOX_PORT=$(free_port)
DESKTOP_API_PORT=$(free_port)
export E2E_SANDBOX_PORT DESKTOP_API_PORT

# Static checks first: they are quick and say the most about a broken tree.
check "eslint" npx eslint . --max-warnings 0
check "prettier" npx prettier --check . --log-level warn
check "typescript" npx tsc -b contract client sandbox e2e scripts bench
check "clang-format" bash -c 'git ls-files -z "host/*.cpp" "host/*.hpp" | xargs -0 -r clang-format --dry-run -Werror'

# The desktop tests' host and its embedded client talk to the sandbox on the desktop port.
if check "build" env API_BASE_URL="http://127.0.0.1:$DESKTOP_API_PORT/api/v1" bash scripts/build.sh test; then
  suite "host (ctest)" ctest "$results/host.txt" ctest_run
  desktop_ready=1
else
  desktop_ready=0
fi

suite "client (vitest)" vitest "$results/client.json" \
  npx vitest run --root client --reporter=default --reporter=json --outputFile.json="$PWD/$results/client.json"
suite "sandbox (vitest)" vitest "$results/sandbox.json" \
  npx vitest run --root sandbox --reporter=default --reporter=json --outputFile.json="$PWD/$results/sandbox.json"
suite "browser (playwright)" playwright "$results/browser.json" \
  npx playwright test --config e2e/playwright.config.ts

if ((desktop_ready)); then
  suite "desktop (webdriver)" vitest "$results/desktop.json" \
    scripts/with-display.sh npx vitest run --config e2e/desktop/vitest.config.ts \
    --reporter=default --reporter=json --outputFile.json="$PWD/$results/desktop.json"
else
  record "desktop (webdriver)" 0 1
fi

# The README's commands themselves, as a newcomer runs them, the package and the benchmark's build.
check "run command (desktop)" bash scripts/lib/check-run-command.sh desktop
check "run command (browser)" bash scripts/lib/check-run-command.sh browser
check "package (deb)" bash scripts/lib/check-package.sh
check "build (bench preset)" bash scripts/build.sh bench

echo
printf '%s\n' "${summary[@]}"
echo "$total_passed passed, $total_failed failed"
((total_failed == 0))
