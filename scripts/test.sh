#!/usr/bin/env bash
# Builds everything with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
# Warnings fail the build here; the player's build only shows them.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQVN_SANITIZE=ON -DQVN_WERROR=ON -DQVN_JOBS="$jobs"
cmake --build build-test -j "$jobs"
export QVN_TRAP_OFF=1   # the sanitizers report faults themselves
cd build-test
ctest --output-on-failure -j "$jobs" --timeout 600
