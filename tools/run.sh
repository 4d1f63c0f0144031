#!/usr/bin/env bash
# Installs what is missing, builds Klavorin and starts it.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target klavorin
exec build/default/src/klavorin "$@"
