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
mkdir -p "$work"
rm -rf "$work/base"
mkdir -p "$work/base"
git archive "$base_ref" | tar -x -C "$work/base"
# The base keeps its engine but gets this tree's probe (which holds the random
# runs) with the test kit and build rules it needs.
rm -rf "$work/base/tests/probe" "$work/base/tests/support"
cp -r tests/probe tests/support tests/CMakeLists.txt "$work/base/tests/"

# Builds quietly; when the build fails, shows what CMake and the compiler said
# (without the progress lines) and stops.
build() {
    local log="$work/build.log"
    if ! { cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENDRAL_SANITIZE=OFF \
               -DQUENDRAL_WERROR=OFF &&
           cmake --build "$2" -j4 --target quendral-probe; } >"$log" 2>&1; then
        echo "building $1 in $2 failed:" >&2
        grep -v '^\[[0-9]*/[0-9]*\] ' "$log" >&2
        exit 1
    fi
}
build "$work/base" "$work/build-base"
build . build-release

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
