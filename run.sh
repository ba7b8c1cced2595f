#!/usr/bin/env bash
# Installs what the build needs, builds, and starts the game; arguments go to it.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

fps_install_packages
fps_build default
exec "$FPS_ROOT/build/default/app/fps" "$@"
