#!/usr/bin/env bash
# Every catalogue in translations/ is complete and current: no entry left
# unfinished, none obsolete or vanished (a text the program no longer has),
# and lrelease compiles it with every text translated. Given lupdate and the
# sources, a copy of each catalogue is brought up to date from the code
# first, so a text marked in the code but missing from the catalogue (or
# kept there after the code dropped it) shows too.
# Usage: ts_files_test.sh LRELEASE TRANSLATIONS_DIR [LUPDATE SOURCE_DIR]
set -uo pipefail
lrelease="$1"
dir="$2"
lupdate="${3:-}"
sources="${4:-}"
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
  if [ -n "$lupdate" ]; then
    cp "$ts" "$out/$name.ts"
    if ! "$lupdate" -silent -locations none -tr-function-alias QT_TRANSLATE_NOOP+=KORVANE_TRANSLATE_NOOP \
      -I "$sources" -extensions cpp,h "$sources" -ts "$out/$name.ts" >"$out/lupdate.log" 2>&1; then
      echo "$name: lupdate failed"
      cat "$out/lupdate.log"
      status=1
    fi
    ts="$out/$name.ts"
  fi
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
