#!/usr/bin/env bash
# Starts or stops the JACK server with its dummy driver that the integration tests use.
set -u
name=${JACK_DEFAULT_SERVER:-klavorin-test}
pidfile=${TMPDIR:-/tmp}/klavorin-jackd-$name.pid
logfile=${TMPDIR:-/tmp}/klavorin-jackd-$name.log
case "${1:-}" in
start)
    if [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; then
        exit 0
    fi
    export JACK_NO_AUDIO_RESERVATION=1
    setsid jackd -n "$name" --no-realtime -d dummy -r 48000 -p 64 >"$logfile" 2>&1 </dev/null &
    echo $! >"$pidfile"
    if ! jack_wait -s "$name" -w -t 10 >/dev/null; then
        cat "$logfile" >&2
        exit 1
    fi
    ;;
stop)
    if [ -f "$pidfile" ]; then
        pid=$(cat "$pidfile")
        kill "$pid" 2>/dev/null
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        rm -f "$pidfile"
    fi
    ;;
*)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
