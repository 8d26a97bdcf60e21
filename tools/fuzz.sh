#!/usr/bin/env bash
# Fuzzes the genome reader, writer and read-back check for a bounded time (clang + libFuzzer,
# with AddressSanitizer and UndefinedBehaviorSanitizer).
#
#   tools/fuzz.sh [seconds] [libFuzzer options...]    default 60 seconds
#   tools/fuzz.sh 3600                                fuzz for an hour by hand
#
# Builds in build-fuzz/, starts from the seeds in tests/fuzz/corpus/ and keeps what it learns in
# fuzz-corpus-work/ (not versioned). Prints the number of executions; exits non-zero when an
# input crashes, leaks, hangs or breaks the check, leaving it in fuzz-corpus-work/artifacts/.
# Needs what tools/dev.sh installs (cmake, ninja-build, qt6-base-dev, clang, libclang-rt-14-dev).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if [ $# -gt 0 ]; then
    shift
fi
case "$seconds" in
    '' | *[!0-9]*)
        echo "usage: tools/fuzz.sh [seconds] [libFuzzer options...]" >&2
        exit 2
        ;;
esac

cxx="${HW_FUZZ_CXX:-clang++}"
if ! command -v "$cxx" >/dev/null; then
    echo "$cxx not found: tools/dev.sh build installs clang and libclang-rt-14-dev" >&2
    exit 2
fi

build=build-fuzz
work=fuzz-corpus-work
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHW_BUILD_FUZZ=ON -DHW_BUILD_TESTS=OFF -DHW_BUILD_GUI=OFF -DHW_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target genome-fuzzer

mkdir -p "$work/corpus" "$work/artifacts"
log="$build/fuzz.log"
status=0
"$build/tests/fuzz/genome-fuzzer" "$work/corpus" tests/fuzz/corpus \
    -dict=tests/fuzz/genome.dict \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$@" >"$log" 2>&1 || status=$?

executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
echo "fuzz executions: ${executions:-unknown} (time limit ${seconds} s; log: $log)"
if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "fuzzing failed (exit $status); the input is in $work/artifacts/." >&2
    echo "Reproduce: $build/tests/fuzz/genome-fuzzer <file>; keep it in tests/fuzz/regressions/." >&2
    exit "$status"
fi
