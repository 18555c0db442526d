#!/usr/bin/env bash
# Formats the project's C++ sources with clang-format and the rules of .clang-format.
#     tools/format.sh           formats every file in place
#     tools/format.sh --check   changes nothing; lists every file that is not formatted
#                               and exits with 1 if there is one (CI runs this)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(find src tests fuzz bench tools -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [ "${1:-}" = "--check" ]; then
    # One clang-format for all files; each of its complaints begins with the file's name.
    status=0
    report=$(clang-format --dry-run -Werror "${files[@]}" 2>&1) || status=$?
    [ $status -eq 0 ] && { echo "${#files[@]} Dateien richtig formatiert"; exit 0; }
    echo "Nicht formatiert (formatieren mit tools/format.sh):"
    echo "$report" | sed -nE 's/^([^:]+):[0-9]+:[0-9]+: error: .*/\1/p' | sort -u | grep . \
        || echo "$report"
    exit 1
fi
clang-format -i "${files[@]}"
