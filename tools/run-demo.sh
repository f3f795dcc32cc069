#!/usr/bin/env bash
# Installs what is missing, builds, starts the simulated controller on a virtual serial port and
# then Kavrel IV with that port in its port list: click Connect.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
cmake --install build --prefix "$PWD/out" >/dev/null

out/bin/gimbal-sim &
sim=$!
trap 'kill $sim 2>/dev/null' EXIT
sleep 1
if [ -x out/bin/KavrelIV ]; then
    out/bin/KavrelIV
else
    echo "The simulated controller is running; connect a terminal program to the port it printed."
    wait $sim
fi
