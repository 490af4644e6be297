#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Die Elvaris-Entwickler

# Installs Elvaris into a temporary prefix, checks the desktop files, starts the installed
# program on the installed demo, builds the Debian package and looks inside it. Nothing is
# installed into the system.
#   paket-test.sh BUILD-ORDNER VERSION CMAKE CPACK
set -euo pipefail
bau=$(cd "$1" && pwd)
version=$2
cmake=$3
cpack=$4

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 755 "$tmp"  # a second user reads the installed files below
fehler=0
pruefe() {  # pruefe BESCHREIBUNG BEFEHL...
  local was=$1
  shift
  if ! "$@"; then
    echo "FEHLER: $was" >&2
    fehler=1
  fi
}

ziel=$tmp/ziel
DESTDIR=$ziel "$cmake" --install "$bau" --prefix /usr >"$tmp/install.log"
usr=$ziel/usr

echo "== Dateien"
erwartet=(
  bin/elvaris bin/elvaris-db
  share/elvaris/demo.ssw share/elvaris/exec.dll share/elvaris/pause.png
  share/elvaris/Bilder/ohm.png share/elvaris/Bilder/loesung_gs14.rtf share/elvaris/demo.ptc
  share/elvaris/HTML/hilfe/hilfe_1.htm share/elvaris/wave/kammerton_a.wav
  share/elvaris/video/kondensator_laden.avi share/elvaris/animation/zeigerdiagramm.htm
  share/applications/de.elvaris.Elvaris.desktop
  share/metainfo/de.elvaris.Elvaris.metainfo.xml
  share/mime/packages/de.elvaris.Elvaris.xml
  share/icons/hicolor/scalable/apps/elvaris.svg
  share/man/man1/elvaris.1.gz share/man/man1/elvaris-db.1.gz
  share/doc/elvaris/copyright share/doc/elvaris/changelog.gz
)
for g in 16 22 24 32 48 64 128 256; do
  erwartet+=("share/icons/hicolor/${g}x$g/apps/elvaris.png")
done
for f in "${erwartet[@]}"; do
  pruefe "$f fehlt" test -s "$usr/$f"
done
for g in 16 48 256; do
  pruefe "Symbol ${g}x$g" grep -q "PNG image data, $g x $g" \
    <(file "$usr/share/icons/hicolor/${g}x$g/apps/elvaris.png")
done
for seite in elvaris elvaris-db; do
  pruefe "Handbuchseite $seite" grep -q '^\.TH ' <(zcat "$usr/share/man/man1/$seite.1.gz")
done

echo "== Desktop-Dateien"
pruefe "desktop-file-validate" desktop-file-validate "$usr/share/applications/de.elvaris.Elvaris.desktop"
pruefe "appstreamcli validate" appstreamcli validate --no-net \
  "$usr/share/metainfo/de.elvaris.Elvaris.metainfo.xml"
# The file types, as a file manager sees them with the prefix's MIME database.
update-mime-database "$usr/share/mime" 2>/dev/null  # it notes that the prefix is not searched
mkdir "$tmp/dateien"
for n in kurs.ssw pruefung.psw patch.ptc andere.sqlite3; do
  cp "$usr/share/elvaris/demo.ssw" "$tmp/dateien/$n"
done
art() { XDG_DATA_DIRS=$usr/share:/usr/share gio info -a standard::content-type "$1" | sed -n 's/.*content-type: //p'; }
pruefe ".ssw" test "$(art "$tmp/dateien/kurs.ssw")" = application/x-elvaris-aufgaben
pruefe ".psw" test "$(art "$tmp/dateien/pruefung.psw")" = application/x-elvaris-pruefung
pruefe ".ptc" test "$(art "$tmp/dateien/patch.ptc")" = application/x-elvaris-patch
pruefe "andere SQLite-Datei" test "$(art "$tmp/dateien/andere.sqlite3")" = application/vnd.sqlite3

echo "== Aufruf ohne Bildschirm"
ohne=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
pruefe "elvaris --help nennt --aufgabe und --zoom" grep -q -- '--zoom 100|150|200' \
  <("${ohne[@]}" "$usr/bin/elvaris" --help)
pruefe "elvaris --version" test "$("${ohne[@]}" "$usr/bin/elvaris" --version | head -1)" = "Elvaris $version"
pruefe "elvaris-db --version" test "$("$usr/bin/elvaris-db" --version | head -1)" = "elvaris-db $version"
for p in elvaris elvaris-db; do
  pruefe "$p --version nennt die Lizenz" grep -q "^Lizenz GPLv3+" <("${ohne[@]}" "$usr/bin/$p" --version)
done

echo "== Lizenz"
pruefe "copyright: GPL-3.0-or-later" grep -q "^License: GPL-3.0-or-later" "$usr/share/doc/elvaris/copyright"
pruefe "copyright: maschinenlesbar" grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  "$usr/share/doc/elvaris/copyright"
pruefe "metainfo: project_license" grep -q "<project_license>GPL-3.0-or-later</project_license>" \
  "$usr/share/metainfo/de.elvaris.Elvaris.metainfo.xml"
pruefe "falsche Befehlszeile" test "$("${ohne[@]}" "$usr/bin/elvaris" --zoom 3 2>&1 >/dev/null | head -1)" \
  = "elvaris: Der Zoom muss 100, 150 oder 200 sein."

