#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Rumblix needs, and any further
# packages named as arguments (scripts/bench.sh asks for its own).
# Does nothing when they are all installed already.
set -euo pipefail

packages=(
    # toolchain
    build-essential cmake ninja-build ccache pkg-config git
    # JUCE 7 and what its Linux back ends link against
    juce-modules-source
    libasound2-dev libjack-jackd2-dev libfreetype-dev libfontconfig1-dev
    libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxext-dev libxcomposite-dev
    libpng-dev libjpeg-dev zlib1g-dev
    # the LV2 build step (scripts/fix-lv2-scale-points.py)
    python3
    # tests and benchmarks; Ardour is the real host that the "host" tests load the bundles in
    libgtest-dev libbenchmark-dev xvfb xauth ardour
    # the LV2 window in a real host (jalv on a JACK dummy server) and its screenshot
    jalv jackd2 libsuil-0-0 x11-apps imagemagick
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
# sudo drops the caller's environment, so the front end is set on apt-get's side of it: without a
# terminal, a package that asks a debconf question would otherwise stop the install.
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
