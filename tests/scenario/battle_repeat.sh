#!/usr/bin/env bash
# One battle kind played twice from one seed, no input (but the tower's start tap), each run in its own process and save
# folder; the two standard outputs must match line by line.
#   battle_repeat.sh FPS_EXECUTABLE MODE[:LEVEL] SECONDS [SEED]
set -euo pipefail
fps="$1"
battle="$2"
seconds="$3"
seed="${4:-1}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The tower's floor starts when its buff choice's start button (640, 82) is tapped.
input=()
case "$battle" in
  Skyscraper*)
    echo "7 tap 0 640 82" >"$work/touches.txt"
    input=(--input "$work/touches.txt")
    ;;
esac

# Both runs name the same (relative) save folder, so even the first line matches. The second
# starts a second later, so the two runs' dates differ: nothing the battle does may follow them.
for run in 1 2; do
  mkdir -p "$work/$run"
  (cd "$work/$run" && "$fps" --headless --battle "$battle" --seed "$seed" --seconds "$seconds" \
    --save save "${input[@]}" >out.log 2>err.log) &
  [ "$run" = 2 ] || sleep 1
done
status=0
wait %1 || status=$?
wait %2 || status=$?
if [ "$status" -ne 0 ]; then
  echo "a run of $battle failed (exit $status):"
  cat "$work"/*/err.log
  exit 1
fi
if ! grep -q "battle end:\|spawn:" "$work/1/out.log"; then
  echo "the run of $battle logged no battle:"
  head -20 "$work/1/out.log"
  exit 1
fi
if ! diff "$work/1/out.log" "$work/2/out.log" >"$work/diff.txt"; then
  echo "two runs of $battle with seed $seed differ:"
  head -40 "$work/diff.txt"
  exit 1
fi
echo "$battle: $(wc -l <"$work/1/out.log") lines alike; $(grep -c 'battle end:' "$work/1/out.log" || true) battle end(s)"
