#!/usr/bin/env bash
# Installs what is missing, builds and starts Quendral.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh --target quendral
exec ./build/quendral
