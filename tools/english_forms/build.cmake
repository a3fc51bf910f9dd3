# The spelling check of the English word forms: kavrel-word-forms writes the
# forms that the rules make of the most frequent verbs and nouns of the
# English GIMP manual (tests/english_forms/frequent_words.txt, extracted by
# tools/english_forms/frequent_words.py), and the check reads them with
# hunspell. The irregular verbs come from the settings file of the build.
add_executable(kavrel-word-forms ${CMAKE_SOURCE_DIR}/tools/english_forms/word_forms.cpp)
target_link_libraries(kavrel-word-forms PRIVATE kavrel_core)
target_compile_options(kavrel-word-forms PRIVATE ${KAVREL_WARNINGS})
set_target_properties(kavrel-word-forms PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

if(KAVREL_BUILD_TESTS)
  add_test(NAME english_forms.spelling
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/english_forms/check_spelling.py
                   $<TARGET_FILE:kavrel-word-forms> ${CMAKE_SOURCE_DIR}/tests/english_forms/frequent_words.txt
                   ${KAVREL_OUTPUT_DIR})
  set_tests_properties(english_forms.spelling PROPERTIES ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1" TIMEOUT 300)
endif()
