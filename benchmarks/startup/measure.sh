#!/usr/bin/env bash
# ./bench startup | idle | memory: the whole game against a bare SDL program
# (benchmarks/startup/bare-sdl.c) on the same display, in one run.
#   startup  start to first frame (to the line each prints once it has shown
#            it), five runs of each (PK_BENCH_RUNS=N for N), interleaved, per
#            scene: medians and ratio.
#   idle     CPU over 10 s sitting on the main menu, against the bare program
#            presenting at the display's rate.
#   memory   the game's resident memory after --tour: every scene, 1,000 random
#            pointer events and two resizes.
# Without a display it starts Xvfb for the run. SDL_RENDER_DRIVER=software
# measures the drawing of a machine without a GPU driver. PK_BENCH_GAME names
# another build of the game to measure (an older one, for a before and after).
set -euo pipefail
mode=$1
cd "$(dirname "$0")/../.."
game=${PK_BENCH_GAME:-build/release/pizza-kitchen}
bare=build/release/bare-sdl
cc -O2 -o "$bare" benchmarks/startup/bare-sdl.c $(pkg-config --cflags --libs sdl2)

xvfb=""
if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "no display and no Xvfb (apt-get install xvfb)" >&2; exit 1; }
  for n in $(seq 90 120); do [ -e /tmp/.X11-unix/X$n ] || break; done
  Xvfb :$n -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  export DISPLAY=:$n
  for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
fi
store=$(mktemp -d)
trap 'rm -rf "$store"; [ -n "$xvfb" ] && kill $xvfb 2>/dev/null || true' EXIT

seconds() { # runs "$@", prints the seconds from its start to its "first frame presented"
  local t0 t1=""
  t0=$(date +%s%N)
  t1=$("$@" 2>&1 | { while IFS= read -r line; do
         case $line in *"first frame presented"*) date +%s%N; break ;; esac
       done; cat >/dev/null; })
  [ -n "$t1" ] || { echo "no first frame from: $*" >&2; echo 0; return; }
  awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.3f", (b - a) / 1e9}'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", (b > 0 ? a / b : 0)}'; }
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

if [ "$mode" = startup ]; then
  printf '%-18s %10s %10s %7s\n' scene game bare-SDL ratio
  for scene in Splash MainMenu CreatingElements ServingScene; do
    g=(); b=()
    "$bare" >/dev/null 2>&1 || true # a run of each to warm the caches, not counted
    "$game" --data data --scene "$scene" --store "$store/w.db" --quit-after-first-frame \
      >/dev/null 2>&1 || true
    for _ in $(seq "${PK_BENCH_RUNS:-5}"); do
      b+=("$(seconds "$bare")")
      rm -f "$store/p.db"*
      g+=("$(seconds "$game" --data data --scene "$scene" --store "$store/p.db" \
               --quit-after-first-frame)")
    done
    mg=$(median "${g[@]}"); mb=$(median "${b[@]}")
    printf '%-18s %9ss %9ss %6sx\n' "$scene" "$mg" "$mb" "$(ratio "$mg" "$mb")"
  done
elif [ "$mode" = idle ]; then
  ticks() { # CPU ticks (1/100 s) of "$@" over 10 s, after 3 s to settle
    "$@" >/dev/null 2>&1 &
    local pid=$! t0 t1
    sleep 3
    t0=$(awk '{print $14 + $15}' /proc/$pid/stat)
    sleep 10
    t1=$(awk '{print $14 + $15}' /proc/$pid/stat)
    kill $pid; wait $pid 2>/dev/null || true
    echo $((t1 - t0))
  }
  tg=$(ticks "$game" --data data --scene MainMenu --store "$store/p.db")
  tb=$(ticks "$bare" --idle)
  echo "idle main menu: game $(ratio "$tg" 10)% of a core, bare SDL loop $(ratio "$tb" 10)% (ratio $(ratio "$tg" "$tb")x)"
elif [ "$mode" = memory ]; then
  "$game" --data data --store "$store/p.db" --tour 2>&1 | grep "tour done" || true
else
  echo "usage: ./bench startup|idle|memory" >&2
  exit 2
fi
