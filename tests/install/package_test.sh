#!/usr/bin/env bash
# Builds the Debian package of the build tree, unpacks it with dpkg -x into a scratch root and
# checks its layout, its dependencies, that the unpacked program finds its files and writes none
# beside them, and that lintian finds no error or warning.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR
set -eu
BUILD_DIR=$1 SOURCE_DIR=$2
. "$(dirname "$0")/layout.sh"
work=$(mktemp -d)
cleanup_paths+=("$work")
cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/klavorin_*.deb) || fail "no package built"
[ "$(dpkg-deb -f "$deb" Package)" = klavorin ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)

# Every alternative named is a real Debian package (known to dpkg or apt).
IFS=',|' read -ra alternatives <<<"$depends"
names=()
for name in "${alternatives[@]}"; do
    name=${name%%(*}
    name=${name// /}
    names+=("$name")
    dpkg-query -W "$name" >/dev/null 2>&1 || apt-cache show "$name" >/dev/null 2>&1 ||
        grep -q "Provides:.*\b$name\b" /var/lib/dpkg/status || fail "unknown package $name"
done
depends_on() {
    local name
    for name in "${names[@]}"; do [ "$name" = "$1" ] && return 0; done
    return 1
}
# Packages the program reads data from or loads at run time without linking them, and the
# libraries it links.
for needed in qt6-qpa-plugins fluid-soundfont-gm fonts-noto-core fonts-liberation2 \
    libqt6widgets6 libfluidsynth3 librtmidi6; do
    depends_on "$needed" || fail "Depends lacks $needed: $depends"
done

root=$work/root
dpkg -x "$deb" "$root"
check_layout "$root/usr"
# The package of every library the program links directly is a dependency.
for soname in $(readelf -d "$root/usr/bin/klavorin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path=$(ldconfig -p | awk -v s="$soname" '$1 == s && /x86-64/ { print $NF; exit }')
    [ -n "$path" ] || fail "$soname not found"
    real=$(readlink -f "$path")
    # With merged /usr, dpkg knows a library by one of its two paths.
    package=$(dpkg -S "$path" "$real" "${real#/usr}" 2>/dev/null | head -n 1 | cut -d: -f1)
    depends_on "$package" || fail "Depends lacks $package (for $soname): $depends"
done
check_runs "$root/usr"
check_record_run "$root/usr"
check_removal "$root" <(dpkg-deb -c "$deb" | awk '{ print $6 }')

# Debian's own checks: no error, no warning.
report=$(lintian "$deb" 2>&1) || true
if grep -E '^[EW]: ' <<<"$report"; then
    fail "lintian"
fi
echo "package $(basename "$deb"): OK"
