#!/usr/bin/env bash
# Every catalogue in translations/ is complete and current: no entry left
# unfinished, none obsolete or vanished (a text the program no longer has),
# and lrelease compiles it with every text translated.
# Usage: ts_files_test.sh LRELEASE TRANSLATIONS_DIR
set -uo pipefail
lrelease="$1"
dir="$2"
status=0
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
shopt -s nullglob
files=("$dir"/*.ts)
if [ ${#files[@]} -eq 0 ]; then
  echo "no .ts files in $dir"
  exit 1
fi
for ts in "${files[@]}"; do
  name=$(basename "$ts" .ts)
  for kind in unfinished obsolete vanished; do
    count=$(grep -c "type=\"$kind\"" "$ts")
    if [ "$count" -ne 0 ]; then
      echo "$name: $count $kind entries"
      grep -n -B3 "type=\"$kind\"" "$ts" | grep "<source>" | head -5
      status=1
    fi
  done
  if ! report=$("$lrelease" "$ts" -qm "$out/$name.qm" 2>&1); then
    echo "$name: lrelease failed"
    echo "$report"
    status=1
  elif ! grep -q " 0 unfinished" <<<"$report"; then
    echo "$name: $report"
    status=1
  elif [ ! -s "$out/$name.qm" ]; then
    echo "$name: lrelease wrote nothing"
    status=1
  fi
done
[ $status -eq 0 ] && echo "catalogues complete: ${files[*]##*/}"
exit $status
