#!/usr/bin/env bash
# Runs every benchmark program in turn, inside a private JACK dummy server, and ends with one
# table of every figure next to the floor measured in the same run.
set -u
dir=$1; shift
here=$(cd "$(dirname "$0")" && pwd)
export JACK_DEFAULT_SERVER=klavorin-bench KLAVORIN_JACK_BENCH=1
"$here/../tests/support/jack-server.sh" start || echo "(no JACK server: the JACK figures are skipped)"
# A private PipeWire for the PipeWire figures; the other benchmarks never reach it.
export KLAVORIN_BENCH_PIPEWIRE=${TMPDIR:-/tmp}/klavorin-bench-pw-$$
"$here/../tests/support/pipewire-server.sh" start "$KLAVORIN_BENCH_PIPEWIRE" $$ ||
    { echo "(no PipeWire: the PipeWire figures are skipped)"; unset KLAVORIN_BENCH_PIPEWIRE; }
rows=$(mktemp)
status=0
for bench in "$@"; do
    echo "== $bench"
    "$dir/$bench" 2>&1 | while IFS= read -r line; do
        case $line in
        '@row|'*) printf '%s\n' "${line#@row|}" >>"$rows" ;;
        *) printf '%s\n' "$line" ;;
        esac
    done
    [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
done
"$here/../tests/support/jack-server.sh" stop
[ -n "${KLAVORIN_BENCH_PIPEWIRE:-}" ] &&
    "$here/../tests/support/pipewire-server.sh" stop "$KLAVORIN_BENCH_PIPEWIRE"
echo
echo "== summary"
{
    echo "figure|value|floor|floor value|ratio"
    cat "$rows"
} | column -t -s '|' -o ' | '
rm -f "$rows"
exit $status
