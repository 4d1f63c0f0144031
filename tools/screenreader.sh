#!/usr/bin/env bash
# Runs the program under the Orca screen reader on a private X server and session bus, with
# Orca's speech written to its debug log, and checks what it says: Name That Note through one
# wrong and one right guess, the Note Tutor through one question.
#   tools/screenreader.sh [path/to/klavorin]   (default build/ci/src/klavorin)
# Needs: orca, at-spi2-core, dbus-x11, python3-pyatspi, xvfb, openbox, xdotool.
# SCREENREADER_KEEP=1 keeps the logs. Prints the spoken lines and "screen reader: ok" or the checks that failed (exit status 1).
set -eu
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/ci/src/klavorin}")
for tool in Xvfb openbox orca dbus-run-session xdotool python3; do
    command -v "$tool" >/dev/null || { echo "screenreader.sh: $tool is missing" >&2; exit 2; }
done

work=$(mktemp -d)
xpid=
cleanup() {
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
    if [ -n "${SCREENREADER_KEEP:-}" ]; then echo "logs kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

# A private display: the server picks a free number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "screenreader.sh: Xvfb did not start" >&2; exit 2; }
export DISPLAY=":$(cat "$work/display")"

mkdir -p "$work/home" "$work/runtime" "$work/orca"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config"
export WORK="$work" PROGRAM="$program"
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
export -n QT_QPA_PLATFORM 2>/dev/null || true
unset QT_QPA_PLATFORM

status=0
dbus-run-session -- bash -c '
    set -u
    openbox >"$WORK/openbox.log" 2>&1 &
    orca --replace -u "$WORK/orca" --debug-file "$WORK/orca.log" >"$WORK/orca.out" 2>&1 &
    orca_pid=$!
    # Orca is listening once it has logged its first focus or its start.
    for _ in $(seq 200); do grep -q "ORCA: Loading settings\|Orca is now running\|ORCA: Starting" \
        "$WORK/orca.log" 2>/dev/null && break; sleep 0.1; done
    sleep 2
    "$PROGRAM" >"$WORK/program.log" 2>&1 &
    program_pid=$!
    /usr/bin/python3 "$0" drive "$WORK/steps.json"
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    sleep 1
    kill "$orca_pid" 2>/dev/null # Orca writes out its log as it ends
    wait "$orca_pid" 2>/dev/null
    /usr/bin/python3 "$0" check "$WORK/orca.log" "$WORK/steps.json"
' tools/screenreader-drive.py || status=$?
exit $status
