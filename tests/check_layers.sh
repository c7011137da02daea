#!/usr/bin/env bash
# Fails when a header includes against the direction of the layers:
# model and platform at the bottom, formats above them, the draft pictures
# (render) above the formats though needing none of them, the batch above
# those, the window and korvane-convert at the top. The core never includes Qt.
set -uo pipefail
src="${1:-$(dirname "$0")/../src}"
status=0
check() {  # folder, forbidden include pattern
  local hits
  hits=$(grep -rnE "#include [<\"]($2)" "$src/$1" 2>/dev/null)
  if [ -n "$hits" ]; then
    echo "src/$1 includes what sits above it:"
    echo "$hits"
    status=1
  fi
}
check model 'platform/|formats/|render/|batch/|cli/|ui/|Q'
check platform 'formats/|render/|batch/|cli/|ui/|Q'
check formats 'render/|batch/|cli/|ui/|Q'
check render 'formats/|batch/|cli/|ui/|Q'
check batch 'cli/|ui/|Q'
check cli 'ui/|thumbnailer/|Q'
check thumbnailer 'ui/|Q'
[ $status -eq 0 ] && echo "layers: every include points down"
exit $status
