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
# Given explicitly, so a changed address reaches a build folder configured before.
cmake --preset "$preset" ${API_BASE_URL:+"-DVANTOR_API_BASE_URL=$API_BASE_URL"} >/dev/null
nice cmake --build --preset "$preset" -j 2
