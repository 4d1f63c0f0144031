#!/usr/bin/env bash
# Starts or stops a JACK server with its dummy driver for the tests.
# Usage: jack-server.sh start|stop|kill|slots [name] [owner pid]
# A server started with an owner's pid is stopped when that process ends, even by a crash.
# Without a name: $KLAVORIN_TEST_JACK_SERVER followed by the id of the calling process (ctest
# starts the fixture and each test itself, so two runs of one build tree never share a server),
# else $JACK_DEFAULT_SERVER. Tests derive the same name (tests/jack/testjackserver.cpp).
set -u
name=${2:-}
if [ -z "$name" ]; then
    if [ -n "${KLAVORIN_TEST_JACK_SERVER:-}" ]; then
        name=$KLAVORIN_TEST_JACK_SERVER-$PPID
        owner_default=$PPID # the ctest run: its server goes with it, even when it is killed
    else
        name=${JACK_DEFAULT_SERVER:-klavorin-test}
    fi
fi
dir=${TMPDIR:-/tmp}
pidfile=$dir/klavorin-jackd-$name.pid
logfile=$dir/klavorin-jackd-$name.log
export JACK_NO_AUDIO_RESERVATION=1

# A wedged server (seen after a test process crashed) never answers jack_wait: bounded.
running() {
    [ "$(timeout -k 1 5 jack_wait -s "$name" -c 2>/dev/null)" = running ]
}

# The server of this name was started by these scripts and its process is still there.
alive() {
    [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null
}

# The tests' server waits each cycle for every client to finish (--sync), with cycles of 5.3 ms:
# on a busy machine a late client then delays the cycle instead of losing the MIDI it carries.
# With KLAVORIN_JACK_BENCH=1 it runs as a user's usually does, asynchronously with 1.3 ms
# cycles, for the benchmarks' latency figures.
if [ "${KLAVORIN_JACK_BENCH:-0}" = 1 ]; then
    server_options=(--realtime) period=64
else
    server_options=(--realtime --sync) period=256
fi

# One line: how many of JACK's eight server slots on this machine are taken, and by which
# servers. The slots are the table at the start of /dev/shm/jack-shm-registry: after a 24-byte
# header, eight entries of a process id (4 bytes) and a name (256 bytes, "jack-<uid>:<name>:").
slots() {
    local registry=/dev/shm/jack-shm-registry taken=() i pid entry
    [ -r "$registry" ] || { echo "JACK server slots: no registry, 0 of 8 taken"; return; }
    for i in $(seq 0 7); do
        pid=$(od -An -t d4 -j $((24 + i * 260)) -N 4 "$registry" | tr -d ' ')
        [ "${pid:-0}" != 0 ] || continue
        entry=$(dd if="$registry" bs=1 skip=$((28 + i * 260)) count=256 2>/dev/null | tr -d '\0')
        entry=${entry#*:}
        taken+=("${entry%:} (pid $pid)")
    done
    local IFS=,
    echo "JACK server slots: ${#taken[@]} of 8 taken:${taken[*]/#/ }"
}

# Starts jackd in the background; true once it answers. On failure jackd's own words go to
# stderr.
launch() {
    setsid jackd -n "$name" "${server_options[@]}" -d dummy -r 48000 -p "$period" >"$logfile" 2>&1 </dev/null 9>&- &
    local pid=$!
    echo "$pid" >"$pidfile"
    for _ in $(seq 100); do
        running && return 0
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "jackd -n $name exited:" >&2
            cat "$logfile" >&2
            slots >&2
            rm -f "$pidfile"
            return 1
        fi
        sleep 0.1
    done
    echo "jackd -n $name did not answer within 10 s:" >&2
    cat "$logfile" >&2
    slots >&2
    return 1
}

# SIGTERM lets jackd free its entry in JACK's table of eight servers; one that will not end is
# killed, and its entry is then freed by a server of the same name started and stopped again.
# Sends the signal to the server of the pidfile and waits up to 10 s for it to end.
signal_and_wait() {
    [ -f "$pidfile" ] || return 0
    pid=$(cat "$pidfile")
    kill "-$1" "$pid" 2>/dev/null
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    rm -f "$pidfile"
}

halt() {
    [ -f "$pidfile" ] || return 0
    local pid
    signal_and_wait TERM
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid" 2>/dev/null
        sleep 0.2
        return 1
    fi
    return 0
}

# A server that died without SIGTERM (a test run or a benchmark killed half way) leaves its
# entry and its segment /dev/shm/jack_<name>_0_0; JACK frees the entry only for a server of the
# same name. The dead servers of Klavorin's tests and benchmarks are freed so.
reclaim_dead() {
    local own=$name segment names
    # Entries whose segment is gone are found in JACK's table itself ("jack-<uid>:<name>:").
    names=$(grep -a -o 'jack-[0-9]*:klavorin-[A-Za-z0-9-]*:' /dev/shm/jack-shm-registry \
        2>/dev/null | cut -d: -f2)
    for segment in /dev/shm/jack_klavorin-*_0_0; do
        [ -e "$segment" ] || continue
        segment=${segment#/dev/shm/jack_}
        names="$names ${segment%_0_0}"
    done
    for name in $(printf '%s\n' $names | sort -u); do
        pidfile=$dir/klavorin-jackd-$name.pid
        logfile=$dir/klavorin-jackd-$name.log
        # Names end in the id of the process they belong to: while it lives, the server is its
        # own to start and stop. One started with another TMPDIR has its pidfile elsewhere.
        if kill -0 "${name##*-}" 2>/dev/null || pgrep -f "^jackd -n $name " >/dev/null; then
            continue
        fi
        if ! alive && ! running; then
            echo "reclaiming the entry of the dead JACK server $name" >&2
            launch 2>/dev/null && halt
            rm -f "$logfile" /dev/shm/jack_sem.*_"$name"_*
        fi
    done
    name=$own
    pidfile=$dir/klavorin-jackd-$name.pid
    logfile=$dir/klavorin-jackd-$name.log
}

case "${1:-}" in
slots)
    slots
    ;;
start)
    if [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; then
        exit 0
    fi
    # One start at a time on this machine, so that two never reclaim or launch the same name.
    exec 9>"$dir/klavorin-jackd.lock"
    flock 9
    reclaim_dead
    launch || exit 1
    exec 9>&-
    owner=${3:-${owner_default:-}}
    if [ -n "$owner" ]; then
        setsid bash -c 'tail --pid="$1" -f /dev/null; "$2" stop "$3"' watchdog "$owner" "$0" \
            "$name" >/dev/null 2>&1 </dev/null &
    fi
    ;;
kill)
    # As a crash would end it: its entry is reclaimed by the next start of this name.
    signal_and_wait KILL
    ;;
stop)
    if ! halt; then
        echo "jackd -n $name ignored SIGTERM; killed, and its entry reclaimed" >&2
        launch && halt
    fi
    # Clients that tests let go on purpose leave their semaphores behind.
    rm -f /dev/shm/jack_sem.*_"$name"_*
    ;;
*)
    echo "usage: $0 start|stop|kill|slots [name] [owner pid]" >&2
    exit 2
    ;;
esac
