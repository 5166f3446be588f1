#!/usr/bin/env bash
# Builds everything with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
# QVN_JOBS=N limits the build (and the test run) to N cores.
jobs=${QVN_JOBS:-$(nproc)}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "QVN_JOBS must be a number of cores, not '$jobs'" >&2; exit 2; }
bash scripts/deps.sh
# Warnings fail the build here; the player's build only shows them.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQVN_SANITIZE=ON -DQVN_WERROR=ON -DQVN_JOBS="$jobs"
cmake --build build-test -j "$jobs"
export QVN_TRAP_OFF=1   # the sanitizers report faults themselves
cd build-test
# The whole program also runs as one process (WholeProgramInOneProcess), its
# tests in an order that changes from run to run: a test that leans on what
# another left behind, or on a global no reset puts back, fails there.
export QVN_SHUFFLE_SEED=${QVN_SHUFFLE_SEED:-$(( $(date +%s) % 99999 + 1 ))}
echo "shuffled one-process run: seed $QVN_SHUFFLE_SEED; replay with QVN_SHUFFLE_SEED=$QVN_SHUFFLE_SEED bash scripts/test.sh," \
     "or build-test/tests/qvn_tests --gtest_shuffle --gtest_random_seed=$QVN_SHUFFLE_SEED"
ctest --output-on-failure -j "$jobs" --timeout 600

