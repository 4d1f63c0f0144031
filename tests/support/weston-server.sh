#!/usr/bin/env bash
# Starts or stops a headless weston for the Wayland tests. Usage: weston-server.sh start|stop DIR
# DIR becomes its runtime folder (XDG_RUNTIME_DIR of its clients); its socket is
# DIR/klavorin-wayland. The compositor has no seat, so it activates no window.
set -u
command=${1:-}
dir=${2:-}
if [ -z "$dir" ] || { [ "$command" != start ] && [ "$command" != stop ]; }; then
    echo "usage: $0 start|stop DIR" >&2
    exit 2
fi
socket=klavorin-wayland
pidfile=$dir/weston.pid

halt() {
    [ -f "$pidfile" ] || return 0
    local pid
    pid=$(cat "$pidfile")
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 50); do
        [ -e "/proc/$pid" ] && [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ] || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    rm -f "$pidfile"
}

case $command in
start)
    halt
    mkdir -p "$dir"
    chmod 700 "$dir"
    rm -f "$dir/$socket" "$dir/$socket.lock"
    XDG_RUNTIME_DIR=$dir setsid weston --backend=headless-backend.so --socket=$socket \
        --idle-time=0 --no-config >"$dir/weston.log" 2>&1 </dev/null &
    echo $! >"$pidfile"
    for _ in $(seq 100); do
        [ -S "$dir/$socket" ] && exit 0
        kill -0 "$(cat "$pidfile")" 2>/dev/null || break
        sleep 0.1
    done
    echo "weston did not start in $dir:" >&2
    cat "$dir/weston.log" >&2
    halt
    exit 1
    ;;
stop)
    halt
    rm -rf "$dir"
    ;;
esac
