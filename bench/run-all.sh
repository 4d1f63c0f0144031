#!/usr/bin/env bash
# Runs every benchmark program in turn, inside a private JACK dummy server.
set -u
dir=$1; shift
here=$(cd "$(dirname "$0")" && pwd)
export JACK_DEFAULT_SERVER=klavorin-bench
"$here/../tests/support/jack-server.sh" start || echo "(no JACK server: the JACK figures are skipped)"
status=0
for bench in "$@"; do
    echo "== $bench"
    "$dir/$bench" || status=1
done
"$here/../tests/support/jack-server.sh" stop
exit $status
