#!/usr/bin/env bash
# Installs exactly what the project needs to build, run and test; does nothing when all is there.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.sh

debian_packages=(
  # build
  build-essential cmake ninja-build pkg-config git
  libgtk-3-dev libwebkit2gtk-4.1-dev libbrotli-dev libssl-dev nlohmann-json3-dev
  libsecret-1-dev googletest libgtest-dev libbenchmark-dev
  clang clang-format clang-tidy libclang-rt-14-dev
  # run and test
  xvfb xauth x11-utils webkit2gtk-driver chromium dbus-x11 gnome-keyring
  at-spi2-core
  fonts-dejavu-core imagemagick curl python3-pyatspi python3-xlib
  # package
  dpkg-dev desktop-file-utils appstream
)

missing=()
for pkg in "${debian_packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

if ((${#missing[@]})); then
  say "Installing Debian packages: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || die "Run as root or install sudo: missing packages ${missing[*]}"
    sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

command -v node >/dev/null || die "Node.js 20.19 or newer is required (node was not found)."
node -e 'const [a,b]=process.versions.node.split(".").map(Number); process.exit(a>20||(a===20&&b>=19)?0:1)' ||
  die "Node.js 20.19 or newer is required (found $(node --version))."

# npm ci only when the lock file changed since the last install.
lock_hash=$(sha256sum package-lock.json | cut -d' ' -f1)
stamp=node_modules/.vantor-lock-hash
if [[ ! -f $stamp || $(cat "$stamp") != "$lock_hash" ]]; then
  say "Installing npm packages (npm ci)"
  npm ci --no-audit --no-fund --loglevel=error
  echo "$lock_hash" >"$stamp"
fi
