#!/usr/bin/env bash
# Runs the benchmark suite and prints every figure beside its baseline and target.
#
#   tools/bench.sh           the whole suite: genomes up to 64 MiB, five repetitions (a few minutes)
#   tools/bench.sh --quick   small sizes only, as CTest runs them (seconds)
#
# Builds the benchmarks first (the default preset, build/). Each program's output is kept in
# build/bench-results/; the summary table at the end is what docs/performance.md records. Start-up
# is timed on the offscreen platform, and also on X11 under xvfb-run when it is installed and no
# display is set. Exits with 1 when a program fails or a target is missed.
set -euo pipefail
cd "$(dirname "$0")/.."

repetitions=(--benchmark_repetitions=5 --benchmark_display_aggregates_only=true)
if [ "${1:-}" = "--quick" ]; then
    export HW_BENCH_QUICK=1
    repetitions=(--benchmark_min_time=0.01)
elif [ $# -gt 0 ]; then
    sed -n '2,10p' "$0"
    exit 2
fi

cmake --preset default > /dev/null
cmake --build --preset default --target helixwright-bench genome-memory cli-memory gui-bench \
    startup-bench family-bench picture-bench

bin=build/bench
out=build/bench-results
rm -rf "$out"
mkdir -p "$out"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QT_LOGGING_RULES='qt.qpa.*=false'
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

# A program that fails (a benchmark reporting an error) does not stop the others.
failed=()
run() {
    local name=$1
    shift
    echo "== $name: $*"
    "$@" | tee "$out/$name.txt" || failed+=("$name")
    echo
}

run core "$bin/helixwright-bench" "${repetitions[@]}" \
    --benchmark_out="$out/core.json" --benchmark_out_format=json
run memory "$bin/genome-memory"
run family "$bin/family-bench"
run cli-memory "$bin/cli-memory"
run gene-lists "$bin/gui-bench" "${repetitions[@]}" \
    --benchmark_out="$out/gene-lists.json" --benchmark_out_format=json
run startup "$bin/startup-bench"
# Skips itself (and its rows) when the real genomes are not in the workplace.
run pictures "$bin/picture-bench" "${repetitions[@]}" \
    --benchmark_out="$out/pictures.json" --benchmark_out_format=json
if command -v xvfb-run > /dev/null && [ -z "${DISPLAY:-}" ]; then
    run startup-x11 env QT_QPA_PLATFORM=xcb xvfb-run -a "$bin/startup-bench"
fi

echo "== summary (each ratio to a baseline of the same run)"
echo
echo "| figure | measured | baseline | ratio | target | met |"
echo "|---|---|---|---|---|---|"
for name in core memory cli-memory family gene-lists startup startup-x11 pictures; do
    if [ -f "$out/$name.txt" ]; then cat "$out/$name.txt"; fi
done | grep '^| ' | grep -v '^| figure ' | tee "$out/summary.txt"
missed=$(grep -c '| no |$' "$out/summary.txt" || true)
if [ ${#failed[@]} -gt 0 ] || [ "$missed" -gt 0 ]; then
    echo
    [ ${#failed[@]} -eq 0 ] || echo "failed: ${failed[*]} (see above)"
    [ "$missed" -eq 0 ] || echo "$missed target(s) missed"
    exit 1
fi
