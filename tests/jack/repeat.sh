#!/usr/bin/env bash
# Runs the JACK tests (ctest label "jack": the fixture's server and every test over it) many
# times, several runs at once, each run on a server of its own, and counts the failed runs.
# Usage: tests/jack/repeat.sh [preset=default] [runs=300] [at once=4]
# The preset must be built. Logs of failed runs are kept in build/<preset>/jack-repeat/.
set -u
preset=${1:-default}
runs=${2:-300}
parallel=${3:-4}
cd "$(dirname "$0")/../.."
logs=build/$preset/jack-repeat
rm -rf "$logs"
mkdir -p "$logs"

one_run() {
    local log=$logs/run-$1.log
    if ctest --preset "$preset" -L jack >"$log" 2>&1; then
        rm -f "$log"
    else
        echo "run $1 failed: $log"
    fi
}
# ctest lists the tests of a program it finds newer than its list; done once here, not by
# several runs at once.
ctest --preset "$preset" -N >/dev/null
export -f one_run
export preset logs
seq "$runs" | xargs -P "$parallel" -I{} bash -c 'one_run {}'
failed=$(find "$logs" -name 'run-*.log' | wc -l)
crashed=$(grep -l -E 'SEGFAULT|Child aborted|Exception: ' "$logs"/run-*.log 2>/dev/null | wc -l)
echo "$preset: $runs runs of the JACK tests, $parallel at once: $failed failed, $crashed of them crashed"
[ "$failed" -eq 0 ]
