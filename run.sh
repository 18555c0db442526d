#!/usr/bin/env bash
# Sets up what is missing, builds and starts KALIDORA 98. Arguments go to the program
# (for example a database file to open).
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"
kd_install_packages
kd_configure "$KD_BUILD"
cmake --build "$KD_BUILD"
exec "$KD_BUILD/kalidora" "$@"
