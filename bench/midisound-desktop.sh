#!/usr/bin/env bash
# MIDI in to sound for the program itself on a display: each round starts the program on a
# private X display with a window manager, opens its Note Tutor from the menu bar, and runs
# midisound_bench against it beside the fluidsynth program, then a burst of notes into both.
# Runs inside a JACK server of its own, like run-all.sh.
# Usage: midisound-desktop.sh BENCH_DIR ROUNDS PROGRAM [PROGRAM...]  (programs take turns)
set -u
bench_dir=$1 rounds=$2; shift 2
here=$(cd "$(dirname "$0")" && pwd)
export JACK_DEFAULT_SERVER=klavorin-bench-desktop KLAVORIN_JACK_BENCH=1
"$here/../tests/support/jack-server.sh" start || exit 1
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
openbox >/dev/null 2>&1 &
wm=$!
client=klvbench-klavorin
status=0

# True once a window of the program called "... : Note Tutor" shows.
open_note_tutor() {
    for _ in $(seq 60); do
        xdotool search --onlyvisible --name "Note Tutor" >/dev/null 2>&1 && return 0
        local window
        window=$(xdotool search --onlyvisible --name "^Klavorin" 2>/dev/null | tail -1)
        if [ -n "$window" ]; then
            xdotool windowactivate --sync "$window" >/dev/null 2>&1
            xdotool key --clearmodifiers alt+v >/dev/null 2>&1
            sleep 0.3
            xdotool key n >/dev/null 2>&1
        fi
        sleep 0.5
    done
    return 1
}

for round in $(seq "$rounds"); do
    for program in "$@"; do
        echo "== round $round: $program"
        home=$(mktemp -d -p "$work")
        HOME=$home XDG_CONFIG_HOME=$home/.config KLAVORIN_JACK_CLIENT_NAME=$client \
            QT_QPA_PLATFORM=xcb "$program" >"$home/log" 2>&1 &
        pid=$!
        if open_note_tutor; then
            sleep 2 # the window's first paint and the theme's last tail
            KLAVORIN_BENCH_CLIENT=$client KLAVORIN_BENCH_PID=$pid "$bench_dir/midisound_bench" 2>&1 |
                grep -v '^QStandardPaths' || status=1
        else
            echo "the Note Tutor did not open"; cat "$home/log"; status=1
        fi
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
done
kill "$wm" "$xvfb" 2>/dev/null
wait "$wm" "$xvfb" 2>/dev/null
rm -rf "$work"
"$here/../tests/support/jack-server.sh" stop
exit $status
