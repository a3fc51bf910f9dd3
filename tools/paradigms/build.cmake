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
