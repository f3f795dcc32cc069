#!/usr/bin/env bash
# Runs the whole test suite N times (default 5) while busy loops keep every core loaded, the way a
# shared build machine is at its worst. A test that passes only on an idle machine fails here.
#   bash tools/stress-tests.sh [N]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
bash tools/install-deps.sh

jobs=$(nproc)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >build.configure.log 2>&1 ||
    { cat build.configure.log; exit 1; }
cmake --build build -j "$jobs"

busy=()
for _ in $(seq "$jobs"); do
    (while :; do :; done) &
    busy+=($!)
done
trap 'kill "${busy[@]}" 2>/dev/null || true' EXIT

good=0
log=$(mktemp)
for run in $(seq "$runs"); do
    start=$SECONDS
    if ctest --test-dir build --output-on-failure -j "$jobs" >"$log" 2>&1; then
        good=$((good + 1))
        echo "run $run of $runs passed ($((SECONDS - start)) s)"
    else
        cat "$log"
        echo "run $run of $runs FAILED ($((SECONDS - start)) s)"
    fi
done
rm -f "$log"
echo "stress: $good of $runs runs passed with $jobs busy loops"
[ "$good" -eq "$runs" ]
