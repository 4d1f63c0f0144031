#!/usr/bin/env bash
# Start-up on a display: runs startup_bench builds in turn on a private X display with a window
# manager, inside a JACK dummy server of its own (as run-all.sh's), so that the theme's first
# note is played and timed; each build's program folder is its own build tree's, and they
# share one session bus. With --pipewire the sound server is a private PipeWire with its
# PulseAudio server instead, as on a desktop of today, and no JACK server answers. Each round
# runs every build once; a build's figures are the medians of its processes in that round.
# Usage: startup-desktop.sh [--pipewire] ROUNDS BENCH [BENCH...]
#        (run under flock /tmp/klavorin-jack.lock)
set -u
server=jack
if [ "${1:-}" = --pipewire ]; then
    server=pipewire
    shift
fi
rounds=$1; shift
here=$(cd "$(dirname "$0")" && pwd)
support=$here/../tests/support
export KLAVORIN_JACK_BENCH=1
if [ $server = jack ]; then
    export JACK_DEFAULT_SERVER=klavorin-bench-startup-$$
    "$support/jack-server.sh" start "$JACK_DEFAULT_SERVER" $$ || exit 1
    # A session bus, as a desktop has: without one each process's accessibility bridge spawns
    # dbus-launch before its first window shows.
    session=(dbus-run-session --)
else
    export JACK_DEFAULT_SERVER=klavorin-bench-startup-none
    pipewire=${TMPDIR:-/tmp}/klavorin-bench-startup-pw-$$
    "$support/pipewire-server.sh" start "$pipewire" $$ || exit 1
    # Its clients' environment, the session bus it started among it.
    export XDG_RUNTIME_DIR=$pipewire PIPEWIRE_RUNTIME_DIR=$pipewire
    export PULSE_RUNTIME_PATH=$pipewire/pulse DBUS_SESSION_BUS_ADDRESS=unix:path=$pipewire/bus
    unset PULSE_SERVER
    session=()
fi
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
"$support/with-desktop.sh" "${session[@]}" bash -c "$(declare -f run_rounds); status=0; \
    rounds=$rounds; run_rounds \"\$@\"" run_rounds "$@" || status=1
if [ $server = jack ]; then
    "$support/jack-server.sh" stop "$JACK_DEFAULT_SERVER"
else
    "$support/pipewire-server.sh" stop "$pipewire"
    rm -rf "$pipewire"
fi
exit $status