echo "== Installiertes Programm"
# starte HEIM ARGUMENTE...: the installed program offscreen for a learner whose home is HEIM.
starte() {
  local heim=$1
  shift
  mkdir -p "$heim/laufzeit"
  chmod 700 "$heim/laufzeit"
  (cd / && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$heim" XDG_RUNTIME_DIR="$heim/laufzeit" \
    QT_QPA_PLATFORM=offscreen "$usr/bin/elvaris" "$@" 2>"$heim/meldungen")
}
heim=$tmp/heim
arbeit=$heim/.local/share/Elvaris
bild=$bau/paket/elvaris-installiert.png
mkdir -p "$heim" "$(dirname "$bild")"
pruefe "erster Start" starte "$heim" --screenshot "$tmp/start.png"
for f in demo.ssw exec.dll pause.png Bilder/ohm.png HTML/Formelsammlung/Et_tu_1_.htm; do
  pruefe "eigener Arbeitsordner: $f" cmp -s "$usr/share/elvaris/$f" "$arbeit/$f"
done
pruefe "Start auf der installierten Demo" starte "$heim" "$usr/share/elvaris/demo.ssw" --screenshot "$bild"
pruefe "Bild $bild" grep -q "PNG image data, 1000 x 860" <(file "$bild")
pruefe "keine Fehlermeldung" bash -c "! grep -i 'fehler\|nicht\|fehlen' '$heim/meldungen'"
# Qt's German texts for the standard dialogs are found where the package's dependency puts them.
pruefe "deutsche Standarddialoge" grep -q "Qt-Texte: .*qtbase_de.qm" \
  <(QT_LOGGING_RULES="elvaris.start.info=true" starte "$heim" --screenshot "$tmp/start2.png"; cat "$heim/meldungen")
# What a double click hands the program opens as its kind promises.
protokoll() { QT_LOGGING_RULES="elvaris.start.info=true" starte "$heim" "$@"; cat "$heim/meldungen"; }
pruefe "Datenbank: gleich das Lernfenster" grep -q "Lernfenster mit der ersten Aufgabe: $usr/share/elvaris/demo.ssw" \
  <(protokoll "$usr/share/elvaris/demo.ssw" --screenshot "$tmp/lernen.png")
pruefe "Prüfung: im Prüfungsgenerator" grep -q "Prüfung im Prüfungsgenerator geladen: $tmp/dateien/pruefung.psw" \
  <(protokoll "$tmp/dateien/pruefung.psw" --screenshot "$bau/paket/elvaris-pruefung.png")
vorher=$(md5sum <"$arbeit/demo.ssw")
pruefe "Patch: fragt, abgebrochen bleibt alles" grep -q "Nicht aktualisiert mit: $tmp/dateien/patch.ptc" \
  <(protokoll "$tmp/dateien/patch.ptc" --screenshot "$tmp/patch.png")
pruefe "Patch abgebrochen: Demo unverändert" test "$(md5sum <"$arbeit/demo.ssw")" = "$vorher"
pruefe "Protokoll und Sicherung im eigenen Ordner" test -s "$arbeit/semseq.log" -a -s "$arbeit/sicherung.sss"
pruefe "nichts im aktuellen Ordner" test ! -e /semseq.log

# The installed demo belongs to root; a learner works on the copy in the own folder.
als() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null && als test -x "$usr/bin/elvaris"; then
  lernender=$tmp/lernender
  mkdir -p "$lernender"
  chown 65534:65534 "$lernender"
  pruefe "erster Start als Lernender" als bash -c "$(declare -f starte); usr='$usr'; starte '$lernender' --screenshot '$lernender/start.png'"
  pruefe "Lernender auf der eigenen Demo" als bash -c "$(declare -f starte); usr='$usr'; starte '$lernender' '$lernender/.local/share/Elvaris/demo.ssw' --screenshot '$lernender/demo.png'"
  pruefe "Lernender: keine Fehlermeldung" bash -c "! grep -i 'fehler\|nicht' '$lernender/meldungen'"
  pruefe "Lernender: Protokoll" test -s "$lernender/.local/share/Elvaris/semseq.log"
fi

echo "== Debian-Paket"
"$cpack" -G DEB --config "$bau/CPackConfig.cmake" -B "$tmp/paket" >"$tmp/cpack.log"
deb=$(ls "$tmp"/paket/elvaris_*.deb)
dpkg-deb -x "$deb" "$tmp/aus"
dpkg-deb -e "$deb" "$tmp/steuer"
for f in "${erwartet[@]}"; do
  pruefe "Paket: $f fehlt" test -s "$tmp/aus/usr/$f"
done
pruefe "Paket: Programme ohne Symbole" grep -q ", stripped" <(file "$tmp/aus/usr/bin/elvaris")
abh=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6core6 libsqlite3-0 libc6 qt6-translations-l10n; do
  pruefe "Paket hängt von $p ab" grep -q "$p" <<<"$abh"
done
for s in postinst postrm; do
  pruefe "$s: Desktop-Datenbank" grep -q update-desktop-database "$tmp/steuer/$s"
  pruefe "$s: MIME-Datenbank" grep -q update-mime-database "$tmp/steuer/$s"
  pruefe "$s ausführbar" test -x "$tmp/steuer/$s"
  pruefe "$s: Syntax" sh -n "$tmp/steuer/$s"
done
pruefe "lintian ohne Fehler" lintian --no-cfg --allow-root --fail-on error "$deb"

if [ "$fehler" -ne 0 ]; then
  echo "Meldungen des Programms:" >&2
  cat "$heim/meldungen" >&2 || true
  exit 1
fi
echo "Alles in Ordnung; Bild des installierten Programms: $bild"
