#!/usr/bin/env bash
# Benchmarks, run by hand (CI does not): the engine's Google Benchmark program when the build has
# one, then the LV2 build against Debian's Calf Bass Enhancer in lv2bench, both at their default
# settings, in one process per run. Each run prints both real-time factors and their ratio; the
# script fails when the median ratio over the runs is below 2. Each run then times both on digital
# silence (an idle track) and prints those factors as well.
# Usage: scripts/bench.sh [SECONDS_OF_AUDIO [RUNS]]
# LV2BENCH_SOURCE names lv2bench.c when it is not in shared/tools/ beside the repository.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

seconds="${1:-30}"
runs="${2:-3}"
rumblix_uri="https://orlune.audio/plugins/rumblix"
peer_uri="http://calf.sourceforge.net/plugins/BassEnhancer"
required_ratio=2

find_lv2bench_source()
{
    local candidate
    for candidate in "${LV2BENCH_SOURCE:-}" "$root/../shared/tools/lv2bench.c" "$root/../../shared/tools/lv2bench.c"; do
        if [ -n "$candidate" ] && [ -f "$candidate" ]; then
            echo "$candidate"
            return
        fi
    done
    echo "lv2bench.c not found: set LV2BENCH_SOURCE to its path" >&2
    return 1
}

lv2bench_source="$(find_lv2bench_source)"
bash scripts/setup.sh calf-plugins liblilv-dev

export CCACHE_BASEDIR="$root"
build_dir="${RUMBLIX_BUILD_DIR:-$root/build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null

targets=(Rumblix_LV2)
has_engine_benchmarks=0
if [ -n "$(find benchmarks -name '*.cpp' -print -quit)" ]; then
    has_engine_benchmarks=1
    targets+=(RumblixBenchmarks)
fi
cmake --build "$build_dir" --target "${targets[@]}"

if [ "$has_engine_benchmarks" -eq 1 ]; then
    echo "== Engine (Google Benchmark)"
    "$build_dir/benchmarks/RumblixBenchmarks"
fi

lv2bench="$build_dir/lv2bench"
# shellcheck disable=SC2046 # pkg-config prints several flags
gcc -O2 -o "$lv2bench" "$lv2bench_source" $(pkg-config --cflags --libs lilv-0) -lm
export LV2_PATH="$build_dir/Rumblix_artefacts/Release/LV2:/usr/lib/lv2"

realtime_factor()   # uri, lv2bench output
{
    awk -v uri="$1" '$1 == uri { for (i = 2; i < NF; ++i) if ($i == "realtime") { sub ("x", "", $(i + 1)); print $(i + 1) } }' <<< "$2"
}

echo "== LV2 at default settings: $seconds s of stereo audio at 48 kHz in blocks of 512, $runs runs"
ratios=()
for run in $(seq "$runs"); do
    output="$("$lv2bench" "$seconds" 48000 512 "$peer_uri" "$rumblix_uri")"
    echo "$output"
    peer="$(realtime_factor "$peer_uri" "$output")"
    ours="$(realtime_factor "$rumblix_uri" "$output")"

    if [ -z "$peer" ] || [ -z "$ours" ]; then
        echo "run $run: a plug-in did not run" >&2
        exit 1
    fi

    ratios+=("$(awk -v ours="$ours" -v peer="$peer" 'BEGIN { printf "%.2f", ours / peer }')")
    echo "run $run: Rumblix x$ours, Calf Bass Enhancer x$peer: ratio ${ratios[-1]}"

    # An idle track: the same run on digital silence, for the figures only.
    output="$(LV2BENCH_SIGNAL=silence "$lv2bench" "$seconds" 48000 512 "$peer_uri" "$rumblix_uri")"
    echo "$output"
    echo "run $run, silence: Rumblix x$(realtime_factor "$rumblix_uri" "$output"), Calf Bass Enhancer x$(realtime_factor "$peer_uri" "$output")"
done

# The median, so that one run disturbed by the machine's other work does not decide.
median="$(printf '%s\n' "${ratios[@]}" | sort -n | awk '{ r[NR] = $1 } END { print (NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2) }')"

if awk -v ratio="$median" -v required="$required_ratio" 'BEGIN { exit !(ratio >= required) }'; then
    echo "Median ratio $median: at least $required_ratio, as required"
else
    echo "Median ratio $median: below the required $required_ratio" >&2
    exit 1
fi
