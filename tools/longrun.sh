#!/usr/bin/env bash
# The long run: Klavorin on its real backends (the built-in synthesiser on a JACK dummy server)
# left open in the Note Tutor while an external JACK MIDI client plays a note a second.
# Usage: tools/longrun.sh [minutes]   (default 30; builds the default preset first)
# Passes when resident memory grows by less than 1 MB after the first minute, every note sent
# reached the output and the program is still running at the end.
set -eu
minutes=${1:-30}
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target klavorin_longrun klavorin_longrun_keyboard >/dev/null

work=$(mktemp -d)
export JACK_DEFAULT_SERVER=klavorin-longrun-$$
export TMPDIR=$work
export XDG_CONFIG_HOME=$work/config # the learner's own settings stay untouched
export KLAVORIN_HOME=$PWD/build/default/src
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    tests/support/jack-server.sh stop
    rm -rf "$work"
}
trap cleanup EXIT
tests/support/jack-server.sh start 2>/dev/null

build/default/bench/longrun/klavorin_longrun "$work/stop" >"$work/host.log" 2>"$work/host.err" &
host=$!
pids+=("$host")
for _ in $(seq 600); do
    grep -q '^ready' "$work/host.log" && break
    kill -0 "$host" 2>/dev/null || break
    sleep 0.1
done
grep '^ready' "$work/host.log" || { cat "$work/host.err"; exit 1; }
echo "audio ports of the synthesiser on the server: $(jack_lsp | grep -c '^Klavorin:Synthesiser')"

# The external keyboard: a JACK client of its own playing a note a second into Klavorin's own
# input port, as a patch bay would wire it.
own=$(jack_lsp | grep 'Klavorin Input$' | head -1)
build/default/bench/longrun/klavorin_longrun_keyboard "$own" >"$work/keyboard.log" 2>&1 &
keyboard=$!
pids+=("$keyboard")

sleep $((minutes * 60))
kill -TERM "$keyboard" # it stops and says how many it sent; they have a second to arrive
wait "$keyboard" || true
sleep 1
touch "$work/stop"
status=0
wait "$host" || status=$?

cat "$work/host.log"
sent=$(sed -n 's/^sent=//p' "$work/keyboard.log")
end=$(grep '^end' "$work/host.log" || true)
heard=$(sed -n 's/.* note_ons=\([0-9]*\).*/\1/p' <<<"$end")
growth=$(sed -n 's/.*growth_after_60s_kB=\(-\?[0-9]*\).*/\1/p' <<<"$end")
echo "notes sent=$sent heard=${heard:-none} memory growth after the first minute=${growth:-?} kB exit=$status"
[ "$status" -eq 0 ] && [ -n "$end" ] && [ "$heard" = "$sent" ] && [ "${sent:-0}" -gt 0 ] && [ "$growth" -lt 1024 ]
