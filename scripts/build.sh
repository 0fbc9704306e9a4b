#!/usr/bin/env bash
# Builds the plug-in in all its formats (VST3, LV2, Standalone), installs the VST3 and LV2 bundles
# where Linux hosts look for them, and starts the Standalone when a display is available.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh

export CCACHE_BASEDIR="$root"
build_dir="${RUMBLIX_BUILD_DIR:-$root/build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build_dir" --target Rumblix_VST3 Rumblix_LV2 Rumblix_Standalone

artefacts="$build_dir/Rumblix_artefacts/Release"
mkdir -p "$HOME/.vst3" "$HOME/.lv2"
rm -rf "$HOME/.vst3/Rumblix.vst3" "$HOME/.lv2/Rumblix.lv2"
cp -r "$artefacts/VST3/Rumblix.vst3" "$HOME/.vst3/"
cp -r "$artefacts/LV2/Rumblix.lv2" "$HOME/.lv2/"
echo "Installed VST3: $HOME/.vst3/Rumblix.vst3"
echo "Installed LV2:  $HOME/.lv2/Rumblix.lv2"

standalone="$artefacts/Standalone/Rumblix"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "Starting the Standalone: $standalone"
    exec "$standalone"
else
    echo "No display here: start the Standalone yourself with $standalone"
fi
