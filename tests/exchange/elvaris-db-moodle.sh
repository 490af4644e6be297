#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Die Elvaris-Entwickler

# elvaris-db moodle-import and moodle-export, run as a user would: exit codes 0, 1 and 2, the
# report on standard output, nothing written when nothing could be taken over.
# Arguments: the elvaris-db binary, the folder of the XML fixtures, the demo database, a
# scratch folder.
set -u
db=$1 daten=$2 demo=$3 tmp=$4
rm -rf "$tmp" && mkdir -p "$tmp"
fehler=0
pruefe() {  # expected exit code, pattern in the output, command...
    local soll=$1 muster=$2
    shift 2
    local aus
    aus=$("$db" "$@" 2>&1)
    local ist=$?
    if [[ $ist != "$soll" ]] || ! grep -q -- "$muster" <<<"$aus"; then
        echo "FEHLER: $* -> $ist (erwartet $soll, \"$muster\")"
        echo "$aus"
        fehler=1
    fi
}
pruefe 0 "Übernommen: 8" moodle-import "$daten/alle_typen.xml" "$tmp/neu.ssw"
[[ -f "$tmp/neu.ssw" && -f "$tmp/Bilder/rot_bild.png" ]] || { echo "FEHLER: nichts geschrieben"; fehler=1; }
pruefe 0 "Keine Befunde" check "$tmp/neu.ssw"
pruefe 1 "Nichts übernommen" moodle-import "$daten/ohne_antworten.xml" "$tmp/leer.ssw"
[[ ! -e "$tmp/leer.ssw" ]] || { echo "FEHLER: leere Datenbank geschrieben"; fehler=1; }
pruefe 2 "keine XML-Datei" moodle-import "$daten/kein_xml.xml" "$tmp/x.ssw"
pruefe 0 "Formelantwort: 4" moodle-export "$demo" "$tmp/demo.xml"
pruefe 0 "Übernommen: 32" moodle-import "$tmp/demo.xml" "$tmp/zurueck.ssw" --bilder "$tmp/bilder2"
pruefe 2 "nicht gefunden" moodle-export "$tmp/fehlt.ssw" "$tmp/y.xml"
exit $fehler
