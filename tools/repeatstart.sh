#!/usr/bin/env bash
# Starts the program many times, several at once, each with a program folder of its own that has
# no opening.mid, and ends each run with SIGTERM after a moment. Counts the runs that crashed,
# that a sanitizer reported, that did not end cleanly on the signal, or that left anything in
# their runtime folder.
# Usage: tools/repeatstart.sh [preset] [runs] [at once] [seconds per run]
#        (defaults: asan 300 8 2; the preset must be built). Offscreen unless QT_QPA_PLATFORM
#        says otherwise, e.g. xvfb-run -a env QT_QPA_PLATFORM=xcb tools/repeatstart.sh
set -u
preset=${1:-asan}
runs=${2:-300}
parallel=${3:-8}
seconds=${4:-2}
cd "$(dirname "$0")/.."
exe=$PWD/build/$preset/src/klavorin
[ -x "$exe" ] || { echo "build the $preset preset first" >&2; exit 2; }
work=$(mktemp -d)
reports=$(mktemp -d /tmp/klavorin-repeatstart-XXXXXX) # the sanitizers' reports stay here
trap 'rm -rf "$work"' EXIT

one() {
    home=$work/$1
    mkdir -p "$home" && chmod 700 "$home"
    QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} KLAVORIN_HOME=$home XDG_RUNTIME_DIR=$home HOME=$home \
        TMPDIR=$home XDG_CONFIG_HOME=$home/config JACK_DEFAULT_SERVER=klavorin-none \
        TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp" \
        timeout --preserve-status -k 20 -s TERM "$seconds" "$exe" >"$home/out" 2>"$home/err"
    rc=$?
    left=$(find "$home" -maxdepth 1 -name 'klavorin-*' | wc -l)
    if grep -q "Sanitizer" "$home/err"; then
        echo "run $1: sanitizer report (exit $rc)"
        cp "$home/err" "$reports/run-$1.err"
    elif [ "$rc" -ne 0 ]; then
        echo "run $1: exit status $rc"
    elif [ "$left" -ne 0 ]; then
        echo "run $1: left $left entries in its runtime folder"
    else
        echo "run $1: clean"
    fi
}
export -f one
export work reports exe seconds PWD

seq 1 "$runs" | xargs -P "$parallel" -I{} bash -c 'one {}' | tee "$work/results" | grep -v clean
clean=$(grep -c clean "$work/results")
echo "$clean of $runs runs clean ($preset, $parallel at once, SIGTERM after ${seconds} s)"
[ -n "$(ls -A "$reports")" ] && echo "reports in $reports" || rmdir "$reports"
[ "$clean" -eq "$runs" ]
