#!/usr/bin/env bash
# Installs what building, testing and running Kelvorn needs on Debian 12; quick when all
# is already there.
set -euo pipefail

packages=(g++ cmake ninja-build ccache qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev
          fonts-dejavu-core)
if [[ "${1:-}" == "--display" ]]; then
    packages+=(xvfb xdotool imagemagick x11-utils)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
