#!/usr/bin/env bash
# Sets up what is missing, builds everything (the benchmarks too, which are not run) and
# runs every test, the format check and the replay of the fuzz inputs among them; ends
# with CTest's summary.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"
kd_install_packages
kd_configure "$KD_BUILD"
cmake --build "$KD_BUILD"
cd "$KD_BUILD"
ctest --output-on-failure -j"$(nproc)"
