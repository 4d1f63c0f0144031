# Shared by the install tests: checks of an installed tree. Source it; each check exits on failure.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# check_layout ROOT: the files `cmake --install` puts under ROOT (a prefix such as /usr).
check_layout() {
    local root=$1 id=com.zentrova.Klavorin
    local f
    for f in bin/klavorin \
        share/klavorin/klvrn.hlp \
        share/applications/$id.desktop \
        share/metainfo/$id.metainfo.xml \
        share/icons/hicolor/scalable/apps/$id.svg \
        share/icons/hicolor/48x48/apps/$id.png \
        share/icons/hicolor/256x256/apps/$id.png; do
        [ -f "$root/$f" ] || fail "$root/$f is missing"
    done
    [ -x "$root/bin/klavorin" ] || fail "$root/bin/klavorin is not executable"
    if [ -f "$SOURCE_DIR/resources/data/opening.mid" ]; then
        [ -f "$root/share/klavorin/opening.mid" ] || fail "the opening theme is not installed"
    fi
    local size
    for size in 48 256; do
        file "$root/share/icons/hicolor/${size}x$size/apps/$id.png" |
            grep -q "PNG image data, $size x $size" || fail "the $size pixel icon is not $size x $size"
    done
    desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop entry"
    appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" || fail "metainfo"
}

# check_runs ROOT: the program under ROOT answers its command line without a display and finds
# its help file (and the opening theme, when the project has one) in ROOT/share/klavorin.
check_runs() {
    local root=$1 out status
    local folder=$root/share/klavorin
    out=$(env -u KLAVORIN_HOME -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$root/bin/klavorin" --help) || fail "--help exited with $?"
    grep -qx "  program folder   $folder" <<<"$out" || fail "program folder is not $folder: $out"
    grep -qx "  help file        $folder/klvrn.hlp" <<<"$out" || fail "help file not found: $out"
    if [ -f "$SOURCE_DIR/resources/data/opening.mid" ]; then
        grep -qx "  opening theme    $folder/opening.mid" <<<"$out" || fail "theme not found: $out"
    fi
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/klavorin" --version) ||
        fail "--version exited with $?"
    [ "$(head -n 1 <<<"$out")" = "Klavorin for Windows Version 3.02" ] || fail "--version: $out"
    status=0
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$root/bin/klavorin" --no-such-option 2>&1 >/dev/null) || status=$?
    [ "$status" -eq 2 ] || fail "an unknown option exited with $status, not 2"
    grep -q "^Usage: klavorin" <<<"$out" || fail "an unknown option printed no usage: $out"
}
