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
  # The window benchmarks need a display: their own X server where none is set.
  if [[ "$(basename "$exe")" == bench_window_* && -z "${DISPLAY:-}" ]] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x720x24" "$exe" "$@"
  else
    "$exe" "$@"
  fi
done
