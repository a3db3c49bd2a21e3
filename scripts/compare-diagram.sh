#!/usr/bin/env bash
# Compares the circuit diagram of this tree with the one of another commit
# (default: main): both are built in Release, each with this tree's probe
# tool, and must print byte-identical results for the same random benches
# (records, nodes, drawing calls and nets of each drawing), for the same
# random node lists run through every registered pass, and for every fixture
# on which no part's name ends another's.
#   scripts/compare-diagram.sh [BASE_REF] [COUNT] [SEEDS...]
set -euo pipefail
cd "$(dirname "$0")/.."
base_ref=${1:-main}
count=${2:-2000}
shift $(( $# > 2 ? 2 : $# ))
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2)

work=${COMPARE_DIR:-/tmp/quendral-compare-diagram}
. scripts/compare-common.sh

export QT_QPA_PLATFORM=offscreen
status=0
benches=0
refused=0
skipped=0
lists=0
lines=0
for seed in "${seeds[@]}"; do
    for command in diagram-random pass-lists-random; do
        "$work/build-base/quendral-probe" "$command" "$seed" "$count" >"$work/base.out" 2>/dev/null
        build-release/quendral-probe "$command" "$seed" "$count" >"$work/new.out" 2>/dev/null
        compared=$(wc -l <"$work/new.out")
        if cmp -s "$work/base.out" "$work/new.out"; then
            echo "$command seed $seed: $count runs, identical ($compared lines)"
        else
            echo "$command seed $seed: DIFFERENT"
            diff "$work/base.out" "$work/new.out" | head -20
            status=1
        fi
        lines=$((lines + compared))
        if [ "$command" = diagram-random ]; then
            skip=$(sed -n 's/^benches [0-9]* skipped \([0-9]*\)$/\1/p' "$work/new.out")
            skipped=$((skipped + skip))
            benches=$((benches + count - skip))
            refused=$((refused + $(grep -c '^message: ' "$work/new.out" || true)))
        else
            lists=$((lists + count))
        fi
    done
done
# Fixtures on which some part's name ends another's are drawn differently on
# purpose; they are counted, not compared.
fixtures=0
fixtures_skipped=0
for fixture in tests/fixtures/*.bench; do
    names=$(sed -n 's/^component \([^ ]*\) .*/\1/p' "$fixture")
    ends=0
    for a in $names; do
        for b in $names; do
            if [ "$a" != "$b" ] && [ "${b%"$a"}" != "$b" ]; then ends=1; fi
        done
    done
    if [ $ends = 1 ]; then
        fixtures_skipped=$((fixtures_skipped + 1))
        continue
    fi
    fixtures=$((fixtures + 1))
    for command in "diagram $fixture --calls --netlist" "solve $fixture"; do
        base_out=$("$work/build-base/quendral-probe" $command 2>/dev/null; echo "exit $?")
        new_out=$(build-release/quendral-probe $command 2>/dev/null; echo "exit $?")
        lines=$((lines + $(printf '%s\n' "$new_out" | wc -l)))
        if [ "$base_out" != "$new_out" ]; then
            echo "$command: DIFFERENT"
            status=1
        fi
    done
done
echo "fixtures: $fixtures compared, $fixtures_skipped skipped (a name ends another)"
echo "total: $benches random benches compared ($refused of them refused)," \
    "$skipped skipped (a name ends another), $lists node lists, $lines lines compared"
exit $status
