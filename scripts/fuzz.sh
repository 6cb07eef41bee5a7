#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (in build/fuzz) and runs each one for the
# given number of seconds over its corpus in tests/fuzz/corpus/<target>/. Inputs the run finds
# new go to build/fuzz/found/<target>/, crashing inputs to build/fuzz/crashes/. Fails only when
# a target crashes or a sanitizer reports; a slower machine just runs fewer inputs.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3}
jobs=${2:-$(nproc)}
dir=build/fuzz
targets=(fuzz_content fuzz_level_list fuzz_replay fuzz_options)

if ! command -v clang++ >/dev/null || ! compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
  echo "fuzz: clang or libFuzzer is missing, skipping (scripts/install-deps.sh installs them)"
  exit 0
fi

CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DFERRYPORT_FUZZ=ON >/dev/null
cmake --build "$dir" -j "$jobs" --target "${targets[@]}"

mkdir -p "$dir/crashes"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for t in "${targets[@]}"; do
  mkdir -p "$dir/found/$t"
  log="$dir/$t.log"
  if ! "$dir/tests/fuzz/$t" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
      -artifact_prefix="$dir/crashes/$t-" "$dir/found/$t" "tests/fuzz/corpus/$t" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $t failed; the input is in $dir/crashes/, the whole log in $log"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz: $t ran ${runs:-?} inputs in ${seconds}s without a fault"
done
