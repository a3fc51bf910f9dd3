# The Finnish paradigm and stem-rule tables are made by tools/paradigms/generate.py
# (run by hand, see its README) and committed in data/settings/tables; the
# ordinary build only checks them. The check reads the tables, and the
# settings file the build writes from them when it is there.
if(KAVREL_BUILD_TESTS)
  add_test(NAME paradigms.tables
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/paradigms/check_tables.py
                   ${CMAKE_SOURCE_DIR} ${KAVREL_OUTPUT_DIR}/Kavrel.mph)
  set_tests_properties(paradigms.tables PROPERTIES
                       ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1" TIMEOUT 600)
endif()
# The word forms that the program's case-form builder makes from these tables,
# checked with voikko over fixed samples of dictionary words.
if(KAVREL_BUILD_TESTS)
  add_test(NAME word_forms.voikko
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/word_forms/check_word_forms.py
                   ${CMAKE_SOURCE_DIR} $<TARGET_FILE:kavrel-translate>)
  set_tests_properties(word_forms.voikko PROPERTIES
                       ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1" TIMEOUT 600)
endif()
