# The Debian package (cpack -G DEB in a build tree): what `cmake --install` puts under /usr, and
# as dependencies the Debian packages the program uses at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME klavorin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zentrova Inc.")
set(CPACK_PACKAGE_CONTACT "Zentrova Inc. <klavorin@zentrova.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "piano keyboard and elementary music theory tutor")
set(CPACK_PACKAGE_DESCRIPTION
  "Klavorin teaches beginners the piano keyboard and elementary music theory: an on-screen\n\
piano keyboard, the treble and bass staves and four lessons, with every note sounded by a\n\
built-in General MIDI synthesiser or on any MIDI port.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_FILE_NAME klavorin_${PROJECT_VERSION}_amd64)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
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
include(CPack)
