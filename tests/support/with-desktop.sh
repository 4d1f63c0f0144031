#!/usr/bin/env bash
# Runs a command on a desktop of its own: a private Xvfb display with the openbox window manager,
# both stopped when the command ends. The command gets DISPLAY and QT_QPA_PLATFORM=xcb.
# Usage: with-desktop.sh command [argument...]
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/klavorin-desktop.XXXXXX")
xvfb_pid='' wm_pid=''
stop() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$dir"
}
trap stop EXIT

# Xvfb picks a free display and writes its number to the descriptor given.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -s "$dir/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$dir/display")"

openbox --sm-disable >"$dir/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is up once it names itself on the root window.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "openbox did not start:" >&2
    cat "$dir/openbox.log" >&2
    exit 1
fi

QT_QPA_PLATFORM=xcb "$@"
