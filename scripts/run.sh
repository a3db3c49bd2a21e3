#!/usr/bin/env bash
# Installs what is missing, builds Quendral optimised in build-release/ (no
# sanitizers, warnings stay warnings) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENDRAL_SANITIZE=OFF \
    -DQUENDRAL_WERROR=OFF
cmake --build build-release --target quendral
exec ./build-release/quendral
