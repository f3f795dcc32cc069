#!/usr/bin/env bash
# Installs what is missing, builds, installs into out/, starts the simulated controller on a
# virtual serial port and then Kavrel IV with that port preselected: click Connect.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

# The simulator announces its port in the user's runtime folder, where Kavrel IV lists it.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

generator=()
[ -f build/CMakeCache.txt ] || generator=(-G Ninja)
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
cmake --install build --prefix "$PWD/out" >/dev/null

# The installed program folder, writable here, so sys.ini stays beside the programs; the
# simulator is a development tool and runs from the build.
bin=out/lib/kavrel-iv
sim_program=build/bin/gimbal-sim
[ -x "$bin/KavrelIV" ] || { echo "run-demo: $bin/KavrelIV was not installed" >&2; exit 1; }
[ -x "$sim_program" ] || { echo "run-demo: $sim_program was not built" >&2; exit 1; }
# What the programs look for beside themselves.
for folder in language doc Manual; do
    [ -d "$bin/$folder" ] || echo "run-demo: note: $bin/$folder is missing" >&2
done

sim_output=$(mktemp)
"$sim_program" >"$sim_output" &
sim=$!
trap 'kill $sim 2>/dev/null; rm -f "$sim_output"' EXIT

# The simulator prints the device path to connect to as its first line.
port=
for _ in $(seq 100); do
    port=$(head -n 1 "$sim_output")
    [ -n "$port" ] && break
    kill -0 $sim 2>/dev/null || { echo "run-demo: gimbal-sim ended" >&2; exit 1; }
    sleep 0.1
done
[ -n "$port" ] || { echo "run-demo: gimbal-sim printed no port" >&2; exit 1; }
echo "gimbal-sim is listening on $port"

# Preselect the simulator's port as if it had been used last time, keeping the chosen language.
settings=$bin/sys.ini
lang=$(sed -n "s/^lang=//p" "$settings" 2>/dev/null | head -n 1 || true)
{
    echo "[System]"
    [ -n "$lang" ] && echo "lang=$lang"
    echo "Port=$port"
} >"$settings"

"$bin/KavrelIV"
