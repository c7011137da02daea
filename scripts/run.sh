#!/usr/bin/env bash
# Sets up, builds and starts Korvane, the window. Arguments (draft files or
# folders) go into its job list. Without a display it says so after building;
# convert with build/korvane-convert instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >&2
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
    [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
    echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the" >&2
    echo "Korvane window cannot open. Convert from the command line with" >&2
    echo "build/korvane-convert (--help lists its options)." >&2
    exit 2
fi
exec build/korvane "$@"
