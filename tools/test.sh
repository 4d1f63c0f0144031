#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
# Usage: tools/test.sh [default|ci|asan|tsan]   (the JACK server the tests need is started by ctest)
set -eu
preset=${1:-default}
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
# Every test must pass at its first run, except those over the JACK server: on a loaded machine
# a JACK client now and then misses a cycle and what it carries is lost, so they may run up to
# three times.
ctest --preset "$preset" --label-exclude jack
ctest --preset "$preset" --label-regex jack --repeat until-pass:3
