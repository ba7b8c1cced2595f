#!/usr/bin/env bash
# Installs what the build needs, builds and runs every test through ctest.
#   ./test.sh            the default build
#   ./test.sh --asan     the AddressSanitizer + UndefinedBehaviorSanitizer build
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

preset=default
case "${1:-}" in
  --asan) preset=asan ;;
  "") ;;
  *) echo "usage: ./test.sh [--asan]" >&2; exit 2 ;;
esac

fps_install_packages
fps_build "$preset"
ctest --preset "$preset" -j "$(nproc)"
