#!/usr/bin/env bash
# Builds and runs every test: the release build under CTest, then the same tests under
# AddressSanitizer + UndefinedBehaviorSanitizer, then the thread hand-over tests (suites named
# ...Threads) under ThreadSanitizer. Pass --quick to run only the release build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh

export CCACHE_BASEDIR="$root"
jobs="$(nproc)"
quick=0
[ "${1:-}" = "--quick" ] && quick=1

log="$(mktemp)"
trap 'rm -f "$log"' EXIT

run_tests()   # command...: runs a CTest command and keeps its output for the closing summary
{
    "$@" 2>&1 | tee -a "$log"
    return "${PIPESTATUS[0]}"
}

print_summary()
{
    # Every CTest run closes with "N% tests passed, F tests failed out of T".
    awk '/tests passed, [0-9]+ tests failed out of/ { failed += $4; total += $NF }
         END { printf "%d passed, %d failed\n", total - failed, failed }' "$log"
}

configure()   # build_dir, extra cmake args...
{
    local dir="$1"; shift
    cmake -S . -B "$dir" -G Ninja "$@" > /dev/null
}

# The sanitizer builds need only what CTest runs outside the real-host tests.
sanitized_targets=(--target RumblixTests RumblixSnapshots)

echo "== Release build and tests"
configure build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$jobs"
run_tests ctest --test-dir build --output-on-failure --parallel "$jobs"

if [ "$quick" -eq 0 ]; then
    # -O1 with line tables: readable reports, and JUCE's large units compile in a fraction of the
    # time that -O2 with full debug information takes under instrumentation.
    sanitizer_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUMBLIX_FORMATS=Standalone -DRUMBLIX_BUILD_BENCHMARKS=OFF
                    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG")

    echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
    asan_flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    configure build-asan "${sanitizer_args[@]}" \
        -DCMAKE_CXX_FLAGS="$asan_flags" -DCMAKE_C_FLAGS="$asan_flags" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined"
    cmake --build build-asan --parallel "$jobs" "${sanitized_targets[@]}"
    # Real-host tests load the release bundles, which are not built with sanitizers.
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$root/tests/sanitizers/ubsan.supp" \
    LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp" \
        run_tests ctest --test-dir build-asan --output-on-failure --parallel "$jobs" -LE host

    echo "== ThreadSanitizer (thread hand-over tests)"
    tsan_flags="-fsanitize=thread -fno-omit-frame-pointer"
    configure build-tsan "${sanitizer_args[@]}" \
        -DCMAKE_CXX_FLAGS="$tsan_flags" -DCMAKE_C_FLAGS="$tsan_flags" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=thread"
    cmake --build build-tsan --parallel "$jobs" --target RumblixTests
    # setarch -R: TSan's fixed shadow-memory layout cannot cope with full mmap randomisation.
    TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/sanitizers/tsan.supp" \
        run_tests setarch "$(uname -m)" -R \
            ctest --test-dir build-tsan --output-on-failure --parallel "$jobs" -R "Threads\." -LE host
fi

print_summary
