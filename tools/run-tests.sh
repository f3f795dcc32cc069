#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. full: the whole suite, all tests (GUI tests on Qt's offscreen platform);
#   2. package: the Debian package, built, checked by lintian (no errors or warnings), its
#      Depends checked against the plugins and translations the programs load, extracted into a
#      scratch folder, its programs started there with --version; then the end-to-end scenarios
#      (tests/e2e) drive the unpacked program in a window under Xvfb against gimbal-sim;
#   3. asan, tsan: the non-GUI core (link, bootloader library, simulator) under
#      AddressSanitizer and UndefinedBehaviorSanitizer, then the core, the pages that change
#      the parameter records and kavrel-cli (its station runs many links at once) under
#      ThreadSanitizer (offscreen);
#   4. fuzz: the libFuzzer targets, each for FUZZ_SECONDS (default 60).
# Stage names as arguments run only those stages:  bash tools/run-tests.sh package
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
    if [ "$status" -ne 0 ]; then
        # The failures and the innermost frames of a crash, last, where a shortened log keeps them.
        echo "== what failed, in short"
        grep -E '^(FAIL!|   Loc:|Received signal|#[0-9] |#1[0-9] )|Test +#[0-9]+: .*\*\*\*' "$log" |
            cut -c1-240 | head -n 80 || true
    fi
    rm -f "$log"
    if [ -n "$counts" ]; then
        set -- $counts
        failed=$((failed + $1))
        passed=$((passed + $2 - $1))
    fi
    return $status
}

stage_full() {
    echo "== full build and tests"
    build build
    run_ctest build
}

# What the programs load at run time, unseen by dpkg-shlibdeps (the history's SQLite driver, the
# platform plugin, Qt's own Chinese translation), must come from packages the package depends on.
check_runtime_depends() { # deb
    local depends plugins translations file owner missing=0
    depends=$(dpkg-deb -f "$1" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g')
    plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
    translations=$(qtpaths6 --query QT_INSTALL_TRANSLATIONS)
    for file in "$plugins/sqldrivers/libqsqlite.so" "$plugins/platforms/libqxcb.so" \
                "$translations/qtbase_zh_CN.qm"; do
        owner=$(dpkg -S "$file" | cut -d: -f1)
        if grep -qx "$owner" <<<"$depends"; then
            echo "$file: from $owner, in Depends"
        else
            echo "$file: from $owner, missing from Depends"
            missing=1
        fi
    done
    return $missing
}

stage_package() {
    echo "== Debian package"
    build build
    cmake --build build --target package >build/package.log 2>&1 || { cat build/package.log; return 1; }
    local deb version scratch output
    deb=$(ls build/kavrel-iv_*.deb)
    version=$(dpkg-deb -f "$deb" Version)
    # Every tag is shown; errors and warnings fail the stage.
    lintian --fail-on error,warning --display-info "$deb"
    check_runtime_depends "$deb"
    scratch=$(mktemp -d)
    dpkg-deb -x "$deb" "$scratch"
    for program in usr/bin/kavrel-iv usr/bin/kavrel-cli usr/lib/kavrel-iv/Suggestor; do
        output=$(QT_QPA_PLATFORM=offscreen "$scratch/$program" --version)
        echo "$program --version: $output"
        [ "$output" = "$(basename "$program") $version" ] ||
            { echo "$program does not answer with version $version"; return 1; }
    done
    rm -rf "$scratch"
    echo "package $deb checked"
    package_e2e "$deb"
}

# The user stories, through real input events, on the program as the package installs it.
package_e2e() { # deb
    echo "== end-to-end scenarios of the installed program"
    local log status=0 counts
    log=$(mktemp)
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" \
        /usr/bin/python3 tests/e2e/run_e2e.py --deb "$1" --sim build/bin/gimbal-sim 2>&1 |
        tee "$log" || status=$?
    counts=$(sed -n 's/^e2e: \([0-9]*\) passed, \([0-9]*\) failed$/\1 \2/p' "$log")
    rm -f "$log"
    if [ -n "$counts" ]; then
        set -- $counts
        passed=$((passed + $1))
        failed=$((failed + $2))
    fi
    return $status
}

stage_asan() {
    echo "== core under AddressSanitizer and UndefinedBehaviorSanitizer"
    build build-asan -DKAVREL_CORE_ONLY=ON -DKAVREL_SANITIZE=address,undefined
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_ctest build-asan
}

stage_tsan() {
    echo "== core and the record-changing pages under ThreadSanitizer"
    local tests=(tst_common tst_settingsfile tst_linkcodec tst_commrt tst_parameterfile
                 tst_portlist tst_connectionkeeper tst_bootprotocol tst_simbootloader tst_bootflasher
                 tst_basicsettingpage tst_toolsettingpage tst_cli)
    build build-tsan -DKAVREL_SANITIZE=thread --target gimbal-sim "${tests[@]}"
    TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 die_after_fork=0 suppressions=$PWD/tests/tsan.supp" \
        run_ctest build-tsan -R "^($(IFS='|'; echo "${tests[*]}"))\$"
}

stage_fuzz() {
    echo "== fuzzing, ${fuzz_seconds}s a target"
    CC=clang CXX=clang++ build build-fuzz -DKAVREL_CORE_ONLY=ON -DKAVREL_FUZZ=ON
    shopt -s nullglob
    for target in build-fuzz/bin/fuzz_*; do
        corpus="build-fuzz/corpus-$(basename "$target")"
        mkdir -p "$corpus"
        # Seeds a target may have in the tree are read; new inputs go to the first folder only.
        local seeds=(tests/fuzz/seeds/$(basename "$target"))
        [ -d "${seeds[0]}" ] || seeds=()
        log="build-fuzz/$(basename "$target").log"
        if "$target" -max_total_time="$fuzz_seconds" -print_final_stats=1 "$corpus" "${seeds[@]}" \
            >"$log" 2>&1; then
            tail -n 8 "$log"
        else
            cat "$log"
            echo "$(basename "$target") found a fault"
            return 1
        fi
    done
}

stages=("$@")
[ ${#stages[@]} -eq 0 ] && stages=(full package asan tsan fuzz)
for stage in "${stages[@]}"; do
    declare -F "stage_$stage" >/dev/null || { echo "no stage named $stage"; exit 2; }
    "stage_$stage"
done
echo "all test stages passed: ${stages[*]}"
echo "tests: $passed passed, $failed failed"
