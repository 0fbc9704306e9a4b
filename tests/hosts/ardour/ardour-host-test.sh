#!/usr/bin/env bash
# Loads the built VST3 and LV2 bundles in Ardour 7, headless, on the dummy audio back end: a first
# Ardour process builds and saves a session with both plug-ins, a second one reloads it
# (session.lua holds the checks). Runs in a throwaway HOME, away from the user's own plug-ins,
# caches and presets.
# Usage: ardour-host-test.sh VST3_BUNDLE LV2_BUNDLE LV2_URI
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 VST3_BUNDLE LV2_BUNDLE LV2_URI" >&2
    exit 2
fi

vst3_bundle="$1"
lv2_bundle="$2"
lv2_uri="$3"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ardour_lib=/usr/lib/ardour7

if ! command -v ardour7-lua > /dev/null || [ ! -x "$ardour_lib/ardour-vst3-scanner" ]; then
    echo "Ardour 7 is not installed (ardour7-lua, $ardour_lib/ardour-vst3-scanner): run scripts/setup.sh" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"

# Copies keep Ardour off the build tree, which a parallel build may be rewriting.
mkdir -p "$HOME/.vst3" "$work/lv2"
cp -r "$vst3_bundle" "$HOME/.vst3/"
cp -r "$lv2_bundle" "$work/lv2/"
export LV2_PATH="$work/lv2"

# Ardour loads a VST3 only through the scanner's cache, and takes a cache entry that is not newer
# than the module for stale and skips the plug-in without a word. Date the copy back first.
find "$HOME/.vst3" -exec touch -h -d "1 minute ago" {} +
LD_LIBRARY_PATH="$ardour_lib" "$ardour_lib/ardour-vst3-scanner" -q -f "$HOME/.vst3/$(basename "$vst3_bundle")"

for step in create reload; do
    echo "== Ardour: $step"
    timeout 100 ardour7-lua "$here/session.lua" "$step" "$work/session" "$lv2_uri"
done
