#!/usr/bin/env bash
# Builds the Release program and its Debian package; prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.sh
bash scripts/setup.sh >&2
bash scripts/build.sh default >&2
say "Packaging"
(cd build/host-default && cpack -G DEB >&2)
ls -t build/host-default/vantor-tarnhold_*.deb | head -n 1
