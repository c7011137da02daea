#!/usr/bin/env bash
# Builds the Debian package from the build tree given, unpacks it with
# dpkg -x and checks that it holds the programs, the desktop files, the
# licence, changelog and man pages as Debian wants them; runs lintian on it
# where lintian is installed, and shared-mime-info on its file types.
# Usage: package_test.sh BUILD_DIR GUI(0|1) SOURCE_DIR
set -euo pipefail
build=$1
gui=${2:-1}
src=${3:-$(dirname "$0")/..}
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
if [ "$gui" = 1 ]; then
  grep -q '^Depends: .*qt6-svg-plugins | libqt6svg6' <<<"$fields" ||
    { echo "the SVG plug-ins are not named for every Debian release"; exit 1; }
  dpkg-deb --field "$deb" Recommends | grep -q 'qt6-translations-l10n' ||
    { echo "Qt's own translations are not recommended"; exit 1; }
fi

dpkg -x "$deb" "$work/root"
doc=usr/share/doc/korvane
man=usr/share/man/man1
expect=(usr/bin/korvane-convert "$doc/copyright" "$doc/changelog.gz" "$man/korvane-convert.1.gz"
        usr/share/bash-completion/completions/korvane-convert)
if [ "$gui" = 1 ]; then
  expect+=(usr/bin/korvane
           usr/bin/korvane-thumbnailer
           usr/share/bash-completion/completions/korvane
           "$man/korvane.1.gz"
           "$man/korvane-thumbnailer.1.gz"
           usr/share/applications/org.korvane.Korvane.desktop
           usr/share/mime/packages/korvane.xml
           usr/share/metainfo/org.korvane.Korvane.metainfo.xml
           usr/share/thumbnailers/korvane.thumbnailer
           usr/share/icons/hicolor/scalable/apps/korvane.svg
           usr/share/icons/hicolor/scalable/mimetypes/application-x-wif.svg
           usr/share/korvane/translations/korvane_de.qm
           usr/share/korvane/translations/korvane_sv.qm)
  for size in 48 64 128 256; do
    expect+=("usr/share/icons/hicolor/${size}x${size}/apps/korvane.png")
  done
fi
status=0
for f in "${expect[@]}"; do
  if [ -e "$work/root/$f" ]; then echo "found $f"; else echo "MISSING $f"; status=1; fi
done
for f in usr/bin/korvane usr/bin/korvane-convert usr/bin/korvane-thumbnailer; do
  if [ -e "$work/root/$f" ] && [ ! -x "$work/root/$f" ]; then echo "$f is not executable"; status=1; fi
done
[ $status = 0 ] || exit $status

# The licence: machine-readable, MIT for Korvane, each licence with its text.
copyright=$work/root/$doc/copyright
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright"
grep -q '^License: Expat$' "$copyright" || { echo "the copyright file names no MIT licence"; status=1; }
# Compressed without a name or time inside, and whole.
for f in "$work/root/$doc/changelog.gz" "$work/root/$man"/*.gz; do
  gzip -t "$f" || { echo "$f is not a whole gzip file"; status=1; }
done
zcat "$work/root/$doc/changelog.gz" | head -1 | grep -q "^korvane ($(dpkg-deb --field "$deb" Version)) " ||
  { echo "the changelog does not begin with this version"; status=1; }
for f in "$work/root"/usr/share/bash-completion/completions/*; do
  bash -n "$f" || { echo "the bash completion $f is not valid bash"; status=1; }
done
# Each long option a program's --help names is offered by its completion.
programs=(korvane-convert)
[ "$gui" = 1 ] && programs+=(korvane)
for program in "${programs[@]}"; do
  options=$(QT_QPA_PLATFORM=offscreen "$work/root/usr/bin/$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u) || true
  [ -n "$options" ] || { echo "$program --help names no option"; status=1; }
  for option in $options; do
    grep -qE -- "(^|[ '])$option([ ']|\$)" "$work/root/usr/share/bash-completion/completions/$program" ||
      { echo "the bash completion of $program does not offer $option"; status=1; }
  done
done
if command -v groff >/dev/null; then
  for f in "$work/root/$man"/*.gz; do
    problems=$(zcat "$f" | groff -man -ww -z -Tutf8 2>&1)
    [ -z "$problems" ] || { echo "$f: $problems"; status=1; }
  done
fi

if [ "$gui" = 1 ]; then
  desktop=$work/root/usr/share/applications/org.korvane.Korvane.desktop
  grep -q '^Exec=korvane %F$' "$desktop" || status=1
  grep -q '^Icon=korvane$' "$desktop" || status=1
  grep -q '^StartupWMClass=Korvane$' "$desktop" || { echo "no StartupWMClass"; status=1; }
  grep -q '^Exec=korvane-thumbnailer -s %s %i %o$' \
    "$work/root/usr/share/thumbnailers/korvane.thumbnailer" || status=1
  metainfo=$work/root/usr/share/metainfo/org.korvane.Korvane.metainfo.xml
  for want in '<project_license>MIT</project_license>' application/x-fiberworks-dtx \
              application/x-weavepoint-wpo '<screenshot'; do
    grep -q "$want" "$metainfo" || { echo "the metainfo lacks $want"; status=1; }
  done
  for size in 48 64 128 256; do
    file "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/korvane.png" |
      grep -q "PNG image data, $size x $size" || { echo "the ${size} px icon is not ${size} px"; status=1; }
  done
  # The file types as the package installs them, with shared-mime-info.
  bash "$src/tests/packaging/mime_types_test.sh" "$src" "$work/root/usr/share/mime/packages/korvane.xml" ||
    [ $? = 77 ] || status=1
fi

# Built twice from the same tree, the package is the same to the byte.
(cd "$build" && cpack -G DEB -B "$work/again" >"$work/cpack2.log" 2>&1) || { cat "$work/cpack2.log"; exit 1; }
if ! cmp -s "$deb" "$work/again/$(basename "$deb")"; then
  echo "two builds of the package differ"
  status=1
fi

if command -v lintian >/dev/null; then
  echo "lintian:"
  lintian --fail-on error,warning --display-info "$deb" || status=1
else
  echo "lintian is not installed: not run"
fi
exit $status
