#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and runs the installed program from there; the
# run leaves nothing under the prefix that removing the installed files would leave behind.
# Usage: installed_test.sh BUILD_DIR SOURCE_DIR
set -eu
BUILD_DIR=$1 SOURCE_DIR=$2
. "$(dirname "$0")/layout.sh"
prefix=$(mktemp -d)
cleanup_paths+=("$prefix")
cmake --install "$BUILD_DIR" --prefix "$prefix" >/dev/null || fail "cmake --install"
check_layout "$prefix"
check_runs "$prefix"
installed=$(mktemp)
cleanup_paths+=("$installed")
(cd "$prefix" && find . -type f -o -type l) >"$installed"
check_record_run "$prefix"
check_removal "$prefix" "$installed"
echo "installed program under $prefix: OK"
