#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ (only they and the libraries they read
# with) and runs each for SECONDS seconds on a working corpus in build-fuzz/corpus/TARGET
# that starts from fuzz/seeds/TARGET (with the dictionary fuzz/dict/TARGET.dict if there
# is one). A crash, a leak, a time-out or a sanitizer report ends with the target's output
# and exit code 1; the input that caused it lies in build-fuzz/findings/TARGET.
#     fuzz/run.sh SECONDS [TARGET…]
set -euo pipefail
source "$(dirname "$0")/../tools/setup.sh"

seconds=${1:?"Aufruf: fuzz/run.sh SEKUNDEN [ZIEL…]"}
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(database import group settings textmodule questions
                                       definition teststate)
dir=${KD_FUZZ_BUILD:-$KD_ROOT/build-fuzz}
# Corpora, findings and logs; KD_FUZZ_WORK keeps a long run apart from the short ones.
work=${KD_FUZZ_WORK:-$dir}

# clang with its sanitizer and libFuzzer runtimes, beyond what the normal build needs.
kd_install_packages clang libclang-rt-14-dev
if [ ! -f "$dir/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$KD_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKD_FUZZ=ON -DKD_BUILD_UI=OFF -DKD_BUILD_TESTS=OFF -DKD_BUILD_BENCH=OFF \
        -DKD_WERROR=OFF -DKD_SANITIZE=OFF
fi
cmake --build "$dir" --target kd_fuzz

# Runs one target; its output goes to TARGET.log in the work folder.
run_target() {
    local t=$1 corpus=$work/corpus/$1 findings=$work/findings/$1 dict=()
    mkdir -p "$corpus" "$findings"
    [ -f "$KD_ROOT/fuzz/dict/$t.dict" ] && dict=(-dict="$KD_ROOT/fuzz/dict/$t.dict")
    "$dir/fuzz/${t}_fuzz" "$corpus" "$KD_ROOT/fuzz/seeds/$t" "${dict[@]}" \
        -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" > "$work/$t.log" 2>&1
}

# Tells how a target's run went: its final figures, or the report of what it found.
report_target() {
    local t=$1 rc=$2
    if [ "$rc" -ne 0 ]; then
        tail -n 60 "$work/$t.log"
        echo "FEHLER: $t hat etwas gefunden (Eingabe in $work/findings/$t)" >&2
        status=1
    else
        echo "== $t: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$work/$t.log")"
    fi
}

# KD_FUZZ_PARALLEL=1 runs all targets at once (for long runs on a machine with cores to
# spare); otherwise one after the other.
status=0
if [ -n "${KD_FUZZ_PARALLEL:-}" ]; then
    pids=()
    for t in "${targets[@]}"; do
        run_target "$t" &
        pids+=($!)
    done
    for i in "${!targets[@]}"; do
        rc=0
        wait "${pids[$i]}" || rc=$?
        report_target "${targets[$i]}" "$rc"
    done
else
    for t in "${targets[@]}"; do
        rc=0
        run_target "$t" || rc=$?
        report_target "$t" "$rc"
    done
fi
exit $status
