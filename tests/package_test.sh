#!/usr/bin/env bash
# Builds the Debian package from the build tree given, unpacks it with
# dpkg -x and checks that it holds the programs and the desktop files.
# Usage: package_test.sh BUILD_DIR GUI(0|1)
set -euo pipefail
build=$1
gui=${2:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log"
  exit 1
}
debs=("$work"/out/korvane_*.deb)
[ -f "${debs[0]}" ] || { echo "no korvane_*.deb built"; exit 1; }
deb=${debs[0]}

fields=$(dpkg-deb --field "$deb" Package Section Maintainer Depends)
echo "$fields"
grep -q '^Package: korvane$' <<<"$fields"
grep -q '^Depends: .*libc6' <<<"$fields" || { echo "dependencies were not computed"; exit 1; }

dpkg -x "$deb" "$work/root"
expect=(usr/bin/korvane-convert)
if [ "$gui" = 1 ]; then
  expect+=(usr/bin/korvane
           usr/share/applications/org.korvane.Korvane.desktop
           usr/share/mime/packages/korvane.xml
           usr/share/metainfo/org.korvane.Korvane.metainfo.xml
           usr/share/icons/hicolor/scalable/apps/korvane.svg
           usr/share/icons/hicolor/scalable/mimetypes/application-x-wif.svg
           usr/share/korvane/translations/korvane_de.qm
           usr/share/korvane/translations/korvane_sv.qm)
fi
status=0
for f in "${expect[@]}"; do
  if [ -e "$work/root/$f" ]; then echo "found $f"; else echo "MISSING $f"; status=1; fi
done
for f in usr/bin/korvane usr/bin/korvane-convert; do
  if [ -e "$work/root/$f" ] && [ ! -x "$work/root/$f" ]; then echo "$f is not executable"; status=1; fi
done
if [ "$gui" = 1 ]; then
  grep -q '^Exec=korvane %F$' "$work/root/usr/share/applications/org.korvane.Korvane.desktop" || status=1
  grep -q '^Icon=korvane$' "$work/root/usr/share/applications/org.korvane.Korvane.desktop" || status=1
fi
exit $status
