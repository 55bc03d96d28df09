# `make package`: a .deb of what Install.cmake installs, under /usr, versioned
# from the project, its library dependencies worked out by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnwell)
set(CPACK_PACKAGE_VENDOR Tarnwell)
set(CPACK_PACKAGE_CONTACT "Tarnwell <tw@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quake 3 Arena console commands and a config editor")
set(CPACK_PACKAGE_DESCRIPTION
    "A base of about 1,700 console commands and variables of Quake 3 Arena,
its ports and mods, each with a description in Russian, looked up while
you type, and an editor for game configs that colours known commands,
quoted values and comments.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://example.org)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, where dpkg-shlibdeps cannot see them: Qt's display
# plugins, the fonts the windows stand in with and Qt's own Russian texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, qt6-translations-l10n")
include(CPack)
