#!/usr/bin/env bash
# Opens the plug-in's window on a virtual display with a JACK server on the dummy back end, and
# checks that it appears: the panel's blue fills a large part of a screenshot.
#
#     window-test.sh jalv LV2_BUNDLE PLUGIN_URI [SCREENSHOT.png]    the LV2 build in jalv, a real
#                                                                   LV2 host with a window
#     window-test.sh standalone STANDALONE_PROGRAM [SCREENSHOT.png]
#
# Everything it starts runs in a throwaway HOME and is stopped by process id at the end, also on
# failure or timeout.
set -euo pipefail

mode=$1
case "$mode" in
    jalv) bundle=$(realpath "$2"); uri=$3; screenshot=${4:-}; host_tool=jalv.gtk3 ;;
    standalone) program=$(realpath "$2"); screenshot=${3:-}; host_tool=true ;;
    *) echo "usage: $0 jalv BUNDLE URI [SHOT] | standalone PROGRAM [SHOT]"; exit 2 ;;
esac
timeout_seconds=${WINDOW_TEST_TIMEOUT:-40}
panel_colour="#0369A1"     # the panel's background
min_panel_pixels=60000     # the 600 x 600 panel shows far more; a host's own window none

for tool in Xvfb jackd "$host_tool" xwd convert; do
    command -v "$tool" > /dev/null || { echo "missing: $tool (scripts/setup.sh installs it)"; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2> /dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2> /dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/home"
export HOME="$work/home"

# A display number well away from :0, which JUCE falls back on when DISPLAY is unset (so headless
# tests running meanwhile would connect to this server and fail when it stops), and a JACK server
# name of this run only, so that parallel runs cannot meet.
display=""
for attempt in $(seq 20); do
    number=$((100 + ($$ + attempt * 37) % 800))
    [ -e "/tmp/.X${number}-lock" ] && continue
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -S "/tmp/.X11-unix/X$number" ] && break
        kill -0 "$xvfb_pid" 2> /dev/null || break
        sleep 0.1
    done
    if [ -S "/tmp/.X11-unix/X$number" ] && kill -0 "$xvfb_pid" 2> /dev/null; then
        pids+=($xvfb_pid)
        display=":$number"
        break
    fi
    kill "$xvfb_pid" 2> /dev/null || true
done
[ -n "$display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY="$display"

export JACK_DEFAULT_SERVER="rumblix-window-$$"
jackd --no-realtime -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 -p 512 > "$work/jackd.log" 2>&1 &
pids+=($!)
sleep 1

if [ "$mode" = jalv ]; then
    mkdir -p "$work/lv2"
    ln -s "$bundle" "$work/lv2/"
    LV2_PATH="$work/lv2" jalv.gtk3 "$uri" < /dev/null > "$work/host.log" 2>&1 &
else
    "$program" < /dev/null > "$work/host.log" 2>&1 &
fi
host_pid=$!
pids+=($host_pid)

panel_pixels() {
    xwd -root -silent | convert xwd:- "$work/shot.png" 2> /dev/null || { echo 0; return; }
    convert "$work/shot.png" -fill black +opaque "$panel_colour" -fill white -opaque "$panel_colour" \
        -format "%[fx:int(mean*w*h+0.5)]" info: 2> /dev/null || echo 0
}

count=0
deadline=$((SECONDS + timeout_seconds))
while [ $SECONDS -lt $deadline ]; do
    if ! kill -0 "$host_pid" 2> /dev/null; then
        echo "$mode ended early:"
        cat "$work/host.log"
        exit 1
    fi
    sleep 1
    count=$(panel_pixels)
    [ "$count" -ge "$min_panel_pixels" ] && break
done

if [ -n "$screenshot" ] && [ -s "$work/shot.png" ]; then
    cp "$work/shot.png" "$screenshot"
    echo "screenshot: $screenshot"
fi

if [ "$count" -lt "$min_panel_pixels" ]; then
    echo "the plug-in's window did not appear within ${timeout_seconds} s ($count panel pixels)"
    echo "--- $mode:"; cat "$work/host.log"
    echo "--- jackd:"; cat "$work/jackd.log"
    exit 1
fi

echo "the plug-in's window is shown ($mode, $count panel pixels)"
