#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs every test; ends with CTest's
# summary.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"
kd_install_packages
kd_configure "$KD_BUILD"
cmake --build "$KD_BUILD"
# Every reader of outside bytes fuzzed for a few seconds (clang build in build-fuzz/).
"$KD_ROOT/fuzz/run.sh" 3
cd "$KD_BUILD"
ctest --output-on-failure -j"$(nproc)"
