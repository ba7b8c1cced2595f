#!/usr/bin/env bash
# Builds the libFuzzer entries (CMake preset "fuzz": clang, ASan + UBSan, coverage hooks) and
# runs each for a bounded time on a copy of its seed corpus:
#   tools/fuzz/run.sh [seconds-per-entry=45]
#   config_fuzz          the design-table reader     seeds: tools/fuzz/corpus/config, the built config.bin
#   saved_record_fuzz    the saved-record decoder    seeds: tools/fuzz/corpus/records
#   data_asset_fuzz      the data-asset loaders      seeds: content/LocalData/Data
#   scene_document_fuzz  scene (and template) documents  seeds: content/scenes
#   mixer_fuzz           the audio mixer documents   seeds: content/Sound
#   scripted_input_fuzz  scripted touches            seeds: tools/fuzz/corpus/input
# Exit status: 0 when no entry found a fault, 1 otherwise (each failing entry's
# crashing input is left in build/fuzz/work/<entry>).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-45}"
cd "$root"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
fi
cmake --preset fuzz >/dev/null
entries=(config_fuzz saved_record_fuzz data_asset_fuzz scene_document_fuzz mixer_fuzz scripted_input_fuzz)
cmake --build build/fuzz -j6 --target "${entries[@]}"

seeds_of() {
  case "$1" in
    config_fuzz) echo "tools/fuzz/corpus/config" ;;
    saved_record_fuzz) echo "tools/fuzz/corpus/records" ;;
    data_asset_fuzz) echo "content/LocalData/Data" ;;
    scene_document_fuzz) echo "content/scenes" ;;
    mixer_fuzz) echo "content/Sound" ;;
    scripted_input_fuzz) echo "tools/fuzz/corpus/input" ;;
  esac
}

status=0
for entry in "${entries[@]}"; do
  work="build/fuzz/work/$entry"
  mkdir -p "$work/corpus"
  cp -n "$(seeds_of "$entry")"/* "$work/corpus/" 2>/dev/null || true
  if [ "$entry" = config_fuzz ]; then
    for built in build/*/content/Configs/config.bin; do
      [ -f "$built" ] && cp "$built" "$work/corpus/content-config.bin" && break
    done
  fi
  echo "fuzz: $entry for ${seconds} s"
  if ! (cd "$work" && "$root/build/fuzz/tools/fuzz/$entry" -max_total_time="$seconds" -max_len=200000 \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 corpus 2>"fuzz.log"); then
    tail -n 60 "$work/fuzz.log"
    echo "fuzz: $entry found a fault; the input is in $work"
    [ "$status" -eq 0 ] && status=1
  fi
done
exit "$status"
