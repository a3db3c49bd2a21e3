#!/usr/bin/env bash
# Configures and builds everything in build/ (sanitizers on, warnings as errors).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUENDRAL_SANITIZE=ON -DQUENDRAL_WERROR=ON
cmake --build build "$@"
