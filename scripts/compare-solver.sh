#!/usr/bin/env bash
# Compares the solver of this tree with the one of another commit (default:
# main): both are built in Release, each with this tree's probe tool, and must
# print byte-identical reports for the same random benches and node lists, and
# for every fixture the same solve report and diagram (drawing calls included).
#   scripts/compare-solver.sh [BASE_REF] [COUNT] [SEEDS...]
set -euo pipefail
cd "$(dirname "$0")/.."
base_ref=${1:-main}
count=${2:-10000}
shift $(( $# > 2 ? 2 : $# ))
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2)

work=${COMPARE_DIR:-/tmp/quendral-compare}
. scripts/compare-common.sh

export QT_QPA_PLATFORM=offscreen
status=0
for seed in "${seeds[@]}"; do
    for command in solve-random pass-random; do
        "$work/build-base/quendral-probe" "$command" "$seed" "$count" >"$work/base.out" 2>/dev/null
        build-release/quendral-probe "$command" "$seed" "$count" >"$work/new.out" 2>/dev/null
        if cmp -s "$work/base.out" "$work/new.out"; then
            echo "$command seed $seed: $count runs, identical ($(wc -l <"$work/new.out") lines)"
        else
            echo "$command seed $seed: DIFFERENT"
            diff "$work/base.out" "$work/new.out" | head -20
            status=1
        fi
    done
done
for fixture in tests/fixtures/*.bench; do
    for command in "solve $fixture" "diagram $fixture --calls"; do
        base_out=$("$work/build-base/quendral-probe" $command 2>/dev/null; echo "exit $?")
        new_out=$(build-release/quendral-probe $command 2>/dev/null; echo "exit $?")
        if [ "$base_out" != "$new_out" ]; then
            echo "$command: DIFFERENT"
            status=1
        fi
    done
done
echo "fixtures: solve and diagram compared on $(ls tests/fixtures/*.bench | wc -l) benches"
exit $status
