#!/usr/bin/env bash
# cmake --install lays out the binary, assets, menu entry and icon; the installed game finds its assets.
set -euo pipefail
bin="$1"
build="$(dirname "$bin")"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/fifteen-two share/applications/fifteen-two.desktop \
         share/icons/hicolor/scalable/apps/fifteen-two.svg \
         share/fifteen-two/assets/art/card-back.svg share/fifteen-two/assets/art/README.md \
         share/fifteen-two/assets/fonts/DejaVuSans.ttf share/fifteen-two/assets/fonts/LICENSE.txt; do
  [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
[ ! -e "$prefix/share/fifteen-two/assets/art/make_art.py" ] || { echo "art generator installed"; exit 1; }
grep -q '^Exec=fifteen-two$' "$prefix/share/applications/fifteen-two.desktop"
grep -q '^Icon=fifteen-two$' "$prefix/share/applications/fifteen-two.desktop"
# The installed binary takes the assets beside it, not the source tree's.
out="$(cd / && ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/fifteen-two" --verbose --locate NoSuchObject 2>&1 || true)"
echo "$out" | grep -q "assets: $(realpath "$prefix")/share/fifteen-two/assets" || {
  echo "installed game did not use its installed assets:"; echo "$out"; exit 1; }
echo "install layout ok"
