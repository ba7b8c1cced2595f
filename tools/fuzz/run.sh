#!/usr/bin/env bash
# Builds the libFuzzer target for Config::Stream2Config with clang++ (ASan + UBSan)
# and runs it for a bounded time on a copy of the seed corpus.
#   tools/fuzz/run.sh [seconds=60] [work-folder=build/fuzz]
# Exit status: 0 when no crash was found; libFuzzer's failure status otherwise
# (the crashing input is left in the work folder).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-60}"
work="${2:-$root/build/fuzz}"
mkdir -p "$work/corpus"
sources=(
  "$root/tools/fuzz/config_fuzz.cc"
  "$root/data/config/Config.cpp"
  "$root/data/config/ConfigBodyReader.cpp"
  "$root/data/config/ConfigChecksum.cpp"
  "$root/data/config/ConfigIndex.cpp"
  "$root/data/config/ConfigLookups.cpp"
  "$root/data/config/ConfigReader.cpp"
  "$root/data/config/ConfigSchema.cpp"
  "$root/data/config/ConfigStorage.cpp"
  "$root/platform/engine/system/Application.cpp"
  "$root/platform/engine/system/Assert.cpp"
  "$root/platform/engine/system/Log.cpp"
)
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" "${sources[@]}" -lcrypto -o "$work/config_fuzz"
cp -n "$root/tools/fuzz/corpus/"* "$work/corpus/" 2>/dev/null || true
for built in "$root"/build/*/content/Configs/config.bin; do
  [ -f "$built" ] && cp "$built" "$work/corpus/content-config.bin" && break
done
cd "$work"
./config_fuzz -max_total_time="$seconds" -max_len=200000 -timeout=10 corpus
