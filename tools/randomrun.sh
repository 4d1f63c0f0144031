#!/usr/bin/env bash
# The random run through the whole program for longer than ctest's 10,000 events.
# Usage: tools/randomrun.sh [events] [seed] [preset]   (default 1000000 events, seed 20261224,
# preset default; asan for the sanitizer build). A failure prints the command that replays it.
set -eu
events=${1:-1000000}
seed=${2:-20261224}
preset=${3:-default}
cd "$(dirname "$0")/.."
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target klavorin_tests
export QT_QPA_PLATFORM=offscreen JACK_DEFAULT_SERVER=klavorin-none KLAVORIN_HOME=$PWD/build/$preset/src
export KLAVORIN_RANDOM_SEED=$seed KLAVORIN_RANDOM_EVENTS=$events
exec "build/$preset/tests/klavorin_tests" --gtest_filter='RandomRun.*'
