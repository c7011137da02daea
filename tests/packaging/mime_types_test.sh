#!/usr/bin/env bash
# The file-type rules of packaging/korvane-mime.xml, installed beside
# shared-mime-info's own into a temporary database with update-mime-database
# and looked up as file managers do (gio, over GLib's xdgmime): a .wv or .dtx
# draft is a draft by its content, a WavPack .wv and a LaTeX .dtx keep their
# types, and a .plm or .twa is a draft of its own type though it holds WIF
# text or a ZIP archive.
# Usage: mime_types_test.sh SOURCE_DIR [MIME_XML]  (the XML of the package,
# packaging/korvane-mime.xml when not given)
set -euo pipefail
src=$1
xml=${2:-$src/packaging/korvane-mime.xml}
for tool in update-mime-database gio; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/mime/packages" "$work/files"
cp /usr/share/mime/packages/freedesktop.org.xml "$work/mime/packages/"
cp "$xml" "$work/mime/packages/korvane.xml"
# (It warns that the folder is not among the usual ones: it is not meant to be.)
update-mime-database "$work/mime" >/dev/null 2>&1

fixtures=$src/tests/fixtures
status=0
expect() {  # fixture, name to give it, type expected
  cp "$fixtures/$1" "$work/files/$2"
  local got
  got=$(XDG_DATA_HOME="$work" XDG_DATA_DIRS="$work" \
        gio info -a standard::content-type "$work/files/$2" |
        sed -n 's/^ *standard::content-type: //p')
  if [ "$got" = "$3" ]; then
    echo "ok   $2 ($1): $got"
  else
    echo "FAIL $2 ($1): $got, expected $3"
    status=1
  fi
}
expect wv_full.wv LACE.WV application/x-korvane-wv
expect wv_full.wv lace.wv application/x-korvane-wv
expect wavpack_header.wv song.wv audio/x-wavpack
expect dtx_treadled.dtx twill.dtx application/x-fiberworks-dtx
expect dtx_latex.dtx package.dtx text/x-tex
expect wif_worked_example.wif lace.wif application/x-wif
expect des_three_drafts.des LACE.DES application/x-fiberworks-des
expect wpo_v7_tieup.wpo draft.wpo application/x-weavepoint-wpo
# WIF text and a ZIP archive: their endings decide, not the [WIF] or PK inside.
expect plm_pixeloom.plm DRAFT.PLM application/x-pixeloom-plm
expect plm_pixeloom.plm draft.plm application/x-pixeloom-plm
expect twa_tempoweave.twa ROSE.TWA application/x-tempoweave-twa
expect twa_tempoweave.twa rose.twa application/x-tempoweave-twa
exit $status
