#!/usr/bin/env bash
# Builds the game, generates the stand-in data set and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQVN_TESTS=OFF -DQVN_BENCH=OFF
cmake --build build -j "$(nproc)"
# The install folder: the stand-in data set and the setup record naming it.
install="${QVN_INSTALL:-$PWD/install}"
./build/datagen/datagen "$install"
export QUORVANE_SETUP="${QUORVANE_SETUP:-$install/setup.cfg}"
exec ./build/game/QVN "$@"
