#!/usr/bin/env bash
# The one list of Debian packages the game, its tests and its tools need.
# shellcheck disable=SC2034
BUILD_PACKAGES=(g++ cmake make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libcli11-dev fonts-dejavu-core)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick x11-utils clang)
# The browser build (scripts/web): the compiler, apt-get source's unpacker, the icons' rasterizer.
WEB_PACKAGES=(emscripten dpkg-dev cmake make python3 imagemagick libcli11-dev)
# Its test drives Debian's Chromium through playwright-core (from npm, tests/web/).
WEB_TEST_PACKAGES=(chromium)

# ensure_packages NAME...: installs whatever of NAME... is missing.
# As root it uses apt-get; otherwise it prints the exact command and fails.
ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # Another apt run may hold the lock for a while; wait for it instead of failing.
    apt-get -o DPkg::Lock::Timeout=600 update -q &&
      apt-get -o DPkg::Lock::Timeout=600 install -y -q "${missing[@]}"
  else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    return 1
  fi
}
