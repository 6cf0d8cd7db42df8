#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine, then configures and builds into ./build
# (the "release" preset; BUILD_DIR=<folder> builds elsewhere).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install_packages.sh build
build_dir=${BUILD_DIR:-build}
cmake --preset release -B "$build_dir" ${CMAKE_EXTRA_ARGS:-}
cmake --build "$build_dir"
