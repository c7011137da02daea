#!/usr/bin/env bash
# Sets up, builds and starts Korvane. Arguments go to korvane-convert
# (default: --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >&2
if [ $# -eq 0 ]; then set -- --help; fi
exec build/korvane-convert "$@"
