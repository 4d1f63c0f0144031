# Shared by the install tests: checks of an installed tree. Source it; each check exits on failure.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Processes and scratch folders of a test, ended and removed when it exits.
cleanup_pids=()
cleanup_paths=()
cleanup() {
    [ ${#cleanup_pids[@]} -eq 0 ] || kill "${cleanup_pids[@]}" 2>/dev/null
    [ ${#cleanup_paths[@]} -eq 0 ] || rm -rf "${cleanup_paths[@]}"
}
trap cleanup EXIT

# check_layout ROOT: the files `cmake --install` puts under ROOT (a prefix such as /usr).
check_layout() {
    local root=$1 id=com.zentrova.Klavorin
    local f
    for f in bin/klavorin \
        share/klavorin/klvrn.hlp \
        share/klavorin/klavorin_fr.qm share/klavorin/klavorin_es.qm \
        share/klavorin/klavorin_it.qm share/klavorin/klavorin_de.qm \
        share/applications/$id.desktop \
        share/metainfo/$id.metainfo.xml \
        share/icons/hicolor/scalable/apps/$id.svg \
        share/icons/hicolor/48x48/apps/$id.png \
        share/icons/hicolor/256x256/apps/$id.png \
        share/man/man1/klavorin.1.gz \
        share/doc/klavorin/copyright \
        share/doc/klavorin/changelog.gz; do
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
    grep -q "^StartupWMClass=." "$root/share/applications/$id.desktop" || fail "no StartupWMClass"
    # The id keeps its capital letter, which installed copies rely on: that note alone is let by.
    local notes
    notes=$(appstreamcli validate --pedantic --no-net "$root/share/metainfo/$id.metainfo.xml") ||
        fail "metainfo: $notes"
    if grep -E '^[EWIP]: ' <<<"$notes" | grep -v "cid-contains-uppercase-letter"; then
        fail "metainfo notes"
    fi
    if man --warnings -E UTF-8 -l -Tutf8 -Z "$root/share/man/man1/klavorin.1.gz" 2>&1 >/dev/null |
        grep .; then
        fail "the manual page has warnings"
    fi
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
    status=0
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/klavorin" 2>&1) ||
        status=$?
    [ "$status" -eq 1 ] || fail "a run without a display exited with $status, not 1"
    if [ "$(wc -l <<<"$out")" -ne 1 ] || ! grep -q "no graphical session" <<<"$out"; then
        fail "a run without a display said: $out"
    fi
}

# Visible windows whose name matches the pattern, on the display of $DISPLAY.
windows_named() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null
}

# wait_for_window PATTERN [TENTHS]: the first window of that name, within TENTHS tenths of a
# second (60 s). Message boxes shown meanwhile (no sound device, no MIDI input) are closed with
# Return.
wait_for_window() {
    local box window
    for _ in $(seq "${2:-600}"); do
        for box in $(windows_named "^Klavorin (Error Message|Error Display|Information)$"); do
            xdotool windowfocus "$box" key Return 2>/dev/null
        done
        window=$(windows_named "$1" | head -n 1)
        [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.1
    done
    return 1
}

# press WINDOW KEYS...: keys typed into that window.
press() {
    local window=$1
    shift
    xdotool windowfocus "$window" 2>/dev/null
    sleep 0.3
    xdotool key --delay 200 "$@"
}

# check_record_run ROOT: the program under ROOT, started as a new user on a virtual display,
# records in the Note Tutor and exits. TEST.DAT lands in the user's data folder, nothing is
# added under ROOT, and the main window's class is the desktop entry's StartupWMClass.
check_record_run() {
    local root=$1 id=com.zentrova.Klavorin
    local run before pid main tutor='' class expected
    run=$(mktemp -d)
    cleanup_paths+=("$run")
    mkdir -p "$run/home" "$run/runtime"
    chmod 700 "$run/runtime"
    before=$(cd "$root" && find . | sort)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$run/display" >/dev/null 2>&1 &
    local xvfb=$!
    cleanup_pids+=("$xvfb")
    for _ in $(seq 100); do [ -s "$run/display" ] && break; sleep 0.1; done
    [ -s "$run/display" ] || fail "Xvfb did not start"
    DISPLAY=:$(cat "$run/display")
    export DISPLAY
    env -u KLAVORIN_HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u WAYLAND_DISPLAY \
        HOME="$run/home" XDG_RUNTIME_DIR="$run/runtime" QT_QPA_PLATFORM=xcb \
        JACK_DEFAULT_SERVER=klavorin-none JACK_NO_START_SERVER=1 \
        "$root/bin/klavorin" >"$run/output" 2>&1 &
    pid=$!
    cleanup_pids+=("$pid")
    main=$(wait_for_window "^Klavorin for Windows$") || fail "no main window: $(cat "$run/output")"
    class=$(xprop -id "$main" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
    expected=$(sed -n 's/^StartupWMClass=//p' "$root/share/applications/$id.desktop")
    [ "$class" = "$expected" ] || fail "window class '$class', StartupWMClass '$expected'"
    # Keys typed on a busy machine may go before the window takes them: asked again while
    # nothing happened.
    local recording="$run/home/.local/share/Zentrova Inc./Klavorin/TEST.DAT"
    for _ in 1 2 3; do
        [ -n "$(windows_named "^Klavorin for Windows$")" ] || break
        press "$main" Escape alt+v n
        tutor=$(wait_for_window "^Klavorin for Windows : Note Tutor$" 150) && break
    done
    [ -n "$tutor" ] || fail "no Note Tutor"
    for _ in 1 2 3; do
        press "$tutor" Escape alt+o r
        for _ in $(seq 100); do [ -f "$recording" ] && break 2; sleep 0.1; done
    done
    added_under "$root" "$before"
    [ -f "$recording" ] || fail "Record wrote no $recording"
    press "$tutor" alt+f x
    for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end after Exit"
    wait "$pid" || fail "the program exited with $? after Exit"
    added_under "$root" "$before"
}

# added_under ROOT LISTING: fails naming what is under ROOT and not in LISTING.
added_under() {
    local now
    now=$(cd "$1" && find . | sort)
    [ "$now" = "$2" ] || fail "the run wrote under $1: $(comm -13 <(echo "$2") <(echo "$now"))"
}

# check_removal ROOT LIST: removing the files LIST names, and then the folders left empty,
# leaves nothing under ROOT.
check_removal() {
    local root=$1 list=$2 path left
    while IFS= read -r path; do
        if [ -f "$root/$path" ] || [ -L "$root/$path" ]; then
            rm -f "$root/$path"
        fi
    done <"$list"
    find "$root" -mindepth 1 -depth -type d -empty -delete
    left=$(cd "$root" && find . -mindepth 1)
    [ -z "$left" ] || fail "left behind after removal: $left"
}
