#!/usr/bin/env bash
# Side by side with a general circuit simulator: writes the resistor ladders of
# 40, 160 and 320 parts as a bench fixture and as a SPICE netlist, solves each
# with `quendral-probe solve` and with `ngspice -b`, checks that every node
# voltage agrees to 1e-9 relative (SPICE-style: |difference| <= 1e-9 * |voltage|
# + 1e-12 V, since the far rungs of a ladder fall to 1e-30 V and below, where
# both programs only carry rounding noise of the volts at the source), and prints the median whole-process time of
# each over several runs and their ratio.
#   bench/side_by_side.sh [RUNS]      (default 15 runs each)
# Builds build-release/ (Release, no sanitizers) when its probe is missing and
# installs ngspice from Debian when it is missing. QUENDRAL_PROBE=path runs
# another build's probe instead.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
probe=${QUENDRAL_PROBE:-build-release/quendral-probe}

if ! command -v ngspice >/dev/null; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq ngspice >/dev/null
fi
if [ ! -x "$probe" ]; then
    cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENDRAL_SANITIZE=OFF \
        -DQUENDRAL_WERROR=OFF >/dev/null
    cmake --build build-release -j4 --target quendral-probe >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The ladder of the solver benchmarks: a 12 V source with 1 ohm inside, then
# per rung a series resistor and a shunt resistor to the source's minus pole;
# resistor i has 10 + i % 7 ohms. Node k lies behind series resistor 2k-1.
write_ladder() {
    local parts=$1 bench=$2 netlist=$3
    {
        echo "component 电源1 电源 emf=12 resistance=1"
        for ((i = 1; i <= parts; i++)); do echo "component 电阻$i 电阻 resistance=$((10 + i % 7))"; done
        local node="电源1∧"
        for ((i = 1; i + 1 <= parts; i += 2)); do
            echo "wire $node 电阻$i∧"
            node="电阻$i∨"
            echo "wire $node 电阻$((i + 1))∧"
            echo "wire 电阻$((i + 1))∨ 电源1∨"
        done
    } >"$bench"
    {
        echo "resistor ladder of $parts parts"
        echo "V1 ns 0 DC 12"
        echo "Rint ns n0 1"
        for ((i = 1; i + 1 <= parts; i += 2)); do
            local k=$(((i + 1) / 2))
            echo "R$i n$((k - 1)) n$k $((10 + i % 7))"
            echo "R$((i + 1)) n$k 0 $((10 + (i + 1) % 7))"
        done
        echo ".op"
        echo ".control"
        echo "set numdgt=15"
        echo "run"
        echo "print all"
        echo ".endc"
        echo ".end"
    } >"$netlist"
}

# Median wall time in milliseconds of running a command `runs` times.
median_ms() {
    local times=()
    for ((r = 0; r < runs; r++)); do
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END {
        m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; printf "%.2f", m / 1000 }'
}

printf '%-8s %14s %14s %8s  %s\n' parts "probe (ms)" "ngspice (ms)" ratio "voltages"
status=0
for parts in 40 160 320; do
    bench="$work/ladder-$parts.bench"
    netlist="$work/ladder-$parts.cir"
    write_ladder "$parts" "$bench" "$netlist"
    "$probe" solve "$bench" >"$work/probe.out"
    ngspice -b "$netlist" >"$work/spice.out" 2>&1
    # Node k's voltage: potentialB of series resistor 2k-1 (node 0: its potentialA of resistor 1).
    agreement=$(awk -v parts="$parts" '
        FNR == NR {
            if ($1 ~ /^n[0-9]+$/ && $2 == "=") spice[substr($1, 2)] = $3 + 0
            next
        }
        $1 == "result" && $2 ~ /^电阻[0-9]+$/ {
            i = substr($2, length("电阻") + 1) + 0
            if (i % 2 == 0) next
            split($3, a, "="); split($4, b, "=")
            if (i == 1) probe[0] = a[2] + 0
            probe[(i + 1) / 2] = b[2] + 0
        }
        END {
            worst = 0; missing = 0; bad = 0
            for (k = 0; k <= parts / 2; k++) {
                if (!(k in probe) || !(k in spice)) { missing++; continue }
                d = probe[k] - spice[k]; if (d < 0) d = -d
                s = spice[k] < 0 ? -spice[k] : spice[k]
                if (d > 1e-9 * s + 1e-12) bad++
                if (d > worst) worst = d
            }
            if (missing > 0) printf "MISSING %d nodes", missing
            else printf "%s (largest difference %.1e V)", bad == 0 ? "agree" : "DIFFER", worst
        }' "$work/spice.out" "$work/probe.out")
    [[ $agreement == agree* ]] || status=1
    probe_ms=$(median_ms "$probe" solve "$bench")
    spice_ms=$(median_ms ngspice -b "$netlist")
    ratio=$(awk -v p="$probe_ms" -v s="$spice_ms" 'BEGIN { printf "%.2f", s / p }')
    printf '%-8s %14s %14s %8s  %s\n' "$parts" "$probe_ms" "$spice_ms" "$ratio" "$agreement"
done
echo "ratio = ngspice time / probe time (above 1: the probe is faster)"
exit $status
