#!/usr/bin/env bash
# Builds the game, generates the stand-in data set and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQVN_TESTS=OFF -DQVN_BENCH=OFF
cmake --build build -j "$(nproc)"
exec ./build/game/QVN "$@"
