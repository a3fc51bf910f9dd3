# The settings file Kavrel.mph and the lists of given names, written into the
# program's folder from the sources in data/settings and data/names.

set(KAVREL_SETTINGS_WRITER ${CMAKE_SOURCE_DIR}/tools/settings/write_settings.py)
set(KAVREL_WORDNET_DIR /usr/share/wordnet CACHE PATH "Folder of WordNet's database files (Debian's wordnet-base)")

file(GLOB KAVREL_SETTINGS_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/data/settings/*.txt
     ${CMAKE_SOURCE_DIR}/data/settings/tables/*.txt)
set(KAVREL_WORDNET_FILES)
foreach(class noun verb adj adv)
  list(APPEND KAVREL_WORDNET_FILES ${KAVREL_WORDNET_DIR}/index.${class} ${KAVREL_WORDNET_DIR}/data.${class})
endforeach()

add_custom_command(
  OUTPUT ${KAVREL_OUTPUT_DIR}/Kavrel.mph
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KAVREL_OUTPUT_DIR}
  COMMAND ${Python3_EXECUTABLE} ${KAVREL_SETTINGS_WRITER}
          --data ${CMAKE_SOURCE_DIR}/data/settings
          --wordnet ${KAVREL_WORDNET_DIR}
          --output ${KAVREL_OUTPUT_DIR}/Kavrel.mph
  DEPENDS ${KAVREL_SETTINGS_WRITER} ${CMAKE_SOURCE_DIR}/tools/settings/wordnet_synonyms.py
          ${KAVREL_SETTINGS_SOURCES} ${KAVREL_WORDNET_FILES}
  COMMENT "Writing the settings file Kavrel.mph"
  VERBATIM)

set(KAVREL_NAME_LISTS)
foreach(list finnish_male finnish_female english_female english_male)
  add_custom_command(
    OUTPUT ${KAVREL_OUTPUT_DIR}/names/${list}.txt
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KAVREL_OUTPUT_DIR}/names
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/names/${list}.txt ${KAVREL_OUTPUT_DIR}/names/${list}.txt
    DEPENDS ${CMAKE_SOURCE_DIR}/data/names/${list}.txt
    COMMENT "Copying the name list ${list}.txt"
    VERBATIM)
  list(APPEND KAVREL_NAME_LISTS ${KAVREL_OUTPUT_DIR}/names/${list}.txt)
endforeach()

add_custom_target(kavrel_settings ALL DEPENDS ${KAVREL_OUTPUT_DIR}/Kavrel.mph ${KAVREL_NAME_LISTS})

# The writer's refusals and its layout, on small sources of the tests' own.
if(KAVREL_BUILD_TESTS)
  add_test(NAME settings_file.writer
           COMMAND ${Python3_EXECUTABLE} -m unittest -v test_settings_writer
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/settings_file)
  set_tests_properties(settings_file.writer PROPERTIES
    ENVIRONMENT "KAVREL_SETTINGS_WRITER=${KAVREL_SETTINGS_WRITER};KAVREL_SOURCE_DIR=${CMAKE_SOURCE_DIR};KAVREL_DATA_DIR=${KAVREL_OUTPUT_DIR};PYTHONDONTWRITEBYTECODE=1")
endif()
