#!/usr/bin/env bash
# Measures the game beside its floor in one run, under SDL's offscreen driver with Mesa's
# software GL (release build):
#   start-up  from launch to the first frame that shows the level (the time each program
#             prints once its frame is shown, so the game's tear-down is left out), for a returning player
#             (the saved data of a first run kept), beside a minimal SDL2 program that opens a
#             540x960 GL 3.3 window and shows one cleared frame, with the shader cache warm
#             and with it disabled (MESA_SHADER_CACHE_DISABLE=true);
#   memory    the peak resident size of those runs, and of the first-draw floor: the same
#             window once it has linked one program and drawn one triangle, which is what
#             software GL costs any program that draws at all;
#   frame     the process's CPU per steady frame of the level, beside one full-screen
#             triangle a frame and beside that triangle after clearing colour and depth.
# Prints medians of several runs and each game figure as a multiple of its floor. The same
# figures come from the benchmarks bench_startup and bench_level.
# Usage: scripts/measure-startup.sh [runs]   (builds build/release with the floor programs)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DFERRYPORT_BENCH=ON >/dev/null
cmake --build "$build" -j 6 --target ferryport floor_window floor_first_draw bench_level >/dev/null
game="$build/app/ferryport"
floor_window="$build/bench/floor_window"
floor_first_draw="$build/bench/floor_first_draw"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2fx", (b > 0 ? a / b : 0)}'; }

# Runs a command `runs` times; sets `ms` to the median time from launch to the frame it says
# it showed ("... at N us" on its output) and `kib` to the median peak RSS.
timed() {
  local times=() peaks=()
  for ((i = 0; i < runs; i++)); do
    local start shown
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$work/rss" "$@" >"$work/out" 2>/dev/null
    shown=$(awk '/ at [0-9]+ us$/ {print $(NF - 1)}' "$work/out" | tail -n 1)
    if [[ -z $shown ]]; then
      echo "measure-startup: $1 did not say when its frame was shown" >&2
      exit 1
    fi
    times+=($(((shown * 1000 - start) / 1000000)))
    peaks+=($(cat "$work/rss"))
  done
  ms=$(median "${times[@]}")
  kib=$(median "${peaks[@]}")
}

game_first=("$game" --data-dir "$work/data" --until-level-shown)
"${game_first[@]}" >/dev/null 2>&1 || true  # warms the shader cache
"$floor_window" >/dev/null 2>&1 || true
"$floor_first_draw" >/dev/null 2>&1 || true

for cache in warm cold; do
  if [[ $cache == cold ]]; then export MESA_SHADER_CACHE_DISABLE=true; fi
  timed "$floor_window"
  floor_ms=$ms floor_kib=$kib
  timed "$floor_first_draw"
  draw_kib=$kib
  timed "${game_first[@]}"
  echo "first frame with the level, $cache shader cache: game ${ms} ms, floor ${floor_ms} ms" \
    "($(ratio "$ms" "$floor_ms"))"
  echo "peak memory, $cache shader cache: game $((kib / 1024)) MiB, floor $((floor_kib / 1024))" \
    "MiB ($(ratio "$kib" "$floor_kib")); first-draw floor $((draw_kib / 1024)) MiB" \
    "($(ratio "$draw_kib" "$floor_kib") of the floor; game $(ratio "$kib" "$draw_kib") of it)"
done
unset MESA_SHADER_CACHE_DISABLE

# The steady frame comes from the level benchmark, where the game and the floors draw into one
# offscreen window and finish every frame (an offscreen swap shows nothing, so without that
# software GL would drop frames that are cleared over).
"$build/bench/bench_level" --benchmark_filter='Offscreen|Floor' --benchmark_min_time=2 \
  --benchmark_format=csv 2>/dev/null >"$work/frame.csv"
frame_cpu() {
  awk -F, -v name="$1" 'index($1, name) == 2 {printf "%.2f", $4 / 1000}' "$work/frame.csv"
}
game_cpu=$(frame_cpu BM_LevelOffscreenFrame)
floor_cpu=$(frame_cpu "BM_OneTriangleFloor/cleared_depth:0")
depth_cpu=$(frame_cpu "BM_OneTriangleFloor/cleared_depth:1")
echo "steady frame CPU: game ${game_cpu} ms, one-triangle floor ${floor_cpu} ms" \
  "($(ratio "$game_cpu" "$floor_cpu")); cleared and depth-tested triangle ${depth_cpu} ms" \
  "($(ratio "$game_cpu" "$depth_cpu"))"
