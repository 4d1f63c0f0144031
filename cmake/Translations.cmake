# The translations: resources/translations/klavorin_<lang>.ts, refreshed from the sources by the
# klavorin_lupdate target, and the .qm files lrelease builds from them beside the program's data
# (the build tree's program folder) and installs with it.
find_program(LUPDATE lupdate PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH)
find_program(LUPDATE lupdate)
find_program(LRELEASE lrelease PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH)
find_program(LRELEASE lrelease)
if(NOT LUPDATE OR NOT LRELEASE)
  message(FATAL_ERROR "lupdate and lrelease (Debian package qt6-l10n-tools) are needed")
endif()

set(KLAVORIN_LANGUAGES fr es it de)
set(TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/resources/translations)
set(KLAVORIN_TS_FILES)
set(KLAVORIN_QM_FILES)
foreach(lang ${KLAVORIN_LANGUAGES})
  set(ts ${TRANSLATIONS_DIR}/klavorin_${lang}.ts)
  set(qm ${CMAKE_CURRENT_BINARY_DIR}/klavorin_${lang}.qm)
  list(APPEND KLAVORIN_TS_FILES ${ts})
  list(APPEND KLAVORIN_QM_FILES ${qm})
  add_custom_command(OUTPUT ${qm}
    COMMAND ${LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts}
    COMMENT "Translation ${lang}")
endforeach()
add_custom_target(klavorin_translations ALL DEPENDS ${KLAVORIN_QM_FILES})
install(FILES ${KLAVORIN_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/klavorin)

# Not part of the build: rewrites the .ts files from the sources. Locations are left out and
# texts no longer in the sources dropped, so the files change only where texts do.
add_custom_target(klavorin_lupdate
  COMMAND ${LUPDATE} -silent -locations none -no-obsolete -source-language en
    ${PROJECT_SOURCE_DIR}/src -ts ${KLAVORIN_TS_FILES}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Refreshing the translation sources"
  VERBATIM)
