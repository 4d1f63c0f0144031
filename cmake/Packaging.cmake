# The Debian package (cpack -G DEB in a build tree): what `cmake --install` puts under /usr, and
# as dependencies the Debian packages the program uses at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME klavorin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zentrova Inc.")
set(CPACK_PACKAGE_CONTACT "Zentrova Inc. <klavorin@zentrova.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "piano keyboard and elementary music theory tutor")
# Lines of the long description stay within 80 columns, as Debian asks.
set(CPACK_PACKAGE_DESCRIPTION
  "Klavorin teaches beginners the piano keyboard and elementary music\n\
theory: an on-screen piano keyboard, the treble and bass staves and four\n\
lessons, with every note sounded by a built-in General MIDI synthesiser\n\
or on any MIDI port.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_FILE_NAME klavorin_${PROJECT_VERSION}_amd64)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The package's program is stripped; its symbols stay in the build tree.
set(CPACK_STRIP_FILES ON)
# The libraries the program links, with their versions, come from dpkg-shlibdeps; what it
# loads or reads at run time without linking is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins"
  "libqt6sql6-sqlite"
  "qt6-wayland"
  "fluid-soundfont-gm"
  "fonts-noto-core"
  "fonts-liberation2")
# Qt's own texts (the standard buttons) in the learner's language; English without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)

# The copyright file and the changelog (compressed as Debian installs it), for both
# `cmake --install` and the package.
include(GNUInstallDirs)
set(PACKAGE_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
klavorin_gzip(klavorin_changelog ${PROJECT_SOURCE_DIR}/cmake/debian/changelog ${PACKAGE_CHANGELOG})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${PACKAGE_CHANGELOG}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/klavorin)
