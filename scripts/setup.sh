#!/usr/bin/env bash
# Shared set-up of test.sh, run.sh and bench.sh: installs the missing Debian
# build packages (when run as root), then configures and builds one preset.
# Usage: source scripts/setup.sh; fps_setup <preset>
set -euo pipefail

FPS_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

FPS_PACKAGES=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsqlite3-dev libssl-dev libcurl4-openssl-dev jq
  libbullet-dev librecast-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl-dev libgl1-mesa-dri libpng-dev fonts-dejavu-core
  xvfb xauth
)

fps_install_packages() {
  local missing=()
  for pkg in "${FPS_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Install them (as root: apt-get install ${missing[*]}) and run again." >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >&2
  apt-get install -y -qq "${missing[@]}" >&2
}

# fps_build <preset>: configure and build; the build tree is build/<preset>.
fps_build() {
  local preset="$1"
  cmake --preset "$preset" -S "$FPS_ROOT" >/dev/null
  cmake --build --preset "$preset" -j "${FPS_JOBS:-$(nproc)}"
}

# fps_build_quiet <preset>: fps_build that prints nothing when it succeeds and its whole output
# on standard error when it fails. Configures only a tree not configured yet (the build itself
# configures again when a CMake file changed).
fps_build_quiet() {
  local preset="$1" log
  log="$(mktemp)"
  if { [ -f "$FPS_ROOT/build/$preset/CMakeCache.txt" ] || cmake --preset "$preset" -S "$FPS_ROOT"; } >"$log" 2>&1 &&
    cmake --build --preset "$preset" -j "${FPS_JOBS:-$(nproc)}" >>"$log" 2>&1; then
    rm -f "$log"
    return 0
  fi
  grep -E -i -B2 -A6 "error|failed" "$log" >&2 || cat "$log" >&2
  rm -f "$log"
  return 1
}
