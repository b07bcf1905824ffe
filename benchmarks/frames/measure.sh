#!/usr/bin/env bash
# ./bench frames: the whole kitchen and level 1 played in a window by their
# harness scripts (--headless --frame-log FILE --window: every frame drawn and
# presented on the display, none waiting for its refresh), and a bare SDL loop
# (benchmarks/frames/bare-frames.c) on the same display. Prints each run's
# frame times (update + draw + present): median, 99th percentile, worst, the
# frames over 16.7 ms and over 33 ms, and the slowest 100 frames in a row as
# frames a second. Software drawing unless SDL_RENDER_DRIVER says otherwise;
# without a display it starts Xvfb. The logs stay in build/release/frames/.
set -euo pipefail
cd "$(dirname "$0")/../.."
game=${PK_BENCH_GAME:-build/release/pizza-kitchen}
bare=build/release/bare-frames
logs=build/release/frames
mkdir -p "$logs"
cc -O2 -o "$bare" benchmarks/frames/bare-frames.c $(pkg-config --cflags --libs sdl2)
export SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software}

. benchmarks/xvfb.sh

summary() { # LOG LABEL
  local totals
  totals=$(awk '!/^#/ { print $2 + $3 + $4 }' "$1")
  # The slowest 100 frames in a row (the kitchen's zooms are its slowest stretch).
  local slow
  slow=$(printf '%s\n' "$totals" | awk '
    { t[NR] = $1; sum += $1; if (NR > 100) sum -= t[NR - 100]
      if (NR >= 100 && sum > worst) worst = sum }
    END { if (NR < 100) worst = sum * 100 / (NR ? NR : 1); printf "%.1f", (worst > 0 ? 100000 / worst : 0) }')
  printf '%s\n' "$totals" | sort -g | awk -v label="$2" -v slow="$slow" '
    { s[NR] = $1; if ($1 > 16.7) over16++; if ($1 > 33) over33++ }
    END {
      if (NR == 0) { printf "%-16s no frames\n", label; exit }
      p99 = int(NR * 0.99 + 0.5); if (p99 < 1) p99 = 1
      printf "%-16s %6d %8.2f %8.2f %8.2f %6d (%4.1f%%) %6d %8s\n", label, NR,
             s[int((NR + 1) / 2)], s[p99], s[NR], over16, 100 * over16 / NR, over33, slow
    }'
}

"$bare" "$logs/bare.log"
for run in kitchen:tests/e2e/kitchen/whole_kitchen.pks level1:benchmarks/frames/level1.pks; do
  name=${run%%:*}
  "$game" --headless --seed 1 --data data --frame-log "$logs/$name.log" --window \
    --script "${run#*:}" > "$logs/$name.out" 2>&1 ||
    { echo "$name: the script failed (see $logs/$name.out)" >&2; exit 1; }
done
printf '%-16s %6s %8s %8s %8s %14s %6s %8s\n' "ms a frame" frames median p99 max ">16.7ms" ">33ms" "slow fps"
summary "$logs/kitchen.log" "whole kitchen"
summary "$logs/level1.log" "level 1"
summary "$logs/bare.log" "bare SDL loop"
