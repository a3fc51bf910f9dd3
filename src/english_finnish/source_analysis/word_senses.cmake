# The verb senses of data/lexicon/word-senses.tsv, compiled into the core.
#
# Included by the top-level CMakeLists.txt after kavrel_core is defined: adds
# a build step that writes the rows into a source file of the build and
# compiles it into kavrel_core. Run as a script (cmake -P) the same file is
# that step: it reads LIST and writes OUTPUT.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(list ${CMAKE_SOURCE_DIR}/data/lexicon/word-senses.tsv)
  set(output ${CMAKE_BINARY_DIR}/generated/english_finnish/word_senses.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DLIST=${list} -DOUTPUT=${output} -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${list} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Compiling the word senses by what follows"
    VERBATIM)
  target_sources(kavrel_core PRIVATE ${output})
  return()
endif()

# Script mode: each row becomes {verb, " what follows ", finnish}, the
# Finnish letters in Windows-1252 (UTF-8 in the list).
set(body "")
set(count 0)
set(line_number 0)
file(READ ${LIST} whole)
string(REPLACE "\r" "" whole "${whole}")
string(REPLACE ";" "\\;" whole "${whole}")
string(REPLACE "\n" ";" lines "${whole}")
foreach(line IN LISTS lines)
  math(EXPR line_number "${line_number} + 1")
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  # The Finnish letters a and o with dots, as their Windows-1252 codes; the
  # blank string after each ends the escape before a following letter.
  string(REPLACE "ä" "\\xE4\" \"" line "${line}")
  string(REPLACE "ö" "\\xF6\" \"" line "${line}")
  if(NOT line MATCHES "^([a-z]+)\t([-<a-z+* ]+)\t([a-z\\\\x0-9EF\"]+[a-z\\\\x0-9EF\" ]*)$")
    message(FATAL_ERROR "${LIST}:${line_number}: not an English verb, what follows it and a Finnish verb, tabs between: ${line}")
  endif()
  string(APPEND body "    {\"${CMAKE_MATCH_1}\", \" ${CMAKE_MATCH_2} \", \"${CMAKE_MATCH_3}\"},\n")
  math(EXPR count "${count} + 1")
endforeach()
file(WRITE ${OUTPUT} "// Written by src/english_finnish/source_analysis/word_senses.cmake from data/lexicon/word-senses.tsv: do not edit.\n#include \"english_finnish/source_analysis/source_analysis.h\"\n\nnamespace kv {\n\nextern const Word_Sense_Row Word_Sense_Rows[] = {\n${body}};\nextern const long Word_Sense_Row_Count = ${count};\n\n}  // namespace kv\n")
