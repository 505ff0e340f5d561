#!/usr/bin/env bash
# scripts/play's build needs only the packages scripts/play installs: configure and build the game
# as it does, with the test-only packages hidden from CMake, and start the binary.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$source_dir"
hide_test_packages=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=TRUE -DCMAKE_DISABLE_FIND_PACKAGE_GMock=TRUE
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=TRUE)
if ! cmake --preset release -B "$work/build" "${hide_test_packages[@]}" >"$work/configure.log" 2>&1; then
  echo "FAIL: the game does not configure without the test packages:"; cat "$work/configure.log"; exit 1
fi
cmake --build "$work/build" -j "$(nproc)" --target fifteen-two >"$work/build.log" 2>&1 || {
  echo "FAIL: the game does not build without the test packages:"; tail -30 "$work/build.log"; exit 1; }
"$work/build/fifteen-two" --help >"$work/help.txt" || { echo "FAIL: the game built this way does not start"; exit 1; }
grep -q -- --help "$work/help.txt" || { echo "FAIL: --help printed no options"; exit 1; }
echo "the game builds and starts without the test packages"
