#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and runs the installed program from there.
# Usage: installed_test.sh BUILD_DIR SOURCE_DIR
set -eu
BUILD_DIR=$1 SOURCE_DIR=$2
. "$(dirname "$0")/layout.sh"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$BUILD_DIR" --prefix "$prefix" >/dev/null || fail "cmake --install"
check_layout "$prefix"
check_runs "$prefix"
echo "installed program under $prefix: OK"
