#!/usr/bin/env bash
# Builds the optimised preset, runs every benchmark under bench/, then prints one table of
# the goals: for each benchmark that reports the counters "figure" and "goal" (and "checked":
# 1 for a ratio or a count, 0 for an absolute time), its figure, goal, figure/goal and whether
# it is met (figure <= goal). Each benchmark runs in its own build folder.
#   ./bench.sh [--check] [benchmark arguments...]   e.g. --benchmark_filter=Event
# --check: exit 1 when a checked goal is missed or a benchmark fails; absolute times are
# printed only, since they are not stable on a shared machine. FPS_JOBS bounds the build's
# parallel jobs.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi

fps_install_packages
fps_build release
results="$FPS_ROOT/build/release/bench-results"
rm -rf "$results"
mkdir -p "$results"
failed=()
for exe in "$FPS_ROOT"/build/release/bench/bench_*; do
  [ -x "$exe" ] || continue
  name="$(basename "$exe")"
  echo "== $name"
  run=("$exe")
  # The window benchmarks need a display: their own X server where none is set.
  if [[ "$name" == bench_window_* && -z "${DISPLAY:-}" ]] && command -v xvfb-run >/dev/null; then
    run=(xvfb-run -a -s "-screen 0 1280x720x24" "$exe")
  fi
  if ! (cd "$(dirname "$exe")" && "${run[@]}" --benchmark_out="$results/$name.json" --benchmark_out_format=json "$@")
  then
    failed+=("$name")
    rm -f "$results/$name.json" # a crash leaves it unfinished
  fi
done
# Benchmarks that stopped with an error of their own.
while IFS= read -r errored; do
  [ -n "$errored" ] && failed+=("$errored")
done < <(jq -rs '.[].benchmarks[]? | select(.error_occurred == true) | .name' "$results"/*.json 2>/dev/null)

# One line per goal; with repetitions the median stands for the benchmark.
jq -rs '
  [ .[].benchmarks[]
    | select(has("figure") and has("goal"))
    | select(.run_type == "iteration" or .aggregate_name == "median") ]
  | group_by(.run_name)
  | map(if any(.[]; .aggregate_name == "median") then map(select(.aggregate_name == "median"))[0] else .[0] end)
  | .[]
  | [ .run_name, (.label // ""), .figure, .goal, (.checked // 0) ] | @tsv' "$results"/*.json |
  awk -F'\t' -v check="$check" -v failed="${#failed[@]}" '
    BEGIN {
      printf "\n%-44s %-36s %12s %10s %8s  %s\n", "goal", "figure is", "figure", "goal", "ratio", "result"
    }
    {
      ratio = ($4 != 0) ? sprintf("%.2f", $3 / $4) : "-"
      met = ($3 <= $4)
      if ($5 == 1) { result = met ? "met" : "MISSED"; if (!met) missed++ }
      else { result = met ? "met (printed only)" : "missed (printed only)" }
      printf "%-44s %-36s %12.4g %10.4g %8s  %s\n", $1, $2, $3, $4, ratio, result
    }
    END {
      if (missed > 0) { printf "\n%d checked goal(s) missed\n", missed }
      exit (check && (missed > 0 || failed > 0)) ? 1 : 0
    }' || status=$?
if [ ${#failed[@]} -gt 0 ]; then
  echo "benchmarks that failed: ${failed[*]}"
fi
exit "${status:-0}"
