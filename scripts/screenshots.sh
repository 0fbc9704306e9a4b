#!/usr/bin/env bash
# Builds the Standalone and the LV2, opens each window on a virtual display and writes
# screenshots of them: build/standalone-window.png and build/jalv-window.png (the LV2 in jalv).
set -euo pipefail

cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build --target Rumblix_Standalone Rumblix_LV2

artefacts=build/Rumblix_artefacts/Release
uri=$(sed -n 's/^set(RUMBLIX_LV2_URI "\(.*\)")$/\1/p' CMakeLists.txt)

bash tests/hosts/window/window-test.sh standalone "$artefacts/Standalone/Rumblix" build/standalone-window.png
bash tests/hosts/window/window-test.sh jalv "$artefacts/LV2/Rumblix.lv2" "$uri" build/jalv-window.png
