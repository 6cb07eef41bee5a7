#!/usr/bin/env bash
# The long kill test: the game, playing the road and then saving coins and deliveries, is
# killed with SIGKILL at KILLS random moments (default 100); after each kill its database
# must pass SQLite's integrity check and hold every save the game journaled, and the next
# start must go on from it. `make test` kills it ten times.
#   scripts/kill.sh [KILLS]
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-100}
dir=build/test
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DFERRYPORT_SANITIZE=ON -DFERRYPORT_TESTS=ON >/dev/null
cmake --build "$dir" -j "${JOBS:-4}" --target kill_tests ferryport
FERRYPORT_KILLS="$kills" "$dir/tests/kill_tests" --gtest_filter='KillTest.*'
