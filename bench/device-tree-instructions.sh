#!/bin/sh
# Instructions per row of the device-tree build and of the plain model it is measured against,
# counted by callgrind, for machines whose kernel gives no hardware counter to the benchmark.
# Every build is collected on its own and dumped under "<side> <channels> <rows>"; the ratios are
# printed as the benchmark prints its own.
#
#   bench/device-tree-instructions.sh [build/default/bench/bench_device_tree]
set -eu

bench=${1:-build/default/bench/bench_device_tree}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

KOVREL_BENCH_DEVICES=${KOVREL_BENCH_DEVICES:-200} KOVREL_BENCH_BUILDS=1 \
KOVREL_BENCH_REPETITIONS=${KOVREL_BENCH_REPETITIONS:-2} QT_QPA_PLATFORM=offscreen \
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg.out" \
    "$bench" --benchmark_filter='BM_Build' >"$out/bench.log" 2>"$out/valgrind.log" || {
    cat "$out/valgrind.log" >&2
    exit 1
}

# One line per dump: side, channels, rows, instructions.
for dump in "$out"/cg.out.*; do
    awk '/^desc: Trigger: Client Request: / { side = $5; channels = $6; rows = $7 }
         /^(summary|totals):/ { total = $2 }
         END { if (side != "") print side, channels, rows, total }' "$dump"
done | awk '
    { key = $1 " " $2; sum[key] += $4; rows[key] += $3 }
    END {
        printf "%-44s %14s\n", "Build", "instr/row"
        for (key in sum) printf "%-44s %14.0f\n", key, sum[key] / rows[key]
        # A device with its node, beyond its channel rows, from the two sizes of the tree.
        if (("tree 10" in sum) && ("tree 64" in sum)) {
            few = sum["tree 10"] / (rows["tree 10"] / 11)
            many = sum["tree 64"] / (rows["tree 64"] / 65)
            channel = (many - few) / 54
            printf "%-44s %14.0f\n", "tree: one channel row", channel
            printf "%-44s %14.0f\n", "tree: one device row with its node", few - 10 * channel
        }
        printf "\n%-48s %10s %8s\n", "Ratio", "value", "goal"
        n = split("10 64", sizes, " ")
        for (i = 1; i <= n; ++i) {
            t = "tree " sizes[i]; p = "plain " sizes[i]
            if (!(t in sum) || !(p in sum)) continue
            value = (sum[t] / rows[t]) / (sum[p] / rows[p])
            printf "%-48s %10.2f %8.2f %s\n", "build: tree / plain, instructions at " sizes[i] " channels",
                   value, 1.3, value <= 1.3 ? "met" : "NOT MET"
        }
    }'
