# Writes OUTPUT with KLAVORIN_BUILD_VERSION: VERSION, and the commit of SOURCE_DIR when it is a
# git checkout ("-dirty" with uncommitted changes). The file is rewritten only when it changes,
# so a build after no commit recompiles nothing.
set(version "${VERSION}")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(
    COMMAND "${GIT_EXECUTABLE}" describe --always --dirty --abbrev=10 --match=NoTagsWanted
    WORKING_DIRECTORY "${SOURCE_DIR}"
    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE result ERROR_QUIET)
  if(result EQUAL 0 AND commit)
    string(APPEND version "+git.${commit}")
  endif()
endif()
set(text "#define KLAVORIN_BUILD_VERSION \"${version}\"\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
