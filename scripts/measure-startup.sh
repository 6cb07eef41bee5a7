#!/usr/bin/env bash
# Measures the program's cold start to the first frame drawn (release build, SDL's offscreen
# driver with Mesa's software GL) and its peak memory. Prints the median of several runs.
# Usage: scripts/measure-startup.sh [runs]   (builds build/release first if needed)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
binary=build/release/app/ferryport
if [[ ! -x $binary ]]; then
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/release -j "$(nproc)" >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
times=()
peak=0
for ((i = 0; i < runs; i++)); do
  rm -rf "$work/data"
  start=$(date +%s%N)
  SDL_VIDEODRIVER=offscreen /usr/bin/time -f "%M" -o "$work/rss" \
    "$binary" --data-dir "$work/data" --frames 1 --screenshot "$work/first.png" >/dev/null 2>&1
  end=$(date +%s%N)
  times+=($(((end - start) / 1000000)))
  rss=$(cat "$work/rss")
  ((rss > peak)) && peak=$rss
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
echo "cold start to the first frame drawn: median ${median} ms over ${runs} runs (all: ${times[*]})"
echo "peak memory: $((peak / 1024)) MB"
