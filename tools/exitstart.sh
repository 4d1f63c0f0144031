#!/usr/bin/env bash
# A start made while the running copy exits: on a private X server with a window manager, the
# program is started, its start-up messages are answered, File > Exit is chosen, and 0.4 s
# later a new copy is started. A round passes when the first copy ends with status 0 and the
# new one shows its main window.
# Usage: tools/exitstart.sh [preset] [rounds]   (defaults: ci 10; the preset must be built;
#        needs xvfb-run, openbox and xdotool)
set -u
preset=${1:-ci}
rounds=${2:-10}
cd "$(dirname "$0")/.."
exe=$PWD/build/$preset/src/klavorin
[ -x "$exe" ] || { echo "build the $preset preset first" >&2; exit 2; }
if [ -z "${KLAVORIN_EXITSTART_X:-}" ]; then
    KLAVORIN_EXITSTART_X=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb JACK_DEFAULT_SERVER=klavorin-none
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null' EXIT
sleep 1

window() { # the id of the first visible window so named, waiting up to 15 s
    for _ in $(seq 1 150); do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.1
    done
    return 1
}
answerMessages() { # without a sound device, start-up shows a message or two
    for _ in 1 2 3; do
        w=$(window "Klavorin Error Message") || return 0
        for _ in $(seq 1 20); do
            xdotool search --onlyvisible --name "Klavorin Error Message" >/dev/null 2>&1 || break
            xdotool windowactivate --sync "$w" >/dev/null 2>&1
            xdotool key space
            sleep 0.3
        done
        sleep 0.5
    done
}

passed=0
for round in $(seq 1 "$rounds"); do
    home=$(mktemp -d)
    chmod 700 "$home"
    cp "build/$preset/src/opening.mid" "$home/" 2>/dev/null
    export KLAVORIN_HOME=$home XDG_RUNTIME_DIR=$home HOME=$home XDG_CONFIG_HOME=$home/config
    "$exe" >"$home/first.log" 2>&1 &
    first=$!
    answerMessages
    result="no main window at the first start"
    if main=$(window "^Klavorin for Windows"); then
        sleep 0.5
        xdotool windowactivate --sync "$main" >/dev/null 2>&1
        xdotool key alt+f
        sleep 0.5
        xdotool key x
        sleep 0.4
        "$exe" >"$home/second.log" 2>&1 &
        second=$!
        wait "$first"
        firstStatus=$?
        answerMessages
        if kill -0 "$second" 2>/dev/null && window "^Klavorin for Windows" >/dev/null; then
            result="first ended with $firstStatus, the new start shows its main window"
            [ "$firstStatus" -eq 0 ] && passed=$((passed + 1))
        else
            result="first ended with $firstStatus, no program left"
        fi
        kill -TERM "$second" 2>/dev/null
        wait "$second"
    else
        kill -KILL "$first"
    fi
    echo "round $round: $result"
    rm -rf "$home"
done
echo "$passed of $rounds rounds: a start 0.4 s after File > Exit shows a main window"
[ "$passed" -eq "$rounds" ]
