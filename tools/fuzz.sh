#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, AddressSanitizer + UndefinedBehaviorSanitizer) and runs
# each over its seed corpus in fuzz/corpus/<name>. Inputs it finds are kept in
# build/fuzz/corpus/<name>; a crash, hang (10 s), leak or sanitizer report ends that harness and
# leaves the input in build/fuzz/artifacts/.
# Usage: tools/fuzz.sh [executions per harness] [harness...]   (default 1000000, every harness)
set -eu
runs=${1:-1000000}
[ $# -gt 0 ] && shift
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for seeds in fuzz/corpus/*/; do names+=("$(basename "$seeds")"); done
fi
mkdir -p build/fuzz/artifacts
export QT_QPA_PLATFORM=offscreen
# Each harness in a process of its own, all at once.
fuzz_one() {
    local name=$1 work=build/fuzz/corpus/$1 log=build/fuzz/$1.log start result executed
    mkdir -p "$work"
    start=$(date +%s)
    if build/fuzz/fuzz/${name}_fuzz -runs="$runs" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$name-" \
        "$work" "fuzz/corpus/$name" >"$log" 2>&1; then
        result="no crash, hang or leak"
    else
        result="FAILED (see $log and build/fuzz/artifacts/)"
    fi
    executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    printf '%-16s %10s executions in %5ss: %s\n' "$name" "${executed:-?}" \
        "$(($(date +%s) - start))" "$result" >"build/fuzz/$name.result"
    [ "$result" = "no crash, hang or leak" ]
}
pids=()
for name in "${names[@]}"; do
    fuzz_one "$name" &
    pids+=("$!")
done
status=0
for i in "${!names[@]}"; do
    wait "${pids[$i]}" || status=1
    cat "build/fuzz/${names[$i]}.result"
done
exit $status
