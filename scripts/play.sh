#!/usr/bin/env bash
# Builds the game, generates the stand-in data set and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
# QVN_JOBS=N limits the build to N cores.
jobs=${QVN_JOBS:-$(nproc)}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "QVN_JOBS must be a number of cores, not '$jobs'" >&2; exit 2; }
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQVN_TESTS=OFF -DQVN_BENCH=OFF -DQVN_JOBS="$jobs"
cmake --build build -j "$jobs"
# The install folder: the stand-in data set and the setup record naming it.
# Generated when missing, and refreshed while it is still our own stand-in
# (the marker); a folder holding other data files is never overwritten.
install="${QVN_INSTALL:-$PWD/install}"
# (setup.cfg: the record of a stand-in written before the record was setup.ini.)
if [ ! -e "$install/Data/QZG1I.DAT" ] || [ -e "$install/.stand-in" ] || [ -e "$install/setup.cfg" ]; then
    ./build/datagen/datagen "$install"
    rm -f "$install/setup.cfg"
    touch "$install/.stand-in"
fi
export QUORVANE_SETUP="${QUORVANE_SETUP:-$install/setup.ini}"
exec ./build/game/QVN "$@"
