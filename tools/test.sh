#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
# Usage: tools/test.sh [default|ci|asan]   (the JACK server the tests need is started by ctest)
set -eu
preset=${1:-default}
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
