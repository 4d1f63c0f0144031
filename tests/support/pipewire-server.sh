#!/usr/bin/env bash
# Starts or stops a private PipeWire server with its session manager and PulseAudio server, and
# one null sink, for the tests and benchmarks. Usage: pipewire-server.sh start|stop DIR [owner pid]
# DIR becomes the servers' runtime folder (XDG_RUNTIME_DIR of their clients). A private D-Bus
# session bus is started there too, so the servers need no session of the user's. Real sound
# cards and Bluetooth are left alone. A server started with an owner's pid is stopped when that
# process ends, even by a crash.
set -u
command=${1:-}
dir=${2:-}
if [ -z "$dir" ] || { [ "$command" != start ] && [ "$command" != stop ]; }; then
    echo "usage: $0 start|stop DIR [owner pid]" >&2
    exit 2
fi
sink=klavorin_null
daemons=(pipewire-pulse wireplumber pipewire dbus-daemon)

environment() {
    export XDG_RUNTIME_DIR=$dir PIPEWIRE_RUNTIME_DIR=$dir PULSE_RUNTIME_PATH=$dir/pulse
    export XDG_CONFIG_HOME=$dir/config XDG_STATE_HOME=$dir/state
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/bus
    unset PULSE_SERVER
}

answers() {
    timeout -k 1 5 pactl info >/dev/null 2>&1
}

# A daemon that has ended, even one not yet reaped by the process that adopted it.
gone() {
    [ ! -e "/proc/$1" ] || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]
}

halt() {
    local name pids=()
    for name in "${daemons[@]}"; do
        [ -f "$dir/$name.pid" ] || continue
        pids+=("$(cat "$dir/$name.pid")")
        rm -f "$dir/$name.pid"
    done
    [ ${#pids[@]} -eq 0 ] && return 0
    kill -TERM "${pids[@]}" 2>/dev/null
    for _ in $(seq 50); do
        local left=0 pid
        for pid in "${pids[@]}"; do gone "$pid" || left=1; done
        [ $left -eq 0 ] && return 0
        sleep 0.1
    done
    kill -KILL "${pids[@]}" 2>/dev/null
}

launch() {
    local name=$1; shift
    setsid "$name" "$@" >"$dir/$name.log" 2>&1 </dev/null 9>&- &
    echo $! >"$dir/$name.pid"
}

start() {
    environment
    if [ -f "$dir/pipewire.pid" ] && kill -0 "$(cat "$dir/pipewire.pid")" 2>/dev/null && answers; then
        return 0
    fi
    halt
    mkdir -p "$dir" "$XDG_CONFIG_HOME/wireplumber/main.lua.d" "$XDG_CONFIG_HOME/wireplumber/bluetooth.lua.d"
    chmod 700 "$dir"
    # Made here: pipewire-pulse fails when a client of ours makes it between its check and its own.
    mkdir -p "$PULSE_RUNTIME_PATH"
    chmod 700 "$PULSE_RUNTIME_PATH"
    # The session manager of the tests watches no device of the machine.
    echo 'alsa_monitor.enabled = false' >"$XDG_CONFIG_HOME/wireplumber/main.lua.d/90-klavorin-tests.lua"
    echo 'v4l2_monitor.enabled = false' >>"$XDG_CONFIG_HOME/wireplumber/main.lua.d/90-klavorin-tests.lua"
    echo 'libcamera_monitor.enabled = false' >>"$XDG_CONFIG_HOME/wireplumber/main.lua.d/90-klavorin-tests.lua"
    echo 'bluez_monitor.enabled = false' >"$XDG_CONFIG_HOME/wireplumber/bluetooth.lua.d/90-klavorin-tests.lua"
    rm -f "$dir/bus"
    launch dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS"
    for _ in $(seq 50); do [ -S "$dir/bus" ] && break; sleep 0.1; done
    launch pipewire
    for _ in $(seq 50); do [ -S "$dir/pipewire-0" ] && break; sleep 0.1; done
    launch wireplumber
    launch pipewire-pulse
    for _ in $(seq 100); do answers && break; sleep 0.1; done
    if ! answers; then
        echo "the private PipeWire in $dir did not answer within 10 s:" >&2
        tail -n 5 "$dir"/*.log >&2
        halt
        return 1
    fi
    pactl load-module module-null-sink sink_name=$sink >/dev/null &&
        pactl set-default-sink $sink || { halt; return 1; }
    # The sink is ready once the session manager has seen it.
    for _ in $(seq 50); do pactl list short sinks | grep -q "$sink" && break; sleep 0.1; done
    local owner=${3:-}
    if [ -n "$owner" ]; then
        setsid bash -c 'tail --pid="$1" -f /dev/null; "$2" stop "$3"' watchdog "$owner" "$0" \
            "$dir" >/dev/null 2>&1 </dev/null &
    fi
}

case $command in
start) start "$@" ;;
stop)
    halt
    rm -rf "$dir"
    ;;
esac
