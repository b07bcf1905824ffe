#!/usr/bin/env bash
# ./bench startup | idle | memory: the whole game against a bare SDL program
# (benchmarks/startup/bare-sdl.c) on the same display, in one run.
#   startup  start to first frame (to the line each prints once it has shown
#            it), five runs of each (PK_BENCH_RUNS=N for N), interleaved, per
#            scene: medians and ratios, cold (no kept rasters) and warm.
#   idle     CPU over 10 s sitting on the main menu, the map, the kitchen and
#            the restaurant waiting for a child (their opening card tapped away,
#            the kitchen's opening zoom over, the first order taken), against the bare program
#            presenting at the display's rate. Set PK_BENCH_SETTLE=N to start
#            measuring N s after the tap in every scene.
#   memory   the window's peak resident memory over --tour (every scene, 1,000
#            random pointer events, two resizes) and over a window monkey: random
#            taps and drags with a resize every few seconds for 10 minutes
#            (PK_BENCH_MONKEY_SECONDS=N for N seconds); the bare program's beside.
# idle and memory drive the window with xdotool.
# Without a display it starts Xvfb for the run. SDL_RENDER_DRIVER=software
# measures the drawing of a machine without a GPU driver. PK_BENCH_GAME names
# another build of the game to measure (an older one, for a before and after).
set -euo pipefail
mode=$1
cd "$(dirname "$0")/../.."
game=${PK_BENCH_GAME:-build/release/pizza-kitchen}
bare=build/release/bare-sdl
cc -O2 -o "$bare" benchmarks/startup/bare-sdl.c $(pkg-config --cflags --libs sdl2)

. benchmarks/xvfb.sh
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
  # Cold: no rasters kept from an earlier run (the pictures are made from
  # their SVGs); warm: the rasters the run before kept. A first start ever
  # has neither rasters nor saved progress nor the kept check.
  printf '%-18s %9s %9s %6s %9s %6s\n' scene bare-SDL cold ratio warm ratio
  game() { "$game" --data data --scene "$1" --store "$store/p.db" --quit-after-first-frame; }
  for scene in first-start Splash MainMenu MapScene CreatingElements ServingScene; do
    name=$scene
    [ "$scene" = first-start ] && scene=Splash
    b=(); c=(); w=()
    "$bare" >/dev/null 2>&1 || true # a run of each to warm the page cache, not counted
    game "$scene" >/dev/null 2>&1 || true
    for _ in $(seq "${PK_BENCH_RUNS:-5}"); do
      b+=("$(seconds "$bare")")
      rm -rf "$store/p.db"* "$store/rasters"
      [ "$name" = first-start ] && rm -rf "${store:?}"/*
      c+=("$(seconds game "$scene")")
      if [ "$name" != first-start ]; then
        rm -f "$store/p.db"*
        w+=("$(seconds game "$scene")")
      fi
    done
    mb=$(median "${b[@]}"); mc=$(median "${c[@]}")
    if [ "$name" = first-start ]; then
      printf '%-18s %8ss %8ss %5sx %9s %6s\n' "$name" "$mb" "$mc" "$(ratio "$mc" "$mb")" - -
    else
      mw=$(median "${w[@]}")
      printf '%-18s %8ss %8ss %5sx %8ss %5sx\n' "$name" "$mb" "$mc" "$(ratio "$mc" "$mb")" \
        "$mw" "$(ratio "$mw" "$mb")"
    fi
  done
elif [ "$mode" = idle ] || [ "$mode" = memory ]; then
  command -v xdotool >/dev/null || { echo "./bench $mode needs xdotool (apt-get install xdotool)" >&2; exit 1; }
  started() { # the window of process $1, once it shows
    timeout 20 xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -1
  }
  cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
  peak() { awk '/VmHWM/ {printf "%d", $2 / 1024}' "/proc/$1/status"; }
  game() { # the game from a fresh store at scene $1, in the background
    rm -rf "$store/p.db"* "$store/rasters"
    "$game" --data data --scene "$1" --store "$store/p.db" >/dev/null 2>&1 &
  }
fi
if [ "$mode" = idle ]; then
  ticks() { # CPU ticks (1/100 s) of process $1 over 10 s
    local t0
    t0=$(cpu "$1")
    sleep 10
    echo $(($(cpu "$1") - t0))
  }
  "$bare" --idle >/dev/null 2>&1 &
  pid=$!
  sleep 3
  tb=$(ticks $pid)
  kill $pid; wait $pid 2>/dev/null || true
  printf '%-22s %8s %8s %7s\n' idle game bare-SDL ratio
  # Scene, the window point tapped to take its opening card away (once it has
  # come in), and the seconds from then until the scene waits for a child: the
  # kitchen first zooms in on the flour, the restaurant's first customer walks
  # in and orders.
  for row in "main-menu MainMenu - 3" "map MapScene - 3" "kitchen-waiting CreatingElements 490,520 10" \
             "restaurant-waiting ServingScene 816,450 7"; do
    set -- $row
    game "$2"
    pid=$!
    win=$(started $pid)
    sleep 4
    [ "$3" != - ] && xdotool mousemove --window "$win" "${3%,*}" "${3#*,}" click 1
    sleep "${PK_BENCH_SETTLE:-$4}"
    tg=$(ticks $pid)
    kill $pid; wait $pid 2>/dev/null || true
    printf '%-22s %7s%% %7s%% %6sx\n' "$1" "$(ratio "$tg" 10)" "$(ratio "$tb" 10)" "$(ratio "$tg" "$tb")"
  done
elif [ "$mode" = memory ]; then
  "$bare" --idle >/dev/null 2>&1 &
  pid=$!
  sleep 3
  pb=$(peak $pid)
  kill $pid; wait $pid 2>/dev/null || true
  rm -rf "$store/p.db"* "$store/rasters"
  tour=$("$game" --data data --store "$store/p.db" --tour 2>&1 | grep "tour done" || true)
  echo "tour: ${tour#*tour done: }"
  seconds=${PK_BENCH_MONKEY_SECONDS:-600}
  game MainMenu
  pid=$!
  win=$(started $pid)
  RANDOM=7
  end=$((SECONDS + seconds))
  events=0 resizes=0
  while [ $SECONDS -lt $end ] && kill -0 $pid 2>/dev/null; do
    read -r w h < <(xdotool getwindowgeometry "$win" | awk '/Geometry/ {split($2, a, "x"); print a[1], a[2]}')
    x=$((RANDOM % w)) y=$((RANDOM % h))
    if [ $((RANDOM % 3)) -eq 0 ]; then # a drag
      xdotool mousemove --window "$win" $x $y mousedown 1 \
        mousemove --window "$win" $((RANDOM % w)) $((RANDOM % h)) sleep 0.2 mouseup 1
    else
      xdotool mousemove --window "$win" $x $y click 1
    fi
    events=$((events + 1))
    if [ $((events % 40)) -eq 0 ]; then # now and then another window size
      xdotool windowsize "$win" $((480 + RANDOM % 1200)) $((320 + RANDOM % 600))
      resizes=$((resizes + 1))
    fi
    sleep 0.05
  done
  pg=$(peak $pid)
  kill $pid 2>/dev/null; wait $pid 2>/dev/null || true
  echo "monkey: ${seconds} s, $events touches, $resizes resizes; peak resident memory $pg MiB (bare SDL loop $pb MiB)"
elif [ "$mode" != startup ]; then
  echo "usage: ./bench startup|idle|memory" >&2
  exit 2
fi
