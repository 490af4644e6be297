# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Die Elvaris-Entwickler

# The Debian package: `cpack -G DEB` in a build folder. Its dependencies come from the shared
# libraries the programs link (dpkg-shlibdeps); the maintainer scripts update the desktop and
# MIME databases.
set(CPACK_PACKAGE_NAME elvaris)
set(CPACK_PACKAGE_VENDOR "Elvaris-Team")
set(CPACK_PACKAGE_CONTACT "Elvaris-Team <team@elvaris.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Elektrotechnik lernen und prüfen")
set(CPACK_PACKAGE_DESCRIPTION
    "Elvaris ist ein Programm zum Lernen und Prüfen in der Elektrotechnik.
Lernende bearbeiten Aufgaben aus Aufgabendatenbanken mit sofortiger
Auswertung, Punkten und Note. Ein Formelrechner und eine Demo-Datenbank
gehören dazu.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's German texts of the standard dialogs are data files that no library links; the shared
# libraries' dependencies are added to this one.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# Qt loads its window-system plugins and the SVG plugins (window icon, SVG task pictures) at
# run time: dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, libqt6svg6")

set(ELVARIS_PREFIX ${CPACK_PACKAGING_INSTALL_PREFIX})
foreach(skript postinst postrm)
  configure_file(${PROJECT_SOURCE_DIR}/data/linux/${skript}.in
                 ${PROJECT_BINARY_DIR}/paket/${skript} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
endforeach()
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${PROJECT_BINARY_DIR}/paket/postinst ${PROJECT_BINARY_DIR}/paket/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
