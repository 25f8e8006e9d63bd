#!/usr/bin/env bash
# Builds the Debian package from the Release build (`bash scripts/package.sh`), then checks it as
# an installer would: its desktop entry and AppStream metadata validate, its dependencies are read
# off the binary and can be met here, its files lie under /usr with no install scripts, and the
# program unpacked from it opens its window, with the product icon, on the sign-in screen.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/common.sh
python=/usr/bin/python3

case ${1:-} in
"")
  deb=$(bash scripts/package.sh | tail -n 1)
  [[ -f $deb ]] || die "no package was made"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  dpkg-deb -x "$deb" "$work/root"
  dpkg-deb -e "$deb" "$work/control"

  for path in usr/bin/vantor-tarnhold-desktop usr/share/applications/net.brindlecove.tarnhold.desktop \
    usr/share/metainfo/net.brindlecove.tarnhold.metainfo.xml \
    usr/share/icons/hicolor/{32x32,128x128,256x256}/apps/net.brindlecove.tarnhold.png; do
    [[ -e $work/root/$path ]] || die "the package has no /$path"
  done
  outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -v '^\./$' || true)
  [[ -z $outside ]] || die "the package installs outside /usr: $outside"
  scripts=$(ls "$work/control" | grep -v -x -e control -e md5sums || true)
  [[ -z $scripts ]] || die "the package runs install scripts: $scripts"

  desktop-file-validate "$work/root/usr/share/applications/net.brindlecove.tarnhold.desktop"
  appstreamcli validate --no-net --pedantic "$work/root/usr/share/metainfo/net.brindlecove.tarnhold.metainfo.xml"

  depends=$(dpkg-deb -f "$deb" Depends)
  for library in libwebkit2gtk-4.1-0 libgtk-3-0 libsecret-1-0 libbrotli1 git; do
    grep -q "$library" <<<"$depends" || die "the package does not depend on $library: $depends"
  done
  apt-get install --simulate -qq "$(realpath "$deb")" >/dev/null ||
    die "the package's dependencies cannot be met: $depends"

  exec dbus-run-session -- scripts/with-display.sh bash "$0" run-unpacked "$work/root"
  ;;
run-unpacked)
  root=$2
  log=build/test-results/package-run.log
  mkdir -p build/test-results
  home=$(mktemp -d)
  HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
    "$root/usr/bin/vantor-tarnhold-desktop" >"$log" 2>&1 &
  app=$!
  trap 'kill $app 2>/dev/null || true; wait $app 2>/dev/null || true; rm -rf "$home"' EXIT
  $python scripts/lib/desktop-window.py wait-sign-in 120 $app || die "the unpacked program showed no sign-in screen"
  sizes=$($python scripts/lib/desktop-window.py icon-sizes) || die "the window has no icon"
  [[ $sizes == "32x32 128x128 256x256" ]] || die "the window's icon images are $sizes"
  $python scripts/lib/desktop-window.py close
  wait $app || die "the unpacked program ended with status $?"
  echo "the package installs and its program runs"
  ;;
*) die "usage: check-package.sh" ;;
esac
