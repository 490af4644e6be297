# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Die Elvaris-Entwickler

# Every source file names its licence in its first lines, so that a file added later cannot
# forget it (run with cmake -P). WURZEL: the source tree. Sources are C++ files, shell and
# Python scripts, the scripts folder and the CMake files; test data and pictures are not.

set(muster "SPDX-License-Identifier: GPL-3.0-or-later")
set(dateien "")
foreach(ordner src tools tests bench scripts)
  file(GLOB_RECURSE gefunden RELATIVE "${WURZEL}" "${WURZEL}/${ordner}/*")
  list(APPEND dateien ${gefunden})
endforeach()
file(GLOB oben RELATIVE "${WURZEL}" "${WURZEL}/*.sh" "${WURZEL}/CMakeLists.txt"
     "${WURZEL}/cmake/*.cmake")
file(GLOB_RECURSE daten RELATIVE "${WURZEL}" "${WURZEL}/data/CMakeLists.txt")
list(APPEND dateien ${oben} ${daten})

set(fehlt "")
set(anzahl 0)
foreach(datei IN LISTS dateien)
  get_filename_component(name "${datei}" NAME)
  if(NOT (name MATCHES "\\.(cpp|h|sh|py|cmake)$" OR name STREQUAL "CMakeLists.txt"
          OR (datei MATCHES "^scripts/" AND NOT name MATCHES "\\.")))
    continue()
  endif()
  math(EXPR anzahl "${anzahl} + 1")
  file(STRINGS "${WURZEL}/${datei}" kopf LIMIT_COUNT 4)
  string(FIND "${kopf}" "${muster}" stelle)
  if(stelle EQUAL -1)
    list(APPEND fehlt "${datei}")
  endif()
endforeach()

if(anzahl EQUAL 0)
  message(FATAL_ERROR "Keine Quelldateien unter ${WURZEL} gefunden.")
endif()
if(fehlt)
  list(JOIN fehlt "\n  " liste)
  message(FATAL_ERROR "Ohne die Zeile „${muster}“ in den ersten Zeilen:\n  ${liste}")
endif()
message(STATUS "${anzahl} Quelldateien tragen die Lizenzzeile.")
