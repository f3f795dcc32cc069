#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. the whole suite, all tests (GUI tests on Qt's offscreen platform);
#   2. the non-GUI core (link, bootloader library, simulator) under AddressSanitizer and
#      UndefinedBehaviorSanitizer, then under ThreadSanitizer;
#   3. the libFuzzer targets, each for FUZZ_SECONDS (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

build() { # dir, cmake options...
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$dir.configure.log" 2>&1 ||
        { cat "$dir.configure.log"; return 1; }
    cmake --build "$dir" -j "$jobs"
}

echo "== full build and tests"
build build
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== core under AddressSanitizer and UndefinedBehaviorSanitizer"
build build-asan -DKAVREL_CORE_ONLY=ON -DKAVREL_SANITIZE=address,undefined
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== core under ThreadSanitizer"
build build-tsan -DKAVREL_CORE_ONLY=ON -DKAVREL_SANITIZE=thread
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 die_after_fork=0 suppressions=$PWD/tests/tsan.supp" \
    ctest --test-dir build-tsan --output-on-failure -j "$jobs"

echo "== fuzzing, ${fuzz_seconds}s a target"
CC=clang CXX=clang++ build build-fuzz -DKAVREL_CORE_ONLY=ON -DKAVREL_FUZZ=ON
shopt -s nullglob
for target in build-fuzz/bin/fuzz_*; do
    corpus="build-fuzz/corpus-$(basename "$target")"
    mkdir -p "$corpus"
    "$target" -max_total_time="$fuzz_seconds" -print_final_stats=1 "$corpus" 2>&1 | tail -n 8
done
echo "all test stages passed"
