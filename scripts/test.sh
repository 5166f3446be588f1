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

# The whole program once more in one process, its tests in an order that
# changes from run to run: a test that leans on what another left behind, or
# on a global no reset puts back, fails here. QVN_SHUFFLE_SEED replays a run.
seed=${QVN_SHUFFLE_SEED:-$(( $(date +%s) % 99999 + 1 ))}
echo "shuffled one-process run: seed $seed; replay with QVN_SHUFFLE_SEED=$seed bash scripts/test.sh," \
     "or build-test/tests/qvn_tests --gtest_shuffle --gtest_random_seed=$seed"
QVN_STANDIN_SET="$PWD/standin-set" tests/qvn_tests --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1
