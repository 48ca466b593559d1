#!/usr/bin/env bash
# Configures and builds into the given folder, warnings as errors; extra arguments go to
# CMake.
set -euo pipefail
build_dir="$1"; shift
cd "$(dirname "$0")/.."
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVORN_WERROR=ON "$@" >/dev/null
cmake --build "$build_dir"
