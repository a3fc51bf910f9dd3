# The dictionaries and word lists, built from Debian's FreeDict dictionaries
# and our own lexicon in data/lexicon/ into the program's folder.
set(KAVREL_DICTIONARY_BUILDER ${CMAKE_CURRENT_LIST_DIR}/build_dictionaries.py)
file(GLOB KAVREL_LEXICON_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/lexicon/*.txt
     ${CMAKE_SOURCE_DIR}/data/corpus/*.txt)
set(KAVREL_DICTIONARY_FILES
    ${KAVREL_OUTPUT_DIR}/Finnish.db ${KAVREL_OUTPUT_DIR}/English.wds
    ${KAVREL_OUTPUT_DIR}/English.db ${KAVREL_OUTPUT_DIR}/finnish.wds)
# The installed dictd files are dependencies where they exist; where a package
# is missing the builder itself stops the build and names it.
set(KAVREL_DICTD_SOURCES)
foreach(source freedict-fin-eng freedict-eng-fin)
  foreach(ext .index .dict.dz)
    if(EXISTS /usr/share/dictd/${source}${ext})
      list(APPEND KAVREL_DICTD_SOURCES /usr/share/dictd/${source}${ext})
    endif()
  endforeach()
endforeach()
add_custom_command(
  OUTPUT ${KAVREL_DICTIONARY_FILES}
  COMMAND ${Python3_EXECUTABLE} ${KAVREL_DICTIONARY_BUILDER}
          --output ${KAVREL_OUTPUT_DIR} --lexicon ${CMAKE_SOURCE_DIR}/data/lexicon
  DEPENDS ${KAVREL_DICTIONARY_BUILDER} ${CMAKE_CURRENT_LIST_DIR}/evidence.py ${KAVREL_LEXICON_SOURCES} ${KAVREL_DICTD_SOURCES}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Building the dictionaries and word lists"
  VERBATIM)
add_custom_target(kavrel_dictionaries ALL DEPENDS ${KAVREL_DICTIONARY_FILES})
