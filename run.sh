#!/usr/bin/env bash
# Installs what the build needs, builds, and starts the game; arguments go to it. The build says
# nothing unless it fails (then what failed goes to standard error).
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

fps_install_packages
fps_build_quiet default
exec "$FPS_ROOT/build/default/app/fps" "$@"
