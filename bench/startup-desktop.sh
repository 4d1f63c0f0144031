#!/usr/bin/env bash
# Start-up on a display: runs startup_bench builds in turn on a private X display with a window
# manager, inside a JACK dummy server of its own (as run-all.sh's), so that the theme's first
# note is played and timed; each build's program folder is its own build tree's, and they
# share one session bus. Each round runs every build once; a build's figures are the medians
# of its processes in that round.
# Usage: startup-desktop.sh ROUNDS BENCH [BENCH...]  (run under flock /tmp/klavorin-jack.lock)
set -u
rounds=$1; shift
here=$(cd "$(dirname "$0")" && pwd)
export JACK_DEFAULT_SERVER=klavorin-bench-startup-$$ KLAVORIN_JACK_BENCH=1
"$here/../tests/support/jack-server.sh" start "$JACK_DEFAULT_SERVER" $$ || exit 1
status=0
run_rounds() {
    for round in $(seq "$rounds"); do
        for bench in "$@"; do
            echo "== round $round: $bench"
            KLAVORIN_HOME=$(cd "$(dirname "$bench")/../src" && pwd) "$bench" 2>&1 |
                grep -v '^QStandardPaths' || status=1
        done
    done
    return $status
}
# A session bus, as a desktop has: without one each process's accessibility bridge spawns
# dbus-launch before its first window shows.
"$here/../tests/support/with-desktop.sh" dbus-run-session -- bash -c "$(declare -f run_rounds); status=0; \
    rounds=$rounds; run_rounds \"\$@\"" run_rounds "$@" || status=1
"$here/../tests/support/jack-server.sh" stop "$JACK_DEFAULT_SERVER"
exit $status
