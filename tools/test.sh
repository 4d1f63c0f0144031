#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
# Usage: tools/test.sh [default|ci|asan|tsan]   (the JACK server the tests need is started by ctest)
set -eu
preset=${1:-default}
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
# The tests over the JACK server run one at a time, after the rest, on a quieter machine.
ctest --preset "$preset" --label-exclude jack
ctest --preset "$preset" --label-regex jack
