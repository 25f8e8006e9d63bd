#!/usr/bin/env bash
# Builds the client and then the host from it: build.sh [host preset, default "default"].
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.sh
preset=${1:-default}

say "Building the client"
npm run --silent build -w client >/dev/null

say "Building the host (preset $preset)"
cd host
cmake --preset "$preset" >/dev/null
nice cmake --build --preset "$preset" -j 2
