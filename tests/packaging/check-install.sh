#!/usr/bin/env bash
# check-install.sh <cmake> <build dir>
# Installs the build into a temporary prefix, checks the layout, validates the
# desktop entry and the AppStream metainfo, and starts the installed program
# once through its launcher, from another folder and through a link to it.
set -euo pipefail
cmake="$1"
build="$2"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/kazgram-install.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
app=example.kazgram.trainer
files="$prefix/share/kazgram"
[ -x "$prefix/bin/kazgram" ] || fail "no program in bin/"
[ -x "$prefix/bin/kazgram-start" ] || fail "no launcher in bin/"
for f in kaz.ini help.html galochka.bmp krestik.bmp glav1.bmp fon_glav.bmp page1.jpg page93.jpg; do
  [ -f "$files/$f" ] || fail "$f is not in share/kazgram/"
done
[ "$(find "$files" -type f | wc -l)" -eq "$(find "$build/run" -maxdepth 1 -type f \( -name kaz.ini -o -name help.html -o -name '*.bmp' -o -name 'page*.jpg' \) | wc -l)" ] \
  || fail "share/kazgram/ does not hold exactly the run-time files"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$app.svg" ] || fail "no icon"

desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" >"$scratch/appstream.log" 2>&1 \
  || { cat "$scratch/appstream.log"; fail "metainfo"; }

"$prefix/bin/kazgram" --version | grep -qx "kazgram [0-9.]*" || fail "--version"
"$prefix/bin/kazgram" --help | grep -q -- "--page" || fail "--help"
if "$prefix/bin/kazgram" --page Z200 2>/dev/null; then fail "--page Z200 was accepted"; fi

# One start through a link elsewhere, from an unrelated folder: the launcher
# finds the files' folder and the program its texts and pictures.
mkdir "$scratch/elsewhere"
ln -s "$prefix/bin/kazgram-start" "$scratch/elsewhere/trainer"
cd "$scratch"
"$scratch/elsewhere/trainer" --self-check --page z24 >"$scratch/run.log" 2>&1 || { cat "$scratch/run.log"; fail "the installed program"; }
expect() { grep -qxF -- "$1" "$scratch/run.log" || { cat "$scratch/run.log"; fail "expected: $1"; }; }
expect "caption: $(sed -n 's/^ga=//p' "$files/kaz.ini" | tr -d '\r')"
expect "page: Z24"
expect "content: $(cd "$files" && pwd -P)/kaz.ini"
expect "folder: $(cd "$files" && pwd -P)"
expect "missing pictures: none"
echo "installed, validated and started from $prefix"
