#!/usr/bin/env bash
# Builds the optimised preset and runs every benchmark under bench/.
# Arguments go to each benchmark (e.g. --benchmark_filter=Event).
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

fps_install_packages
fps_build release
for exe in "$FPS_ROOT"/build/release/bench/bench_*; do
  [ -x "$exe" ] || continue
  echo "== $(basename "$exe")"
  "$exe" "$@"
done
