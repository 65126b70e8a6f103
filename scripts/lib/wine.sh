# shellcheck shell=bash
# Wine and Xvfb for the scripts. Whatever is started here is stopped when the script ends.

background_pids=()
# A prefix of the user's own is never ours to stop.
unset WINEPREFIX

stop_wine() {
    [[ ${WINEPREFIX:-} ]] || return 0
    # This signals the one server that holds the lock of our prefix, and that server ends its programs.
    /usr/lib/wine/wineserver64 -k || true
    /usr/lib/wine/wineserver64 -w
}

stop_everything() {
    trap '' INT TERM HUP
    stop_wine
    local pid
    for pid in "${background_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap stop_everything EXIT
trap 'exit 130' INT TERM HUP

# Starts a command in the background and waits for the first line that it prints, which goes into REPLY.
start_in_background() {
    local output
    exec {output}< <(exec "$@")
    background_pids+=($!)
    read -r -t 60 -u "$output" || fail "this did not start: $*"
}

start_xvfb() {
    # It complains of every display number that is taken before it finds a free one.
    start_in_background sh -c 'exec Xvfb -displayfd 1 -screen 0 1536x1152x24 -nolisten tcp -noreset 2>build/xvfb.log'
    export DISPLAY=:$REPLY
}

# Takes the body of a .reg file on standard input.
import_registry() {
    { printf '\xef\xbb\xbfWindows Registry Editor Version 5.00\n\n' && cat; } |
        iconv -f UTF-8 -t UTF-16LE >"$WINEPREFIX/drive_c/import.reg"
    tools/wine reg import 'C:\import.reg' >/dev/null
}

create_prefix() {
    say "Creating a Wine prefix in build/wine (about 15 seconds and 700 MB, once)"
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX/locale"
    localedef -i zh_CN -f UTF-8 "$WINEPREFIX/locale/zh_CN.UTF-8"
    DISPLAY='' tools/wine wineboot --init >"$WINEPREFIX.log" 2>&1 || fail "wineboot failed; see $WINEPREFIX.log"
    # Without this font the close box shows a letter.
    cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    stop_wine
    touch "$WINEPREFIX/ready"
}

# start_wine NAME DPI: makes the prefix build/wine/NAME ready for tools/wine. Its programs appear on a desktop
# of Wine's own, which draws Windows' frames and needs no window manager.
start_wine() {
    stop_wine
    export WINEPREFIX=$PWD/build/wine/$1 WINEARCH=win64 WINE_DPI=$2
    [[ -e $WINEPREFIX/ready ]] || create_prefix

    DISPLAY='' import_registry <<EOF
[HKEY_CURRENT_USER\Control Panel\Desktop]
"FontSmoothing"="2"
"FontSmoothingType"=dword:00000001
"LogPixels"=dword:$(printf %08x "$WINE_DPI")

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="$((1024 * WINE_DPI / 96))x$((768 * WINE_DPI / 96))"

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"宋体"="WenQuanYi Micro Hei"
"SimSun"="WenQuanYi Micro Hei"
"黑体"="WenQuanYi Micro Hei"
EOF
    # The settings hold from the next start on.
    stop_wine
}

# Wine takes its desktop down a moment after the last program ends, just when the next test would start one.
keep_desktop_open() {
    start_in_background tools/wine build/windows/probe.exe --keep-desktop
}
