#!/usr/bin/env bash
# The long soak: the scripted player plays the real level for MINUTES of game time (default
# 30) in the sanitizer build (build/test), checking the game's rules every second and the
# memory at 1, 10 and the last minute. `make test` plays two minutes of it.
#   scripts/soak.sh [MINUTES] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-30}
seed=${2:-20261227}
dir=build/test
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DFERRYPORT_SANITIZE=ON -DFERRYPORT_TESTS=ON >/dev/null
cmake --build "$dir" -j "${JOBS:-4}" --target soak_tests
# AddressSanitizer holds up to 256 MiB of freed memory back from reuse by default, which the
# resident set shows as growth; a small hold makes the resident figures the game's own.
ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16} \
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy FERRYPORT_SOAK_MINUTES="$minutes" \
  FERRYPORT_SOAK_SEED="$seed" "$dir/tests/soak_tests"
