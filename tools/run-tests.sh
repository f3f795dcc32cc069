#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. the whole suite, all tests (GUI tests on Qt's offscreen platform);
#   2. the non-GUI core (link, bootloader library, simulator) under AddressSanitizer and
#      UndefinedBehaviorSanitizer, then the core and the pages that change the parameter records
#      under ThreadSanitizer (offscreen);
#   3. the libFuzzer targets, each for FUZZ_SECONDS (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

build() { # dir, cmake options... [--target targets...]
    local dir=$1 options=() targets=()
    shift
    while [ $# -gt 0 ] && [ "$1" != --target ]; do
        options+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift && targets=(--target "$@")
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" \
        >"$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; return 1; }
    cmake --build "$dir" -j "$jobs" "${targets[@]}"
}

passed=0
failed=0
run_ctest() { # build dir, ctest options...; adds the stage's counts to the totals
    local log status=0 dir=$1
    shift
    log=$(mktemp)
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" "$@" 2>&1 | tee "$log" || status=$?
    local counts
    counts=$(sed -n 's/.*tests passed, \([0-9]*\) tests\? failed out of \([0-9]*\).*/\1 \2/p' "$log")
    rm -f "$log"
    if [ -n "$counts" ]; then
        set -- $counts
        failed=$((failed + $1))
        passed=$((passed + $2 - $1))
    fi
    return $status
}

echo "== full build and tests"
build build
run_ctest build

echo "== core under AddressSanitizer and UndefinedBehaviorSanitizer"
build build-asan -DKAVREL_CORE_ONLY=ON -DKAVREL_SANITIZE=address,undefined
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_ctest build-asan

echo "== core and the record-changing pages under ThreadSanitizer"
tsan_tests=(tst_common tst_settingsfile tst_linkcodec tst_commrt tst_parameterfile tst_bootprotocol
            tst_simbootloader tst_bootflasher tst_basicsettingpage tst_toolsettingpage)
build build-tsan -DKAVREL_SANITIZE=thread --target gimbal-sim "${tsan_tests[@]}"
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 die_after_fork=0 suppressions=$PWD/tests/tsan.supp" \
    run_ctest build-tsan -R "^($(IFS='|'; echo "${tsan_tests[*]}"))\$"

echo "== fuzzing, ${fuzz_seconds}s a target"
CC=clang CXX=clang++ build build-fuzz -DKAVREL_CORE_ONLY=ON -DKAVREL_FUZZ=ON
shopt -s nullglob
for target in build-fuzz/bin/fuzz_*; do
    corpus="build-fuzz/corpus-$(basename "$target")"
    mkdir -p "$corpus"
    # Seeds a target may have in the tree are read; new inputs go to the first folder only.
    seeds=(tests/fuzz/seeds/$(basename "$target"))
    [ -d "${seeds[0]}" ] || seeds=()
    log="build-fuzz/$(basename "$target").log"
    if "$target" -max_total_time="$fuzz_seconds" -print_final_stats=1 "$corpus" "${seeds[@]}" \
        >"$log" 2>&1; then
        tail -n 8 "$log"
    else
        cat "$log"
        echo "$(basename "$target") found a fault"
        exit 1
    fi
done
echo "all test stages passed"
echo "tests: $passed passed, $failed failed"
